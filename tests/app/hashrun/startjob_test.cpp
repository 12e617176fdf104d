/*
 * Checks prepareStartJob, which checks the algorithm id, asks a supplied creator for the hash
 * object and decodes the shared text in the chosen format. It returns either an error message or a
 * ready job with its byte count. The Creator helper records every creator call, so each refusal
 * can be tied to the check that made it: the id checks run before the creator, and decoding runs
 * after it. Accepted jobs must carry the caller's own text pointer and a fresh, unstopped state.
 */
#include "app/hashrun/startjob.h"

#include "crypto/cryptopp/hash_factory.h"

#include <gtest/gtest.h>

#include <vector>

using namespace thisapp;

namespace {

constexpr EInputFormat Text = EInputFormat::Text;
constexpr EInputFormat Hex = EInputFormat::Hex;
constexpr EInputFormat Base64 = EInputFormat::Base64;
constexpr SHashAlgId Sha256
    = makeHashAlgId(kestrow::crypto::ECryptoLibrary::CryptoPP, kestrow::crypto::ECryptoHashAlgorithm::SHA256);

// Each call makes a new shared string, so pointer equality later proves the job kept this very
// object.
std::shared_ptr<const std::string> shared(const std::string &text)
{
    return std::make_shared<const std::string>(text);
}

// Creates the real hash object, or none; records the pairs it was asked for.
struct Creator
{
    bool fails = false;
    std::vector<SHashAlgId> asked;

    // The lambda captures this, so the Creator must outlive the returned function. Each loop
    // iteration keeps both in the same scope.
    HashCreator function()
    {
        return [this](const SHashAlgId &algorithm) -> std::shared_ptr<kestrow::crypto::IHash> {
            asked.push_back(algorithm);
            if (fails)
                return nullptr;
            return kestrow::crypto::getHashCalculator(algorithm.libraryId, algorithm.algorithmId);
        };
    }
};

} // namespace

TEST(StartJob, RefusalsComeInTheOrderOfTheChecks)
{
    // Several rows combine faults on purpose: library 0 is refused first even with bad HEX and a
    // failing creator, and an algorithm id of 0 is refused next. The creator is asked only once
    // both ids pass, and the text is decoded only after a hash object exists.
    struct Row
    {
        SHashAlgId algorithm;
        EInputFormat format;
        std::string text;
        bool creatorFails;
        QString error;
        bool creatorAsked;
    } const rows[] = {
        {{0, 11}, Hex, "zz", true, "Cryptographic engine is not defined.", false},
        {{0, 0}, Text, "abc", false, "Cryptographic engine is not defined.", false},
        {{1, 0}, Hex, "zz", true, "Hash algorithm is not defined.", false},
        {Sha256, Hex, "zz", true, "Failed to prepare hash engine.", true},
        {{1, 99999}, Text, "abc", false, "Failed to prepare hash engine.", true},
        {Sha256, Hex, "616", false, "Invalid HEX text!", true},
        {Sha256, Hex, "6x", false, "Invalid HEX text!", true},
        {Sha256, Base64, "QQ=A", false, "Invalid Base64 text!", true},
        {Sha256, Base64, "YW Jj", false, "Invalid Base64 text!", true},
    };
    // {1, 99999} passes both id checks and reaches the real factory, yet still gets the prepare
    // error. The failing creator rows, by contrast, get it without consulting the factory.
    for (const Row &row : rows) {
        Creator creator;
        creator.fails = row.creatorFails;
        const SStartJob start
            = prepareStartJob(row.algorithm, row.format, shared(row.text), creator.function());
        EXPECT_EQ(start.error, row.error) << row.text;
        EXPECT_EQ(creator.asked.size(), row.creatorAsked ? 1u : 0u) << row.text;
    }
}

TEST(StartJob, AcceptedJobSharesTheTextAndCountsItsBytes)
{
    struct Row
    {
        EInputFormat format;
        std::string text;
        uint64_t totalBytes;
    } const rows[] = {
        {Text, "abc", 3},
        {Text, "", 0},
        {Text, "a\xC2\xA0", 3},
        {Hex, "61 62\n63", 3},
        {Hex, "", 0},
        {Base64, "YWJjZA==", 4},
        {Base64, "YWJj", 3},
    };
    // HEX may hold spaces and line breaks between digit pairs, so "61 62\n63" gives 3 bytes. Text
    // is counted in its stored bytes, so the two-byte sequence after "a" makes 3.
    for (const Row &row : rows) {
        Creator creator;
        const std::shared_ptr<const std::string> text = shared(row.text);
        const SStartJob start = prepareStartJob(Sha256, row.format, text, creator.function());
        EXPECT_TRUE(start.error.isEmpty()) << row.text << ": " << start.error.toStdString();
        EXPECT_EQ(start.totalBytes, row.totalBytes) << row.text;
        // EXPECT_EQ on shared_ptr compares addresses, so this fails if the job holds an equal
        // copy.
        EXPECT_EQ(start.job.text, text) << "the text is shared, not copied";
        EXPECT_EQ(start.job.inputFormat, static_cast<int>(row.format));
        EXPECT_EQ(start.job.algorithm.libraryId, Sha256.libraryId);
        EXPECT_EQ(start.job.algorithm.algorithmId, Sha256.algorithmId);
        EXPECT_TRUE(start.job.result.isOk());
        EXPECT_FALSE(start.job.stopped);
        EXPECT_EQ(start.job.progressPercent, 0.0f);
        ASSERT_EQ(creator.asked.size(), 1u);
        EXPECT_EQ(creator.asked[0].algorithmId, Sha256.algorithmId);
    }
}
