#pragma once
// Hexadecimal and Base64: how digests are written and input bytes are read.

#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrow {

// Upper-case digit of a nibble; false (output untouched) above 15.
bool hexDigit(char &out, uint8_t nibble);
bool hexDigit(wchar_t &out, uint8_t nibble);
void bytesToHex(std::string &out, const void *data, size_t length);
void bytesToHex(std::wstring &out, const void *data, size_t length);
bool hexDigitValue(uint8_t &out, char c);
bool hexPairValue(uint8_t &out, char high, char low);

// RFC 4648 Base64 with "=" padding, no line breaks.
void base64Encode(const void *data, size_t length, std::string &out);
// True for well-formed Base64: alphabet characters, then at most two "="
// that complete the last group, and no length that leaves a lone character.
bool isBase64Text(const std::string &text);
// Drops up to three trailing "=".
std::string stripBase64Padding(const std::string &text);

} // namespace kestrow
