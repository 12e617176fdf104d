// The pre-standard SHA-3 classes (Keccak with the submission's 0x01 padding):
// published known answers, agreement with Crypto++'s Keccak at the block
// boundaries in any chunking, the difference the pad byte makes against
// FIPS 202 SHA3, and the Restart / TruncatedFinal contract.

#include "crypto/cryptopp/sha3_old.h"

#include "tests/crypto/boundary_lengths.h"

#include <crypto++/keccak.h>
#include <crypto++/sha3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<CryptoPP::byte>;

Bytes fromHex(const std::string &hex)
{
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        ADD_FAILURE() << "not a hex digit: " << c;
        return 0;
    };
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<CryptoPP::byte>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    return out;
}

Bytes digestOf(CryptoPP::HashTransformation &hash, const Bytes &message)
{
    hash.Update(message.data(), message.size());
    Bytes digest(hash.DigestSize());
    hash.Final(digest.data());
    return digest;
}

// Feeds `message` in pieces whose sizes cycle through `pieces`, with an empty
// update before each piece.
Bytes digestInPieces(
    CryptoPP::HashTransformation &hash, const Bytes &message, const std::vector<std::size_t> &pieces)
{
    std::size_t at = 0;
    for (std::size_t i = 0; at < message.size(); ++i) {
        const std::size_t n = std::min(pieces[i % pieces.size()], message.size() - at);
        hash.Update(nullptr, 0);
        hash.Update(message.data() + at, n);
        at += n;
    }
    Bytes digest(hash.DigestSize());
    hash.Final(digest.data());
    return digest;
}

// Bytes with a period of 251, a prime, so that no block size lines up with
// the pattern and a misplaced byte changes the digest.
Bytes patternMessage(std::size_t length)
{
    Bytes message(length);
    for (std::size_t i = 0; i < length; ++i)
        message[i] = static_cast<CryptoPP::byte>((i % 251) * 7 + 1);
    return message;
}

std::unique_ptr<CryptoPP::HashTransformation> makeOld(unsigned int bits)
{
    switch (bits) {
    case 224:
        return std::make_unique<CryptoPP::SHA3_224_1>();
    case 256:
        return std::make_unique<CryptoPP::SHA3_256_1>();
    case 384:
        return std::make_unique<CryptoPP::SHA3_384_1>();
    case 512:
        return std::make_unique<CryptoPP::SHA3_512_1>();
    }
    return nullptr;
}

