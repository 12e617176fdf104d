// The pre-standard SHA-3 classes (Keccak with the submission's 0x01 padding):
// published known answers, agreement with Crypto++'s Keccak at the block
// boundaries in any chunking, the difference the pad byte makes against
// FIPS 202 SHA3, and the Restart / TruncatedFinal contract.

#include "crypto/cryptopp/sha3_old.h"

#include "tests/crypto/boundary_lengths.h"
#include "tests/crypto/known_answers.h"
#include "tests/support/messages.h"

#include <crypto++/keccak.h>
#include <crypto++/sha3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = quendal::test::Bytes;
using quendal::test::Alg;
using quendal::test::answer;
using quendal::test::fromHex;
using quendal::test::KnownAnswer;
using quendal::test::messageOf;
using quendal::test::patternMessage;

// Absorbs the message in one Update and reads DigestSize bytes with Final. Final also restarts a
// Crypto++ hash, which lets the tests reuse one object for several digests.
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
    // at moves forward by each piece, and i picks piece sizes in turn, the last piece clamped to
    // what remains: a 10-byte message with pieces {3} is fed as 3, 3, 3, 1. An empty message feeds
    // nothing and goes straight to Final. pieces must not be empty, because i is taken modulo its
    // size.
    std::size_t at = 0;
    for (std::size_t i = 0; at < message.size(); ++i) {
        const std::size_t n = std::min(pieces[i % pieces.size()], message.size() - at);
        // The empty update checks that a zero-length Update leaves the state unchanged.
        hash.Update(nullptr, 0);
        hash.Update(message.data() + at, n);
        at += n;
    }
    Bytes digest(hash.DigestSize());
    hash.Final(digest.data());
    return digest;
}

// Any size other than 224, 256, 384 or 512 gives null, and callers dereference the result without
// checking it.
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

// Same sizes and same null result as makeOld, but for Crypto++'s own Keccak classes.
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
// Known answers: the Keccak rows of tests/crypto/known_answers.h, which the
// pre-standard SHA-3 reads for its own.

struct OldAnswer
{
    // Digest size in bits, which selects the class in makeOld and makeCryptoppKeccak.
    unsigned int bits;
    // Points into the shared catalogue rather than holding a copy.
    const KnownAnswer *row;
};

// answersFor maps each old algorithm onto the Keccak rows of the same size, so this yields every
// Keccak row in the catalogue, tagged with its size in bits.
std::vector<OldAnswer> oldAnswers()
{
    const std::pair<unsigned int, Alg> families[] = {
        {224, Alg::SHA3_224_Old},
        {256, Alg::SHA3_256_Old},
        {384, Alg::SHA3_384_Old},
        {512, Alg::SHA3_512_Old},
    };
    std::vector<OldAnswer> answers;
    for (const auto &[bits, algorithm] : families)
        for (const KnownAnswer *row : quendal::test::answersFor(algorithm))
            answers.push_back({bits, row});
    return answers;
}

class Sha3OldKnownAnswer : public ::testing::TestWithParam<OldAnswer>
{
};

TEST_P(Sha3OldKnownAnswer, DigestMatchesPublishedValue)
{
    const OldAnswer &answer = GetParam();
    const Bytes message = messageOf(*answer.row);
    const Bytes expected = fromHex(answer.row->digest);

    // A fresh object from makeOld for each row, so no earlier state can leak into the result.
    EXPECT_EQ(digestOf(*makeOld(answer.bits), message), expected) << answer.row->source;
    // The row itself: Crypto++'s independent Keccak must agree with it.
    EXPECT_EQ(digestOf(*makeCryptoppKeccak(answer.bits), message), expected)
        << answer.row->source << " (transcription)";
}

std::string knownAnswerName(const ::testing::TestParamInfo<OldAnswer> &info)
{
    // A row of 256 bits with a one-byte message is named Keccak256_Len8; the length is given in
    // bits.
    return "Keccak" + std::to_string(info.param.bits) + "_Len"
        + std::to_string(messageOf(*info.param.row).size() * 8);
}

