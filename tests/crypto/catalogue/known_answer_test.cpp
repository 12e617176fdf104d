// Every row of the catalogue, through the hash object that getHashCalculator
// makes for it and over the stream the hash run uses: the published answers
// of known_answers.h in the run's 32,768-byte blocks and in other chunkings,
// then the boundary lengths of every block in several chunkings.

#include "crypto/cryptopp/catalogue.h"
#include "crypto/cryptopp/hash_factory.h"
#include "foundation/io/stream_bytes.h"
#include "tests/crypto/boundary_lengths.h"
#include "tests/crypto/catalogue/known_answers.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using kestrow::Result;
using kestrow::crypto::getHashCalculator;
using kestrow::crypto::HashAlgorithmIdTable;
using kestrow::crypto::IHash;
using quendal::test::Fill;
using quendal::test::KnownAnswer;
using Bytes = std::vector<uint8_t>;

Bytes fromHex(const std::string &hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

Bytes messageOf(const KnownAnswer &answer)
{
    Bytes message;
    switch (answer.fill) {
    case Fill::Text: {
        const std::string unit = answer.unit;
        for (size_t i = 0; i < answer.repeat; ++i)
            message.insert(message.end(), unit.begin(), unit.end());
        break;
    }
    case Fill::Hex: {
        const Bytes unit = fromHex(answer.unit);
        for (size_t i = 0; i < answer.repeat; ++i)
            message.insert(message.end(), unit.begin(), unit.end());
        break;
    }
    case Fill::Descending:
        for (size_t i = 0; i < answer.repeat; ++i)
            message.push_back(static_cast<uint8_t>(0xFF - i % 256));
        break;
    }
    return message;
}

// Bytes with a period of 251, a prime, so no block lines up with the pattern.
Bytes patternMessage(size_t length)
{
    Bytes message(length);
    for (size_t i = 0; i < length; ++i)
        message[i] = static_cast<uint8_t>((i % 251) * 7 + 1);
    return message;
}

std::shared_ptr<IHash> hashFor(int algorithmId)
{
    const kestrow::crypto::SHashAlgorithmRow *row = kestrow::crypto::findHashAlgorithm(algorithmId);
    return row != nullptr ? getHashCalculator(row->libraryId, algorithmId) : nullptr;
}

// The digest as HEX after one run over IStreamBytes in blocks of blockSize.
std::string digestHex(IHash &hash, const Bytes &message, uint32_t blockSize)
{
    kestrow::io::IStreamBytes stream;
    stream.setBytes(message);
    const Result result
        = hash.calculate(&stream, blockSize, kestrow::crypto::DefaultProgressPeriodMs, nullptr);
    EXPECT_TRUE(result.isOk()) << kestrow::resultToText(result);
    std::string hex;
    EXPECT_TRUE(hash.getDigestAsHex(hex).isOk());
    return hex;
}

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
        hash = hashFor(GetParam());
        ASSERT_NE(hash, nullptr);
    }
    std::shared_ptr<IHash> hash;
};

TEST_P(CatalogueRow, PublishedAnswersInEveryChunking)
{
    std::vector<const KnownAnswer *> answers;
    for (const KnownAnswer &answer : quendal::test::KnownAnswers)
        if (static_cast<int>(answer.algorithm) == GetParam())
            answers.push_back(&answer);
    ASSERT_FALSE(answers.empty()) << "no published vector for this algorithm";

    for (const KnownAnswer *answer : answers) {
        SCOPED_TRACE(answer->source);
        const Bytes message = messageOf(*answer);
        ASSERT_EQ(std::string(answer->digest).size(), static_cast<size_t>(hash->getDigestSize()) * 2)
            << "malformed vector";
        EXPECT_EQ(digestHex(*hash, message, kestrow::crypto::DefaultHashBlockSize), answer->digest);
        EXPECT_EQ(digestHex(*hash, message, 7), answer->digest) << "blocks of 7";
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
        const std::string oneBlock = digestHex(*hash, message, static_cast<uint32_t>(length));
        for (uint32_t blockSize : {kestrow::crypto::DefaultHashBlockSize, 7u, 100u, 4093u})
            EXPECT_EQ(digestHex(*hash, message, blockSize), oneBlock)
                << "length " << length << ", blocks of " << blockSize;
    }
}

INSTANTIATE_TEST_SUITE_P(AllAlgorithms, CatalogueRow, ::testing::ValuesIn(HashAlgorithmIdTable), rowName);

TEST(PreStandardSha3, IsKeccakAtEveryBoundaryLength)
{
    using Alg = kestrow::crypto::ECryptoHashAlgorithm;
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