std::unique_ptr<CryptoPP::HashTransformation> makeCryptoppKeccak(unsigned int bits)
{
    switch (bits) {
    case 224:
        return std::make_unique<CryptoPP::Keccak_224>();
    case 256:
        return std::make_unique<CryptoPP::Keccak_256>();
    case 384:
        return std::make_unique<CryptoPP::Keccak_384>();
    case 512:
        return std::make_unique<CryptoPP::Keccak_512>();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Known answers.
//
// Source of every row: the Keccak team's round-3 known-answer files,
// KeccakKAT-3.zip (keccak.team/obsolete/KeccakKAT-3.zip), ShortMsgKAT_<bits>.txt,
// the entry "Len = <bits of the message>". Transcriptions read from Crypto++'s
// TestVectors/keccak.txt ("Source: ShortMsgKAT_512.txt from
// http://keccak.noekeon.org/KeccakKAT-3.zip") and Boost.Hash2's
// test/keccak.cpp (Len = 0 and Len = 8 of all four files); each row is also
// checked against Crypto++'s Keccak below, which catches a copying slip.

struct KnownAnswer
{
    unsigned int bits;
    const char *source;
    const char *message;
    const char *digest;
};

const KnownAnswer KnownAnswers[] = {
    {224, "ShortMsgKAT_224 Len = 0", "", "F71837502BA8E10837BDD8D365ADB85591895602FC552B48B7390ABD"},
    {224, "ShortMsgKAT_224 Len = 8", "CC", "A9CAB59EB40A10B246290F2D6086E32E3689FAF1D26B470C899F2802"},
    {224, "ShortMsgKAT_224 Len = 32", "C1ECFDFC", "E405869DA1464A705700A3CBCE131AABEEBA9C8D2FE6576B21BCBE16"},
    {224, "ShortMsgKAT_224 Len = 136", "82E192E4043DDCD12ECF52969D0F807EED",
        "455584A1A3BBFBB977AE08DDEE93DA5ACAE0F2F4C3CDAAF089728AAE"},
    {224, "ShortMsgKAT_224 Len = 560",
        "94F7CA8E1A54234C6D53CC734BB3D3150C8BA8C5F880EAB8D25FED13793A9701EBE320509286FD8E"
        "422E931D99C98DA4DF7E70AE447BAB8CFFD92382D8A77760A259FC4FBD72",
        "8214A2B0E8BB60CD3E4DFB0D0855D0F6C4BA6D2728D0687BDF75F79E"},

    {256, "ShortMsgKAT_256 Len = 0", "", "C5D2460186F7233C927E7DB2DCC703C0E500B653CA82273B7BFAD8045D85A470"},
    {256, "ShortMsgKAT_256 Len = 8", "CC",
        "EEAD6DBFC7340A56CAEDC044696A168870549A6A7F6F56961E84A54BD9970B8A"},
    {256, "ShortMsgKAT_256 Len = 512",
        "E926AE8B0AF6E53176DBFFCC2A6B88C6BD765F939D3D178A9BDE9EF3AA131C61E31C1E42CDFAF4B4"
        "DCDE579A37E150EFBEF5555B4C1CB40439D835A724E2FAE7",
        "574271CD13959E8DDEAE5BFBDB02A3FDF54F2BABFD0CBEB893082A974957D0C1"},
    // 135 bytes, rate - 1: 0x01 and 0x80 meet in the last byte of the block.
    {256, "ShortMsgKAT_256 Len = 1080",
        "B771D5CEF5D1A41A93D15643D7181D2A2EF0A8E84D91812F20ED21F147BEF732BF3A60EF4067C373"
        "4B85BC8CD471780F10DC9E8291B58339A677B960218F71E793F2797AEA349406512829065D37BB55"
        "EA796FA4F56FD8896B49B2CD19B43215AD967C712B24E5032D065232E02C127409D2ED4146B9D75D"
        "763D52DB98D949D3B0FED6A8052FBB",
        "BD6F5492582A7C1B116304DE28314DF9FFFE95B0DA11AF52FE9440A717A34859"},
    // 136 bytes, exactly the rate: the padding fills a block of its own.
    {256, "ShortMsgKAT_256 Len = 1088",
        "B32D95B0B9AAD2A8816DE6D06D1F86008505BD8C14124F6E9A163B5A2ADE55F835D0EC3880EF5070"
        "0D3B25E42CC0AF050CCD1BE5E555B23087E04D7BF9813622780C7313A1954F8740B6EE2D3F71F768"
        "DD417F520482BD3A08D4F222B4EE9DBD015447B33507DD50F3AB4247C5DE9A8ABD62A8DECEA01E3B"
        "87C8B927F5B08BEB37674C6F8E380C04",
        "E717A7769448ABBE5FEF8187954A88AC56DED1D22E63940AB80D029585A21921"},

    {384, "ShortMsgKAT_384 Len = 0", "",
        "2C23146A63A29ACF99E73B88F8C24EAA7DC60AA771780CCC006AFBFA8FE2479B"
        "2DD2B21362337441AC12B515911957FF"},
    {384, "ShortMsgKAT_384 Len = 8", "CC",
        "1B84E62A46E5A201861754AF5DC95C4A1A69CAF4A796AE405680161E29572641"
        "F5FA1E8641D7958336EE7B11C58F73E9"},
    {384, "ShortMsgKAT_384 Len = 512",
        "E926AE8B0AF6E53176DBFFCC2A6B88C6BD765F939D3D178A9BDE9EF3AA131C61E31C1E42CDFAF4B4"
        "DCDE579A37E150EFBEF5555B4C1CB40439D835A724E2FAE7",
        "14AA679B0C11F9C363F549330261B45E1E90CE31F4A1B0CE5CB9EB81BD6079A3"
        "742D8602356C50985D0D3E540FDFDCFB"},
    {384, "ShortMsgKAT_384 Len = 648",
        "E90B4FFEF4D457BC7711FF4AA72231CA25AF6B2E206F8BF859D8758B89A7CD36105DB2538D06DA83"
        "BAD5F663BA11A5F6F61F236FD5F8D53C5E89F183A3CEC615B50C7C681E773D109FF7491B5CC22296C5",
        "4B3087F800E4084D7F685737AC635DB459CF70C4FA863C711C1143CC10F0C4AB"
        "0A2370C099FB282F9C1CE5F015BF3F79"},

    {512, "ShortMsgKAT_512 Len = 0", "",
        "0EAB42DE4C3CEB9235FC91ACFFE746B29C29A8C366B7C60E4E67C466F36A4304"
        "C00FA9CAF9D87976BA469BCBE06713B435F091EF2769FB160CDAB33D3670680E"},
    {512, "ShortMsgKAT_512 Len = 8", "CC",
        "8630C13CBD066EA74BBE7FE468FEC1DEE10EDC1254FB4C1B7C5FD69B646E4416"
        "0B8CE01D05A0908CA790DFB080F4B513BC3B6225ECE7A810371441A5AC666EB9"},
    {512, "ShortMsgKAT_512 Len = 512",
        "E926AE8B0AF6E53176DBFFCC2A6B88C6BD765F939D3D178A9BDE9EF3AA131C61E31C1E42CDFAF4B4"
        "DCDE579A37E150EFBEF5555B4C1CB40439D835A724E2FAE7",
        "C0A4D8DCA967772DBF6E5508C913E7BEBA1B749A2B1AC963D0676E6F1DCD4EBA"
        "A3F909EF87DD849882DC8253347A5F6520B5B9F510973F443976455F923CFCB9"},
    // 71 bytes, rate - 1.
    {512, "ShortMsgKAT_512 Len = 568",
        "13BD2811F6ED2B6F04FF3895ACEED7BEF8DCD45EB121791BC194A0F806206BFFC3B9281C2B308B1A"
        "729CE008119DD3066E9378ACDCC50A98A82E20738800B6CDDBE5FE9694AD6D",
        "48FC282F37A3E1FB5DF4D2DA1F7197EC899AE573CA08DF550E61EE847EEB1D24"
        "C074FF46BCAEE224EC7D8CEA4256154F0C4D434E682834F6D827BFBDF75112F5"},
    // 72 bytes, exactly the rate.
    {512, "ShortMsgKAT_512 Len = 576",
        "1EED9CBA179A009EC2EC5508773DD305477CA117E6D569E66B5F64C6BC64801CE25A8424CE4A26D5"
        "75B8A6FB10EAD3FD1992EDDDEEC2EBE7150DC98F63ADC3237EF57B91397AA8A7",
        "6B4B0F126863552A6F40F45E295DC79B9BA2A88EA7C3B2F607AC1A8431A97844"
        "C2A7B664443FB23C05739DF5494FE9824DB80B7F3E67872142F17E2C5544E1EF"},
    // 73 bytes, rate + 1: one full block, then one byte and the padding.
    {512, "ShortMsgKAT_512 Len = 584",
        "BA5B67B5EC3A3FFAE2C19DD8176A2EF75C0CD903725D45C9CB7009A900C0B0CA7A2967A95AE68269"
        "A6DBF8466C7B6844A1D608AC661F7EFF00538E323DB5F2C644B78B2D48DE1A08AA",
        "7EEC7B730056B1BD4F6FFC186FB45591E50CD93CF6E4FC958889F82D3F32C5C7"
        "4D03A4BCF7D2754298F134698AF4559B0E29BAAA365CC00DB0D51D407179C56D"},
};

class Sha3OldKnownAnswer : public ::testing::TestWithParam<KnownAnswer>
{
};

TEST_P(Sha3OldKnownAnswer, DigestMatchesPublishedValue)
{
    const KnownAnswer &row = GetParam();
    const Bytes message = fromHex(row.message);
    const Bytes expected = fromHex(row.digest);

    EXPECT_EQ(digestOf(*makeOld(row.bits), message), expected) << row.source;
    // The row itself: Crypto++'s independent Keccak must agree with it.
    EXPECT_EQ(digestOf(*makeCryptoppKeccak(row.bits), message), expected) << row.source << " (transcription)";
}

std::string knownAnswerName(const ::testing::TestParamInfo<KnownAnswer> &info)
{
    return "Keccak" + std::to_string(info.param.bits) + "_Len"
        + std::to_string(fromHex(info.param.message).size() * 8);
}

INSTANTIATE_TEST_SUITE_P(ShortMsgKat, Sha3OldKnownAnswer, ::testing::ValuesIn(KnownAnswers), knownAnswerName);

// ---------------------------------------------------------------------------
// Against Crypto++, per digest size.

// The same sponge with another first pad byte, reached through the family's
// one final: FIPS 202 SHA3 is this with 0x06.
template<class Old, CryptoPP::byte PadByte>
class WithPadByte : public Old
{
public:
    void TruncatedFinal(CryptoPP::byte *hash, size_t size) override
    {
        this->PadAndSqueeze(PadByte, hash, size);
    }
};

template<class Old, class CryptoppKeccak, class Fips202, std::size_t Rate>
struct Family
{
    using OldHash = Old;
    using KeccakHash = CryptoppKeccak;
    using Sha3Hash = Fips202;
    static constexpr std::size_t rate = Rate;
};

using Families = ::testing::Types<
    Family<CryptoPP::SHA3_224_1, CryptoPP::Keccak_224, CryptoPP::SHA3_224, quendal::test::Keccak224Rate>,
    Family<CryptoPP::SHA3_256_1, CryptoPP::Keccak_256, CryptoPP::SHA3_256, quendal::test::Keccak256Rate>,
    Family<CryptoPP::SHA3_384_1, CryptoPP::Keccak_384, CryptoPP::SHA3_384, quendal::test::Keccak384Rate>,
    Family<CryptoPP::SHA3_512_1, CryptoPP::Keccak_512, CryptoPP::SHA3_512, quendal::test::Keccak512Rate>>;

class FamilyNames
{
public:
    template<class F>
    static std::string GetName(int)
    {
        // Capacity = 2 * digest size, so digest bits = (200 - rate) * 4.
        return "SHA3_" + std::to_string((200 - F::rate) * 4) + "_Old";
    }
};

template<class F>
class Sha3OldAgainstCryptopp : public ::testing::Test
{
};

TYPED_TEST_SUITE(Sha3OldAgainstCryptopp, Families, FamilyNames);

TYPED_TEST(Sha3OldAgainstCryptopp, RateIsTheCryptoppKeccakBlockSize)
{
    // The boundary table and the classes must speak of the same block.
    EXPECT_EQ(typename TypeParam::KeccakHash().BlockSize(), TypeParam::rate);
    EXPECT_EQ(200 - 2 * typename TypeParam::OldHash().DigestSize(), TypeParam::rate);
}

TYPED_TEST(Sha3OldAgainstCryptopp, BoundaryLengthsInAnyChunkingMatchCryptoppKeccak)
{
    constexpr std::size_t rate = TypeParam::rate;
    const std::vector<std::vector<std::size_t>> chunkings = {
        {1},
        {7},
        {rate - 1},
        {rate},
        {rate + 1},
        {4096},
        {1, rate + 3, 2, 2 * rate - 1, 5000},
    };

    for (std::size_t length : quendal::test::boundaryLengths(rate)) {
        const Bytes message = patternMessage(length);
        typename TypeParam::KeccakHash reference;
        const Bytes expected = digestOf(reference, message);

        typename TypeParam::OldHash oneShot;
        EXPECT_EQ(digestOf(oneShot, message), expected) << "length " << length;

        for (const auto &pieces : chunkings) {
            typename TypeParam::OldHash split;
            EXPECT_EQ(digestInPieces(split, message, pieces), expected)
                << "length " << length << ", first piece " << pieces.front();
        }
    }
}

TYPED_TEST(Sha3OldAgainstCryptopp, DiffersFromFips202Sha3OnlyByThePadByte)
{
    for (std::size_t length : {std::size_t {0}, std::size_t {1}, std::size_t {TypeParam::rate - 1},
             std::size_t {TypeParam::rate}, std::size_t {TypeParam::rate + 1}}) {
        const Bytes message = patternMessage(length);
        typename TypeParam::Sha3Hash fips;
        const Bytes fipsDigest = digestOf(fips, message);

        typename TypeParam::OldHash old;
        EXPECT_NE(digestOf(old, message), fipsDigest) << "length " << length;

        WithPadByte<typename TypeParam::OldHash, 0x06> fipsPadded;
        EXPECT_EQ(digestOf(fipsPadded, message), fipsDigest) << "length " << length;
    }
}

// ---------------------------------------------------------------------------
// The HashTransformation contract.

// ShortMsgKAT_256.txt (KeccakKAT-3.zip), Len = 0 and Len = 8.
const Bytes EmptyDigest256 = fromHex("C5D2460186F7233C927E7DB2DCC703C0E500B653CA82273B7BFAD8045D85A470");
const Bytes Message256 = fromHex("CC");
const Bytes MessageDigest256 = fromHex("EEAD6DBFC7340A56CAEDC044696A168870549A6A7F6F56961E84A54BD9970B8A");

TEST(Sha3Old, EmptyMessageIsNotFips202Sha3)
{
    // SHA3-256 of the empty message, FIPS 202 example values
    // (csrc.nist.gov, examples/SHA3-256_Msg0.pdf).
    const Bytes fips202Empty = fromHex("A7FFC6F8BF1ED76651C14756A061D662F580FF4DE43B49FA82D80A4B80F8434A");
    CryptoPP::SHA3_256_1 old;
    WithPadByte<CryptoPP::SHA3_256_1, 0x06> fipsPadded;

    EXPECT_EQ(digestOf(old, {}), EmptyDigest256);
    EXPECT_EQ(digestOf(fipsPadded, {}), fips202Empty);
}

TEST(Sha3Old, RestartDiscardsTheMessageSoFar)
{
    const Bytes junk = patternMessage(quendal::test::Keccak256Rate + 5);
    CryptoPP::SHA3_256_1 hash;
    hash.Update(junk.data(), junk.size());
    hash.Restart();
    EXPECT_EQ(digestOf(hash, Message256), MessageDigest256);
}

TEST(Sha3Old, EveryFinalLeavesTheObjectFresh)
{
    CryptoPP::SHA3_256_1 hash;
    EXPECT_EQ(digestOf(hash, Message256), MessageDigest256);
    EXPECT_EQ(digestOf(hash, {}), EmptyDigest256);
    EXPECT_EQ(digestOf(hash, Message256), MessageDigest256);

    Bytes prefix(4);
    hash.Update(Message256.data(), Message256.size());
    hash.TruncatedFinal(prefix.data(), prefix.size());
    EXPECT_EQ(digestOf(hash, {}), EmptyDigest256);
}

TEST(Sha3Old, TruncatedFinalGivesTheLeadingBytes)
{
    for (std::size_t size = 0; size <= MessageDigest256.size(); ++size) {
        CryptoPP::SHA3_256_1 hash;
        hash.Update(Message256.data(), Message256.size());
        Bytes out(size + 1, 0xEE);
        hash.TruncatedFinal(out.data(), size);
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + size, MessageDigest256.begin())) << "size " << size;
        EXPECT_EQ(out[size], 0xEE) << "wrote past size " << size;
    }
}

