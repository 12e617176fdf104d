/*
 * Converts bytes to hexadecimal text, reads hex digits back, and encodes bytes as Base64, with
 * helpers that check and unpad Base64 text. Hex output uses upper-case digits, while hex input
 * accepts either case. Base64 output always has a length that is a multiple of four, but the check
 * also accepts unpadded text.
 */
#include "foundation/util/encoding.h"

#include "foundation/util/strings.h"

namespace kestrow {

namespace {

constexpr char Base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

template<typename Char>
bool hexDigitImpl(Char &out, uint8_t nibble)
{
    if (nibble > 15)
        return false;
    // Values 10 to 15 become upper-case letters: nibble 11 gives 'A' + 1, that is 'B'.
    out = static_cast<Char>(nibble < 10 ? '0' + nibble : 'A' + (nibble - 10));
    return true;
}

template<typename String>
void bytesToHexImpl(String &out, const void *data, size_t length)
{
    out.clear();
    // A null pointer yields an empty string whatever the length.
    if (data == nullptr)
        return;
    out.reserve(length * 2);
    const auto *bytes = static_cast<const uint8_t *>(data);
    typename String::value_type high {}, low {};
    for (size_t i = 0; i < length; ++i) {
        // The results are not checked, because a shifted or masked byte is at most 15; byte 0x3C
        // gives '3' then 'C'.
        hexDigitImpl(high, static_cast<uint8_t>(bytes[i] >> 4));
        hexDigitImpl(low, static_cast<uint8_t>(bytes[i] & 0x0F));
        out.push_back(high);
        out.push_back(low);
    }
}

bool isBase64Char(char c)
{
    return isAsciiAlnum(c) || c == '+' || c == '/';
}

} // namespace

bool hexDigit(char &out, uint8_t nibble)
{
    return hexDigitImpl(out, nibble);
}
bool hexDigit(wchar_t &out, uint8_t nibble)
{
    return hexDigitImpl(out, nibble);
}

void bytesToHex(std::string &out, const void *data, size_t length)
{
    bytesToHexImpl(out, data, length);
}
void bytesToHex(std::wstring &out, const void *data, size_t length)
{
    bytesToHexImpl(out, data, length);
}

bool hexDigitValue(uint8_t &out, char c)
{
    if (c >= '0' && c <= '9')
        out = static_cast<uint8_t>(c - '0');
    else if (c >= 'A' && c <= 'F')
        out = static_cast<uint8_t>(c - 'A' + 10);
    else if (c >= 'a' && c <= 'f')
        out = static_cast<uint8_t>(c - 'a' + 10);
    else
        return false;
    return true;
}

bool hexPairValue(uint8_t &out, char high, char low)
{
    uint8_t h = 0, l = 0;
    if (!hexDigitValue(h, high) || !hexDigitValue(l, low))
        return false;
    // '7' and 'f' give 7 * 16 + 15 = 127.
    out = static_cast<uint8_t>(h * 16 + l);
    return true;
}

void base64Encode(const void *data, size_t length, std::string &out)
{
    out.clear();
    if (data == nullptr || length == 0)
        return;
    const auto *bytes = static_cast<const uint8_t *>(data);
    // Four characters for each started group of three bytes: 5 bytes reserve (5 + 2) / 3 * 4 = 8.
    out.reserve((length + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        const uint32_t group = (uint32_t {bytes[i]} << 16) | (uint32_t {bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(Base64Alphabet[(group >> 18) & 63]);
        out.push_back(Base64Alphabet[(group >> 12) & 63]);
        out.push_back(Base64Alphabet[(group >> 6) & 63]);
        out.push_back(Base64Alphabet[group & 63]);
    }
    const size_t rest = length - i;
    if (rest > 0) {
        // The one or two leftover bytes sit at the top of a zero-filled 24-bit group; one byte
        // yields two characters and '==', two bytes yield three characters and '='.
        uint32_t group = uint32_t {bytes[i]} << 16;
        if (rest == 2)
            group |= uint32_t {bytes[i + 1]} << 8;
        out.push_back(Base64Alphabet[(group >> 18) & 63]);
        out.push_back(Base64Alphabet[(group >> 12) & 63]);
        out.push_back(rest == 2 ? Base64Alphabet[(group >> 6) & 63] : '=');
        out.push_back('=');
    }
}

bool isBase64Text(const std::string &text)
{
    size_t body = text.size();
    while (body > 0 && text[body - 1] == '=')
        --body;
    const size_t padding = text.size() - body;
    for (size_t i = 0; i < body; ++i) {
        if (!isBase64Char(text[i]))
            return false;
    }
    // One character of a group carries only 6 bits: it cannot stand alone.
    if (body % 4 == 1)
        return false;
    // Unpadded text passes; padding must be one or two characters that complete a multiple of
    // four, so 'QQ==' passes but 'QQ=' and '====' fail.
    if (padding == 0)
        return true;
    return padding <= 2 && text.size() % 4 == 0;
}

std::string stripBase64Padding(const std::string &text)
{
    size_t end = text.size();
    // At most three trailing '=' are removed; any '=' inside the text stays.
    for (int removed = 0; removed < 3 && end > 0 && text[end - 1] == '='; ++removed)
        --end;
    return text.substr(0, end);
}

} // namespace kestrow
