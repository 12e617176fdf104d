/*
 * Exercises the hex and Base64 helpers: single digits and byte runs to upper-case hex, hex pairs
 * back to a byte, Base64 encoding against published vectors, validation of Base64 text and removal
 * of trailing padding. The output strings start non-empty to show that each call replaces its
 * output rather than appending to it.
 */
#include "foundation/util/encoding.h"

#include <gtest/gtest.h>

using namespace kestrow;

TEST(Hex, DigitsAndBytes)
{
    char digit = '?';
    EXPECT_TRUE(hexDigit(digit, 11));
    EXPECT_EQ(digit, 'B');
    EXPECT_FALSE(hexDigit(digit, 16));
    EXPECT_EQ(digit, 'B'); // untouched on failure

    const unsigned char bytes[] = {0x00, 0xAB, 0xFF};
    std::string hex = "old";
    bytesToHex(hex, bytes, sizeof(bytes));
    EXPECT_EQ(hex, "00ABFF");
    std::wstring wide;
    bytesToHex(wide, bytes, sizeof(bytes));
    EXPECT_EQ(wide, L"00ABFF");
    // A null buffer gives an empty result even with a non-zero size, and the old text is still
    // cleared.
    bytesToHex(hex, nullptr, 3);
    EXPECT_EQ(hex, "");

    struct Pair
    {
        char high, low;
        bool ok;
        uint8_t value;
    };
    // The first character is the high half, so 'a','F' gives 10 * 16 + 15 = 0xAF; either case is
    // accepted.
    const Pair pairs[] = {{'0', '0', true, 0x00}, {'a', 'F', true, 0xAF}, {'F', 'f', true, 0xFF},
        {'g', '0', false, 0}, {'0', ' ', false, 0}, {'-', '1', false, 0}};
    for (const Pair &p : pairs) {
        uint8_t value = 0;
        EXPECT_EQ(hexPairValue(value, p.high, p.low), p.ok) << p.high << p.low;
        if (p.ok) {
            EXPECT_EQ(value, p.value);
        }
    }
}

TEST(Base64, EncodesRfc4648TestVectors)
{
    // RFC 4648, section 10.
    struct Case
    {
        std::string in, out;
    };
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"M", "TQ=="}, {"Ma", "TWE="}, {"Man", "TWFu"}};
    for (const Case &c : cases) {
        std::string out = "stale";
        base64Encode(c.in.data(), c.in.size(), out);
        EXPECT_EQ(out, c.out) << c.in;
    }
    // The 16 bits 0xFBFF, padded with two zero bits, split into the 6-bit groups 62, 63 and 60,
    // which the standard alphabet writes as '+', '/' and '8', followed by one '='.
    const unsigned char high[] = {0xFB, 0xFF};
    std::string out;
    base64Encode(high, sizeof(high), out);
    EXPECT_EQ(out, "+/8="); // the standard alphabet, not the URL-safe one
    base64Encode(nullptr, 5, out);
    EXPECT_EQ(out, "");
}

TEST(Base64, TextCheckAcceptsOnlyWellFormedBase64)
{
    struct Case
    {
        const char *text;
        bool accepted;
    };
    // Padding is optional, but a length of 1 modulo 4 is refused, as is '=' anywhere other than
    // the last one or two places.
    const Case cases[] = {
        {"", true},
        {"TWFu", true},
        {"TQ==", true},
        {"QUI=", true},
        {"QQ==", true},
        {"QUI", true},
        {"QQ", true},
        {"+/8=", true},
        {"TWFuTQ==", true},
        {"QQ=A", false}, // "=" inside the text
        {"Q", false}, // a lone 6-bit character
        {"QUJDQ", false}, // five characters: the last one dangles
        {"TW-u", false},
        {"=TWFu", false},
        {"TQ===", false},
        {"T===", false},
        {"QUI==", false},
        {"TWFu\n", false},
        {"\xC3\xA9", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isBase64Text(c.text), c.accepted) << '"' << c.text << '"';
}

TEST(Base64, StripRemovesAtMostThreePaddingCharacters)
{
    EXPECT_EQ(stripBase64Padding("TQ===="), "TQ=");
    EXPECT_EQ(stripBase64Padding("TQ=="), "TQ");
    EXPECT_EQ(stripBase64Padding("TWFu"), "TWFu");
    EXPECT_EQ(stripBase64Padding(""), "");
}
