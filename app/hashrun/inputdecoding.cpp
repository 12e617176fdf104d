/*
 * Decodes the input text as HEX or Base64 and counts the bytes each format yields. Both HEX
 * routines pair digits the same way: blanks are skipped, and a first digit is held until its
 * partner comes. Base64 turns each four alphabet values into three bytes. The count follows the
 * same rules without decoding anything.
 */
#include "app/hashrun/inputdecoding.h"

#include "foundation/util/encoding.h"

namespace thisapp {

namespace {

// Index of a character in the standard alphabet, or -1.
int base64Value(char c)
{
    // Values follow the alphabet's order, so 'A' is 0, 'a' is 26 and '0' is 52; for example, 'c'
    // gives 28.
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Number of characters before the first "=" (or all of them).
size_t base64BodyLength(const std::string &text)
{
    const size_t end = text.find('=');
    return end == std::string::npos ? text.size() : end;
}

} // namespace

bool isHexSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isHexText(const std::string &text)
{
    uint8_t value = 0;
    bool pending = false;
    char first = 0;
    for (const char c : text) {
        if (isHexSpace(c))
            continue;
        if (!pending) {
            first = c;
            pending = true;
            continue;
        }
        if (!kestrow::hexPairValue(value, first, c))
            return false;
        pending = false;
    }
    // A digit still held at the end means an odd count: "A B" passes as one byte, but "ABC" fails.
    return !pending;
}

kestrow::ResultCode parseHexBytes(std::vector<uint8_t> &out, const std::string &text, bool allowSpaces)
{
    out.clear();
    out.reserve(text.size() / 2);
    uint8_t value = 0;
    bool pending = false;
    char first = 0;
    for (const char c : text) {
        if (isHexSpace(c)) {
            if (!allowSpaces)
                return kestrow::EResultCode::SpaceNotAllowed;
            continue;
        }
        if (!pending) {
            first = c;
            pending = true;
            continue;
        }
        if (!kestrow::hexPairValue(value, first, c))
            return kestrow::EResultCode::InvalidHexDigit;
        out.push_back(value);
        pending = false;
    }
    // Unlike isHexText, this does not check for a held last digit, so an odd count still succeeds.
    return {};
}

void decodeBase64(const std::string &text, std::vector<uint8_t> &out)
{
    out.clear();
    out.reserve(text.size() / 4 * 3 + 2);
    int values[4] = {0, 0, 0, 0};
    int count = 0;
    for (const char c : text) {
        const int v = base64Value(c);
        if (v < 0)
            break;
        values[count++] = v;
        if (count == 4) {
            // Four 6-bit values make three bytes: "TWFu" gives 19, 22, 5 and 46, and so the bytes
            // 77, 97 and 110.
            out.push_back(static_cast<uint8_t>((values[0] << 2) | (values[1] >> 4)));
            out.push_back(static_cast<uint8_t>(((values[1] & 0x0F) << 4) | (values[2] >> 2)));
            out.push_back(static_cast<uint8_t>(((values[2] & 0x03) << 6) | values[3]));
            count = 0;
        }
    }
    // A tail of two values holds one whole byte, and a tail of three holds two; a lone value holds
    // fewer than eight bits and gives none.
    if (count >= 2)
        out.push_back(static_cast<uint8_t>((values[0] << 2) | (values[1] >> 4)));
    if (count == 3)
        out.push_back(static_cast<uint8_t>(((values[1] & 0x0F) << 4) | (values[2] >> 2)));
}

uint64_t countInputBytes(EInputFormat inputFormat, const std::string &text)
{
    if (inputFormat == EInputFormat::Hex) {
        uint64_t digits = 0;
        for (const char c : text) {
            if (!isHexSpace(c))
                ++digits;
        }
        return digits / 2;
    }
    if (inputFormat == EInputFormat::Base64) {
        // Stripping the padding never moves the first "=", so the text need
        // not be copied to count.
        const uint64_t n = base64BodyLength(text);
        const uint64_t rest = n % 4;
        // This matches the tail of decodeBase64: a body of 10 characters gives 3 * 2 + 1 = 7
        // bytes.
        return 3 * (n / 4) + (rest >= 2 ? rest - 1 : 0);
    }
    return text.size();
}

} // namespace thisapp
