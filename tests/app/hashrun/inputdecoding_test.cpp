/*
 * Checks the decoding of hashed input: the loose hex check, the hex parser, the Base64 decoder,
 * the strict Base64 check and the byte count each format hashes. The decoder stops quietly at
 * padding or at a foreign character. The strict check refuses such input, so only well-formed
 * Base64 reaches the decoder. The counts must agree with what the decoders produce.
 */
#include "app/hashrun/inputdecoding.h"

#include "foundation/util/encoding.h"

#include <gtest/gtest.h>

using thisapp::countInputBytes;
using thisapp::decodeBase64;
using thisapp::isHexText;
using thisapp::parseHexBytes;

namespace {

// Turns a byte string into the vector form the decoders write, so rows can spell expected bytes as
// text.
std::vector<uint8_t> bytesOf(const std::string &s)
{
    return {s.begin(), s.end()};
}

constexpr auto Text = thisapp::EInputFormat::Text;
constexpr auto Hex = thisapp::EInputFormat::Hex;
constexpr auto Base64 = thisapp::EInputFormat::Base64;

} // namespace

TEST(HexCheck, AcceptsEvenDigitsWithBlanksAnywhere)
{
    // Blanks are the ASCII white-space characters and may even sit between the two digits of a
    // pair. Only the digit count must be even. A no-break space and other non-ASCII bytes fail.
    struct Row
    {
        const char *text;
        bool accepted;
        const char *why;
    } const rows[] = {
        {"", true, "empty"},
        {"4142", true, "two pairs"},
        {"aBcD", true, "either case"},
        {"4 1\t4\r\n2\v\f", true, "blanks also inside a pair"},
        {"414", false, "odd count"},
        {"4", false, "one digit"},
        {"4G", false, "G is no digit"},
        {"z1", false, "first of a pair checked too"},
        {"41\xC2\xA0"
         "42",
            false, "no-break space is not white space"},
        {"41\xC3\xA4", false, "non-ASCII bytes are no digits"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(isHexText(row.text), row.accepted) << row.why;
}

TEST(HexParse, DecodesAndStopsAtTheFirstFault)
{
    // On a fault the bytes decoded so far stay in the output, so "41zz" keeps 'A'. Without
    // allowSpaces the first blank stops the parse with SpaceNotAllowed.
    struct Row
    {
        const char *text;
        bool allowSpaces;
        std::string bytes;
        kestrow::ResultCode result;
    } const rows[] = {
        {"", true, "", {}},
        {"4142", true, "AB", {}},
        {"4 1 4 2", true, "AB", {}},
        {"414", true, "A", {}}, // a last lone digit is dropped
        {"41zz", true, "A", kestrow::EResultCode::InvalidHexDigit},
        {"41 42", false, "A", kestrow::EResultCode::SpaceNotAllowed},
    };
    for (const Row &row : rows) {
        // The output starts with a stray 0xFF, so each row also shows that the parser replaces
        // what the vector held.
        std::vector<uint8_t> out {0xFF};
        EXPECT_EQ(parseHexBytes(out, row.text, row.allowSpaces), row.result) << row.text;
        EXPECT_EQ(out, bytesOf(row.bytes)) << row.text;
    }
}

TEST(Base64Decode, StandardDecodingEndingAtPaddingOrStrangers)
{
    // Decoding stops at '=' or at any character outside the alphabet and keeps what it has so far.
    // A trailing single character holds 6 bits, too few for a byte, so "Q" gives nothing and "QUI"
    // (18 bits) gives two bytes.
    struct Row
    {
        const char *text;
        std::string bytes;
    } const rows[] = {
        {"", ""},
        {"QUJD", "ABC"},
        {"QUI", "AB"},
        {"QQ", "A"},
        {"Q", ""},
        {"QUJD?QUJD", "ABC"},
        {"QQ=A", "A"},
        // RFC 4648 section 10
        {"Zm9vYmFy", "foobar"},
        {"Zm9vYg", "foob"},
        {"+/+/", "\xFB\xFF\xBF"},
    };
    for (const Row &row : rows) {
        // As with hex, the stray 0xFF must be gone after decoding.
        std::vector<uint8_t> out {0xFF};
        decodeBase64(row.text, out);
        EXPECT_EQ(out, bytesOf(row.bytes)) << row.text;
    }
}

TEST(Base64Decode, StrictCheckDecidesWhatReachesTheDecoder)
{
    // The strict test refuses what the decoder would quietly cut short.
    EXPECT_TRUE(kestrow::isBase64Text("QUI="));
    EXPECT_TRUE(kestrow::isBase64Text("QQ=="));
    EXPECT_FALSE(kestrow::isBase64Text("QQ=A"));
    EXPECT_FALSE(kestrow::isBase64Text("QUJDQ"));
    // Unlike the hex check, the strict Base64 check refuses blanks.
    EXPECT_FALSE(kestrow::isBase64Text("QU JD"));
}

TEST(InputByteCount, CountsWhatEachFormatHashes)
{
    // Text counts UTF-8 bytes, so the two-byte é makes six. Hex counts pairs and drops a lone last
    // digit. Base64 counts decoded bytes up to padding: "QUJDQQ" is 36 bits, so four bytes.
    struct Row
    {
        thisapp::EInputFormat format;
        std::string text;
        uint64_t bytes;
    } const rows[] = {
        {Text, "h\xC3\xA9llo", 6},
        {Hex, "41 42\n43", 3},
        {Hex, "414", 1},
        {Base64, "QUJD", 3},
        {Base64, "QUI=", 2},
        {Base64, "QQ==", 1},
        {Base64, "QUJDQQ", 4},
        {Base64, "QQ=A", 1},
        {Base64, "", 0},
    };
    for (const Row &row : rows)
        EXPECT_EQ(countInputBytes(row.format, row.text), row.bytes)
            << static_cast<int>(row.format) << " " << row.text;
    // A decoded input counts its bytes, not its characters.
    EXPECT_EQ(countInputBytes(Hex, std::string(2000000, 'a')), 1000000u);
}
