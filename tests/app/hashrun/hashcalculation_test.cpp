/*
 * Checks calculateHashOfText, which turns the input text into bytes according to its format, feeds
 * them to the given hash engine and reports a Result. Each accepted row compares the engine's
 * digest with a known SHA-256 digest. Refused inputs and a missing engine come back as error
 * Results rather than digests.
 */
#include "app/hashrun/hashcalculation.h"

#include "crypto/cryptopp/hash_factory.h"

#include <gtest/gtest.h>

using kestrow::Result;
using thisapp::calculateHashOfText;

namespace {

constexpr auto Text = thisapp::EInputFormat::Text;
constexpr auto Hex = thisapp::EInputFormat::Hex;
constexpr auto Base64 = thisapp::EInputFormat::Base64;

// FIPS 180-4 examples (NIST CSRC, SHA256.pdf): "abc" and the empty message.
const char *const Sha256Abc = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
const char *const Sha256Empty = "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855";

// Reads the finished digest from the engine as hex text, in the case the expected constants use.
std::string hexDigestOf(kestrow::crypto::IHash &hash)
{
    std::string hex;
    hash.getDigestAsHex(hex);
    return hex;
}

} // namespace

TEST(CalculateHash, EachInputFormatHashesTheBytesItSpells)
{
    // The NUL row gives the digest of "abc", so text input ends at its first NUL. The empty rows
    // show that empty input of any format hashes zero bytes.
    struct Row
    {
        thisapp::EInputFormat format;
        std::string text;
        const char *digest;
        const char *why;
    } const rows[] = {
        {Text, "abc", Sha256Abc, "text as UTF-8"},
        {Text, std::string("abc\0def", 7), Sha256Abc, "text up to its first NUL"},
        {Text, "", Sha256Empty, "empty text"},
        {Hex, "61 62\n63", Sha256Abc, "HEX with blanks"},
        {Hex, "", Sha256Empty, "empty HEX"},
        {Base64, "YWJj", Sha256Abc, "Base64"},
        {Base64, "", Sha256Empty, "empty Base64"},
    };
    for (const Row &row : rows) {
        // A new engine for each row keeps one row's bytes out of the next digest.
        auto hash = kestrow::crypto::getHashCalculator(1, 11);
        ASSERT_TRUE(hash);
        EXPECT_EQ(calculateHashOfText(row.format, row.text, hash, nullptr), Result()) << row.why;
        EXPECT_EQ(hexDigestOf(*hash), row.digest) << row.why;
    }
}

TEST(CalculateHash, RefusedInputsAndAMissingEngineAreResults)
{
    // Refused inputs are reported, not hashed. These are Base64 with data after '=' and five
    // Base64 characters, which leave one character of 6 bits, too few for a byte. A non-hex digit
    // is refused too. A null engine gives EngineNotInitialized.
    auto hash = kestrow::crypto::getHashCalculator(1, 11);
    EXPECT_EQ(
        calculateHashOfText(Base64, "QQ=A", hash, nullptr), Result(kestrow::EResultCode::InvalidBase64Text));
    EXPECT_EQ(
        calculateHashOfText(Base64, "QUJDQ", hash, nullptr), Result(kestrow::EResultCode::InvalidBase64Text));
    EXPECT_EQ(calculateHashOfText(Hex, "61zz", hash, nullptr), Result(kestrow::EResultCode::InvalidHexDigit));
    EXPECT_EQ(calculateHashOfText(Text, "abc", nullptr, nullptr),
        Result(kestrow::EResultCode::EngineNotInitialized));
}