TEST(Sha3Old, OversizedTruncationIsRefusedAndKeepsTheMessage)
{
    CryptoPP::SHA3_256_1 hash;
    hash.Update(Message256.data(), Message256.size());

    Bytes out(hash.DigestSize() + 1, 0xEE);
    EXPECT_THROW(hash.TruncatedFinal(out.data(), out.size()), CryptoPP::InvalidArgument);
    EXPECT_EQ(out, Bytes(out.size(), 0xEE));

    // The refused call touched nothing: the message absorbed so far is intact.
    Bytes digest(hash.DigestSize());
    hash.Final(digest.data());
    EXPECT_EQ(digest, MessageDigest256);
}

TEST(Sha3Old, CloneIsNotImplemented)
{
    CryptoPP::SHA3_512_1 hash;
    EXPECT_THROW(hash.Clone(), CryptoPP::NotImplemented);
}

TEST(Sha3Old, DescribesItselfAsAHashTransformation)
{
    struct Row
    {
        std::unique_ptr<CryptoPP::HashTransformation> hash;
        const char *name;
        unsigned int digestSize;
    };
    const Row rows[] = {
        {std::make_unique<CryptoPP::SHA3_224_1>(), "SHA-3-OLD-224", 28},
        {std::make_unique<CryptoPP::SHA3_256_1>(), "SHA-3-OLD-256", 32},
        {std::make_unique<CryptoPP::SHA3_384_1>(), "SHA-3-OLD-384", 48},
        {std::make_unique<CryptoPP::SHA3_512_1>(), "SHA-3-OLD-512", 64},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(row.hash->AlgorithmName(), row.name);
        EXPECT_EQ(row.hash->DigestSize(), row.digestSize) << row.name;
        // Keccak has no block size in HashTransformation's sense; like any
        // class that does not say otherwise it answers 0 and 1.
        EXPECT_EQ(row.hash->BlockSize(), 0u) << row.name;
        EXPECT_EQ(row.hash->OptimalBlockSize(), 1u) << row.name;
        EXPECT_EQ(row.hash->OptimalDataAlignment(), 8u) << row.name;
    }
}

} // namespace
