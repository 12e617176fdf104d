/*
 * ASCII-only character tests and case folding underpin the case-insensitive comparisons, the
 * trimming and the bool-word match, so results never depend on the C locale. utf8ToWide and
 * wideToUtf8 convert strictly and throw std::range_error rather than substituting characters.
 * parseUnsigned follows atoi's reading and reinterprets the signed result as unsigned.
 */
#include "foundation/util/strings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace kestrow {

bool isAsciiSpace(char c)
{
    // '\t' through '\r' covers codes 9 to 13: TAB, LF, VT, FF and CR.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isAsciiAlpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool isAsciiAlnum(char c)
{
    return isAsciiAlpha(c) || isAsciiDigit(c);
}
char toLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool isAsciiSpace(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}
wchar_t toLowerAscii(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

namespace {

template<typename Char>
bool equalsNoCaseImpl(const Char *a, size_t aLength, const Char *b, size_t bLength)
{
    if (aLength != bLength)
        return false;
    for (size_t i = 0; i < aLength; ++i) {
        // Folding maps only A-Z, so non-ASCII bytes must match exactly.
        if (toLowerAscii(a[i]) != toLowerAscii(b[i]))
            return false;
    }
    return true;
}

template<typename String>
void trimImpl(String &text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isAsciiSpace(text[begin]))
        ++begin;
    while (end > begin && isAsciiSpace(text[end - 1]))
        --end;
    // The tail is erased before the head so that end still indexes the unshifted string.
    text.erase(end);
    text.erase(0, begin);
}

[[noreturn]] void badUtf8()
{
    throw std::range_error("invalid UTF-8 sequence");
}

} // namespace

bool equals(const char *a, const char *b)
{
    // Null on either side, including both, compares unequal.
    if (a == nullptr || b == nullptr)
        return false;
    return std::strcmp(a, b) == 0;
}

bool equalsNoCase(const std::string &a, const std::string &b)
{
    return equalsNoCaseImpl(a.data(), a.size(), b.data(), b.size());
}

bool equalsNoCase(const std::wstring &a, const std::wstring &b)
{
    return equalsNoCaseImpl(a.data(), a.size(), b.data(), b.size());
}

bool equalsNoCase(const wchar_t *a, const wchar_t *b)
{
    if (a == nullptr || b == nullptr)
        return false;
    return equalsNoCaseImpl(a, std::wcslen(a), b, std::wcslen(b));
}

bool isEmpty(const char *text)
{
    return text == nullptr || text[0] == '\0';
}

void trim(std::string &text)
{
    trimImpl(text);
}
void trim(std::wstring &text)
{
    trimImpl(text);
}

std::wstring utf8ToWide(const std::string &text)
{
    std::wstring out;
    // The byte count is an upper bound, since each code point takes at least one byte.
    out.reserve(text.size());
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const size_t length = text.size();
    for (size_t i = 0; i < length;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            out.push_back(static_cast<wchar_t>(lead));
            ++i;
            continue;
        }
        size_t extra = 0;
        uint32_t code = 0;
        uint32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
            minimum = 0x10000;
        } else {
            // Continuation bytes 0x80 to 0xBF, and leads from 0xF8 up, cannot start a sequence.
            badUtf8();
        }
        // Bytes left, lead included, must exceed extra: a two-byte lead as the last byte leaves 1
        // for extra = 1 and throws.
        if (length - i <= extra)
            badUtf8();
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned char next = bytes[i + k];
            if ((next & 0xC0) != 0x80)
                badUtf8();
            // Each continuation adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are not text.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            badUtf8();
        out.push_back(static_cast<wchar_t>(code));
        i += extra + 1;
    }
    return out;
}

std::string wideToUtf8(const std::wstring &text)
{
    std::string out;
    out.reserve(text.size());
    for (const wchar_t wc : text) {
        const auto code = static_cast<uint32_t>(wc);
        // A negative wchar_t becomes a value above 0x10FFFF, so it is rejected like surrogates.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            throw std::range_error("invalid wide character");
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            // U+00E9 gives 0xC0 | 0x03 = 0xC3, then 0x80 | 0x29 = 0xA9.
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

bool isBoolWord(const std::wstring &text, bool value)
{
    static const wchar_t *const trueWords[] = {L"1", L"ok", L"yes", L"ofcouse", L"true"};
    static const wchar_t *const falseWords[] = {L"0", L"not", L"no", L"never", L"false"};
    // Matching is ASCII case-insensitive on the whole text, with no trimming, so " yes" matches no
    // word.
    for (const wchar_t *word : value ? trueWords : falseWords) {
        if (equalsNoCase(text, std::wstring(word)))
            return true;
    }
    return false;
}

bool replaceAll(std::string &text, const std::string &pattern)
{
    // An empty pattern would be found at every index without consuming text, so the call returns
    // false and leaves text unchanged.
    if (pattern.empty())
        return false;
    bool removed = false;
    size_t from = 0;
    // Each match is erased and the search resumes at the same index, so "x-y-z" with "-" becomes
    // "xyz" and returns true.
    while ((from = text.find(pattern, from)) != std::string::npos) {
        text.erase(from, pattern.size());
        removed = true;
    }
    return removed;
}

uint32_t parseUnsigned(const char *text)
{
    if (isEmpty(text))
        return 0;
    // atoi's reading: leading blanks, an optional sign, digits up to the first
    // other character; out of int range counts as 0.
    const char *p = text;
    // Leading ASCII blanks are skipped, and digits stop at the first other character, so "  12abc"
    // gives 12.
    while (isAsciiSpace(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    int64_t value = 0;
    for (; isAsciiDigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        // Stopping once the magnitude passes 2^31 keeps the int64 accumulator from overflowing;
        // 2^31 itself survives, so "-2147483648" still parses.
        if (value > (int64_t {1} << 31))
            return 0;
    }
    if (negative)
        value = -value;
    // An unsigned "2147483648" ends up here and yields 0.
    if (value > INT32_MAX || value < INT32_MIN)
        return 0;
    // Negatives wrap: "-5" returns 4294967291.
    return static_cast<uint32_t>(static_cast<int32_t>(value));
}

void toLowerAscii(std::string &text)
{
    for (char &c : text)
        c = toLowerAscii(c);
}

} // namespace kestrow