INSTANTIATE_TEST_SUITE_P(ShortMsgKat, Sha3OldKnownAnswer, ::testing::ValuesIn(oldAnswers()), knownAnswerName);

// ---------------------------------------------------------------------------
// Against Crypto++, per digest size.

// The same sponge with another first pad byte, reached through the family's
// one final: FIPS 202 SHA3 is this with 0x06.
template<class Old, CryptoPP::byte PadByte>
class WithPadByte : public Old
{
public:
    // PadAndSqueeze performs the padding and output step with the given pad byte. Because Final
    // goes through TruncatedFinal, overriding only this method changes the pad byte on every path.
    void TruncatedFinal(CryptoPP::byte *hash, size_t size) override
    {
        this->PadAndSqueeze(PadByte, hash, size);
    }
};

// Groups the three classes of one digest size with that size's rate in bytes.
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
    // For the 256 family the rate is 136 bytes, so (200 - 136) * 4 = 256 and the name is
    // SHA3_256_Old.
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
    // For the 256 family: 200 - 2 * 32 = 136, the rate.
    EXPECT_EQ(200 - 2 * typename TypeParam::OldHash().DigestSize(), TypeParam::rate);
}

TYPED_TEST(Sha3OldAgainstCryptopp, BoundaryLengthsInAnyChunkingMatchCryptoppKeccak)
{
    constexpr std::size_t rate = TypeParam::rate;
    // Pieces of 1 and 7 bytes, pieces just below, at and just above the rate, one piece larger
    // than most messages, and a mixed cycle that makes block boundaries fall at a different offset
    // in each piece.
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
        // A fresh Keccak reference for each length, fed the same pattern message.
        const Bytes expected = digestOf(reference, message);

        typename TypeParam::OldHash oneShot;
        EXPECT_EQ(digestOf(oneShot, message), expected) << "length " << length;

        for (const auto &pieces : chunkings) {
            // A new object for each chunking, so each split run starts from a clean state.
            typename TypeParam::OldHash split;
            EXPECT_EQ(digestInPieces(split, message, pieces), expected)
                << "length " << length << ", first piece " << pieces.front();
        }
    }
}

TYPED_TEST(Sha3OldAgainstCryptopp, DiffersFromFips202Sha3OnlyByThePadByte)
{
    // Empty, one byte, and the lengths on both sides of one block, where the padding falls into
    // the current block or into a new one.
    for (std::size_t length : {std::size_t {0}, std::size_t {1}, std::size_t {TypeParam::rate - 1},
             std::size_t {TypeParam::rate}, std::size_t {TypeParam::rate + 1}}) {
        const Bytes message = patternMessage(length);
        typename TypeParam::Sha3Hash fips;
        const Bytes fipsDigest = digestOf(fips, message);

        typename TypeParam::OldHash old;
        // Old and FIPS 202 digests must differ at every one of these lengths, the empty message
        // included.
        EXPECT_NE(digestOf(old, message), fipsDigest) << "length " << length;

        WithPadByte<typename TypeParam::OldHash, 0x06> fipsPadded;
        // The same class padded with 0x06 must match FIPS 202 exactly, which leaves the pad byte
        // as the only difference.
        EXPECT_EQ(digestOf(fipsPadded, message), fipsDigest) << "length " << length;
    }
}

// ---------------------------------------------------------------------------
// The HashTransformation contract.

// ShortMsgKAT_256.txt (KeccakKAT-3.zip), Len = 0 and Len = 8.
class Sha3Old : public ::testing::Test
{
protected:
    // Looked up when each test's fixture is built; a missing row is reported as a test failure and
    // gives an empty value.
    const Bytes EmptyDigest256 = fromHex(answer(Alg::SHA3_256_Old, "KeccakKAT 256 Len=0").digest);
    const Bytes Message256 = messageOf(answer(Alg::SHA3_256_Old, "KeccakKAT 256 Len=8"));
    const Bytes MessageDigest256 = fromHex(answer(Alg::SHA3_256_Old, "KeccakKAT 256 Len=8").digest);
};

