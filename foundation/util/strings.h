#pragma once
// String helpers. Character classes here are ASCII only, on purpose: Qt
// switches the C library to the user's locale, and these rules must not move
// with it.

#include <cstdint>
#include <string>

namespace kestrow {

bool isAsciiSpace(char c); // space, TAB, LF, VT, FF, CR
bool isAsciiAlpha(char c);
bool isAsciiDigit(char c);
bool isAsciiAlnum(char c);
char toLowerAscii(char c);
bool isAsciiSpace(wchar_t c);
wchar_t toLowerAscii(wchar_t c);

bool equals(const char *a, const char *b);
bool equalsNoCase(const std::string &a, const std::string &b);
bool equalsNoCase(const std::wstring &a, const std::wstring &b);
bool equalsNoCase(const wchar_t *a, const wchar_t *b);
bool isEmpty(const char *text);

void trim(std::string &text);
void trim(std::wstring &text);

// Throw std::range_error on malformed input.
std::wstring utf8ToWide(const std::string &text);
std::string wideToUtf8(const std::wstring &text);

bool isBoolWord(const std::wstring &text, bool value);
bool replaceAll(std::string &text, const std::string &pattern);
uint32_t parseUnsigned(const char *text);
void toLowerAscii(std::string &text);

} // namespace kestrow
