// Every row of the catalogue, through the hash object that getHashCalculator
// makes for it and over the stream the hash run uses: the published answers
// of tests/crypto/known_answers.h in the run's 32,768-byte blocks and in
// other chunkings, then the boundary lengths of every block in several
// chunkings.

#include "crypto/cryptopp/catalogue.h"
#include "crypto/cryptopp/hash_factory.h"
#include "foundation/io/stream_bytes.h"
#include "tests/crypto/boundary_lengths.h"
#include "tests/crypto/known_answers.h"
#include "tests/support/messages.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using kestrow::Result;
using kestrow::crypto::getHashCalculator;
using kestrow::crypto::HashAlgorithmIdTable;
using kestrow::crypto::IHash;
using quendal::test::KnownAnswer;
using quendal::test::messageOf;
using quendal::test::patternMessage;
using Bytes = quendal::test::Bytes;

// Finds the library that serves the id from its catalogue row, so callers give only the id; an id
// without a row yields nullptr, which the SetUp assertion then reports.
std::shared_ptr<IHash> hashFor(int algorithmId)
{
    const kestrow::crypto::SHashAlgorithmRow *row = kestrow::crypto::findHashAlgorithm(algorithmId);
    return row != nullptr ? getHashCalculator(row->libraryId, algorithmId) : nullptr;
}

// The digest as HEX after one run over IStreamBytes in blocks of blockSize.
std::string digestHex(IHash &hash, const Bytes &message, uint32_t blockSize)
{
    // A fresh stream for each run, so each digest covers exactly this message.
    kestrow::io::IStreamBytes stream;
    stream.setBytes(message);
    const Result result
        = hash.calculate(&stream, blockSize, kestrow::crypto::DefaultProgressPeriodMs, nullptr);
    // A failure is reported with the result's text, but the hex is still returned so that the
    // caller's comparison also shows what came out.
    EXPECT_TRUE(result.isOk()) << kestrow::resultToText(result);
    std::string hex;
    EXPECT_TRUE(hash.getDigestAsHex(hex).isOk());
    return hex;
}

// Test names may hold only letters, digits and underscores, so "SHA3-224-Old" becomes
// "SHA3_224_Old"; the cast to unsigned char keeps isalnum defined for bytes above 127.
std::string rowName(const ::testing::TestParamInfo<int> &info)
{
    std::string name = kestrow::crypto::getHashAlgorithmName(info.param);
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class CatalogueRow : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // Failing here stops the row before its body runs, so the test bodies can dereference hash
        // without a check.
        hash = hashFor(GetParam());
        ASSERT_NE(hash, nullptr);
    }
    std::shared_ptr<IHash> hash;
};

TEST_P(CatalogueRow, PublishedAnswersInEveryChunking)
{
    const std::vector<const KnownAnswer *> answers
        = quendal::test::answersFor(static_cast<quendal::test::Alg>(GetParam()));
    // Every catalogue id must have at least one published vector, or its row fails.
    ASSERT_FALSE(answers.empty()) << "no published vector for this algorithm";

    for (const KnownAnswer *answer : answers) {
        SCOPED_TRACE(answer->source);
        const Bytes message = messageOf(*answer);
        // A vector whose hex is not twice the digest size, for example 64 characters for a 32-byte
        // digest, was filed under the wrong algorithm.
        ASSERT_EQ(std::string(answer->digest).size(), static_cast<size_t>(hash->getDigestSize()) * 2)
            << "malformed vector";
        EXPECT_EQ(digestHex(*hash, message, kestrow::crypto::DefaultHashBlockSize), answer->digest);
        // Blocks of 7 bytes cut each message at points that do not line up with the algorithms'
        // internal block sizes.
        EXPECT_EQ(digestHex(*hash, message, 7), answer->digest) << "blocks of 7";
        // An empty message would give a block size of zero, so the single-block run is skipped for
        // it.
        if (!message.empty()) {
            EXPECT_EQ(digestHex(*hash, message, static_cast<uint32_t>(message.size())), answer->digest)
                << "one block";
        }
    }
}

TEST_P(CatalogueRow, BoundaryLengthsGiveTheSameDigestInEveryChunking)
{
    for (size_t length : quendal::test::allBoundaryLengths()) {
        const Bytes message = patternMessage(length);
        // The reference here is the single-block digest, not a published value, so this catches
        // disagreement between chunkings at every boundary length.
        const std::string oneBlock = digestHex(*hash, message, static_cast<uint32_t>(length));
        for (uint32_t blockSize : {kestrow::crypto::DefaultHashBlockSize, 7u, 100u, 4093u})
            EXPECT_EQ(digestHex(*hash, message, blockSize), oneBlock)
                << "length " << length << ", blocks of " << blockSize;
    }
}

// One instance per catalogue id, in table order and named by rowName.
INSTANTIATE_TEST_SUITE_P(AllAlgorithms, CatalogueRow, ::testing::ValuesIn(HashAlgorithmIdTable), rowName);

TEST(PreStandardSha3, IsKeccakAtEveryBoundaryLength)
{
    using Alg = kestrow::crypto::ECryptoHashAlgorithm;
    // Each pre-standard SHA-3 id is paired with the Keccak id of the same digest size, and the two
    // objects must agree at every boundary length.
    const std::pair<Alg, Alg> pairs[] = {
        {Alg::SHA3_224_Old, Alg::Keccak224},
        {Alg::SHA3_256_Old, Alg::Keccak256},
        {Alg::SHA3_384_Old, Alg::Keccak384},
        {Alg::SHA3_512_Old, Alg::Keccak512},
    };
    for (const auto &[old, keccak] : pairs) {
        const auto ours = hashFor(static_cast<int>(old));
        const auto cryptopp = hashFor(static_cast<int>(keccak));
        for (size_t length : quendal::test::allBoundaryLengths()) {
            const Bytes message = patternMessage(length);
            EXPECT_EQ(digestHex(*ours, message, kestrow::crypto::DefaultHashBlockSize),
                digestHex(*cryptopp, message, kestrow::crypto::DefaultHashBlockSize))
                << kestrow::crypto::getHashAlgorithmName(static_cast<int>(old)) << ", length " << length;
        }
    }
}

} // namespace