TEST_F(Sha3Old, EmptyMessageIsNotFips202Sha3)
{
    // SHA3-256 of the empty message, FIPS 202 example values.
    const Bytes fips202Empty = fromHex(answer(Alg::SHA3_256, "FIPS202 SHA3-256_Msg0").digest);
    CryptoPP::SHA3_256_1 old;
    WithPadByte<CryptoPP::SHA3_256_1, 0x06> fipsPadded;

    EXPECT_EQ(digestOf(old, {}), EmptyDigest256);
    EXPECT_EQ(digestOf(fipsPadded, {}), fips202Empty);
}

TEST_F(Sha3Old, RestartDiscardsTheMessageSoFar)
{
    // The junk is five bytes longer than one block, so Restart runs after a block boundary has
    // been crossed, not only on a partly filled block.
    const Bytes junk = patternMessage(quendal::test::Keccak256Rate + 5);
    CryptoPP::SHA3_256_1 hash;
    hash.Update(junk.data(), junk.size());
    hash.Restart();
    EXPECT_EQ(digestOf(hash, Message256), MessageDigest256);
}

TEST_F(Sha3Old, EveryFinalLeavesTheObjectFresh)
{
    CryptoPP::SHA3_256_1 hash;
    EXPECT_EQ(digestOf(hash, Message256), MessageDigest256);
    EXPECT_EQ(digestOf(hash, {}), EmptyDigest256);
    EXPECT_EQ(digestOf(hash, Message256), MessageDigest256);

    // Reading a 4-byte prefix through TruncatedFinal must restart the object just as Final does.
    Bytes prefix(4);
    hash.Update(Message256.data(), Message256.size());
    hash.TruncatedFinal(prefix.data(), prefix.size());
    EXPECT_EQ(digestOf(hash, {}), EmptyDigest256);
}

TEST_F(Sha3Old, TruncatedFinalGivesTheLeadingBytes)
{
    // Every size from 0 to the full 32 bytes is read, each into a buffer with one guard byte at
    // out[size].
    for (std::size_t size = 0; size <= MessageDigest256.size(); ++size) {
        CryptoPP::SHA3_256_1 hash;
        hash.Update(Message256.data(), Message256.size());
        Bytes out(size + 1, 0xEE);
        hash.TruncatedFinal(out.data(), size);
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + size, MessageDigest256.begin())) << "size " << size;
        EXPECT_EQ(out[size], 0xEE) << "wrote past size " << size;
    }
}

TEST_F(Sha3Old, OversizedTruncationIsRefusedAndKeepsTheMessage)
{
    CryptoPP::SHA3_256_1 hash;
    hash.Update(Message256.data(), Message256.size());

    Bytes out(hash.DigestSize() + 1, 0xEE);
    // Asking for 33 bytes from a 32-byte digest throws and leaves the buffer unwritten.
    EXPECT_THROW(hash.TruncatedFinal(out.data(), out.size()), CryptoPP::InvalidArgument);
    EXPECT_EQ(out, Bytes(out.size(), 0xEE));

    // The refused call touched nothing: the message absorbed so far is intact.
    Bytes digest(hash.DigestSize());
    // The full digest after the refused call equals the digest of Message256 alone.
    hash.Final(digest.data());
    EXPECT_EQ(digest, MessageDigest256);
}

TEST_F(Sha3Old, CloneIsNotImplemented)
{
    CryptoPP::SHA3_512_1 hash;
    // Clone cannot copy the object; it throws NotImplemented.
    EXPECT_THROW(hash.Clone(), CryptoPP::NotImplemented);
}

TEST_F(Sha3Old, DescribesItselfAsAHashTransformation)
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
        // Each size is expected to report an alignment of 8.
        EXPECT_EQ(row.hash->OptimalDataAlignment(), 8u) << row.name;
    }
}

} // namespace
