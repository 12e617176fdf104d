// The catalogue's names, sizes and ids, the two factories, and
// getHashCalculator with what it logs when it cannot give a hash object.

#include "crypto/cryptopp/catalogue.h"
#include "crypto/cryptopp/hash_factory.h"
#include "foundation/logger/logger.h"
#include "tests/support/log_recorder.h"
#include "tests/support/sanitizers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>
#include <vector>

// Lets a test make the next allocation of the process fail. Not under a
// sanitizer: its runtime brings its own global operator new and must see
// every allocation.
namespace {
// Armed by a test and cleared by the first operator new that sees it set, so one arming fails one
// allocation; being atomic, it can be read and cleared from whichever thread allocates.
std::atomic<bool> failNextAllocation {false};
}

#if !QUENDAL_UNDER_SANITIZER
// Replaces the throwing global operator new of the whole test binary with one built on malloc, so
// an armed failure reaches code under test as a real bad_alloc.
void *operator new(std::size_t size)
{
    // exchange reads and clears the flag in one step, so of several allocations racing after an
    // arming only one throws and the rest go through.
    if (failNextAllocation.exchange(false))
        throw std::bad_alloc();
    // A zero-byte request asks malloc for one byte, because malloc(0) may return null, which here
    // would be taken for exhaustion and throw.
    if (void *p = std::malloc(size != 0 ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Memory from the malloc-based operator new above must go back through free, so both delete forms
// are replaced to match it.
void operator delete(void *p) noexcept
{
    std::free(p);
}
// The sized form ignores the size, since free needs none.
void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}
#endif

namespace {

using kestrow::EResultCode;
using kestrow::Result;
using namespace kestrow::crypto;

// Every algorithm the program offers: id, library, display name, digest bytes.
struct Expected
{
    int id;
    // 1 or 300 in the rows below; the value passed to getHashCalculator and expected back from
    // getLibraryId.
    int library;
    const char *name;
    // Digest size in bytes, as both getHashDigestSize and the hash object's getDigestSize must
    // report it.
    int bytes;
};

// Rows follow HashAlgorithmIdTable order, because the first test compares the two tables by index,
// so a new algorithm needs its row at the same position. Library 1 rows are served by the Crypto++
// factory and library 300 rows by the Skein factory, as the factory test below shows.
const Expected Catalogue[] = {
    {1, 1, "SHA1", 20},
    {10, 1, "SHA-224", 28},
    {11, 1, "SHA-256", 32},
    {12, 1, "SHA-384", 48},
    {13, 1, "SHA-512", 64},
    {20, 1, "SHA3-224-Old", 28},
    {21, 1, "SHA3-256-Old", 32},
    {22, 1, "SHA3-384-Old", 48},
    {23, 1, "SHA3-512-Old", 64},
    {30, 1, "Tiger-192", 24},
    {40, 1, "Whirlpool", 64},
    {50, 1, "RIPEMD-128", 16},
    {51, 1, "RIPEMD-160", 20},
    {52, 1, "RIPEMD-256", 32},
    {53, 1, "RIPEMD-320", 40},
    {60, 1, "SM3", 32},
    {65, 1, "Keccak-224", 28},
    {66, 1, "Keccak-256", 32},
    {67, 1, "Keccak-384", 48},
    {68, 1, "Keccak-512", 64},
    {70, 1, "SHA3-224", 28},
    {71, 1, "SHA3-256", 32},
    {72, 1, "SHA3-384", 48},
    {73, 1, "SHA3-512", 64},
    {100, 300, "Skein256-224", 28},
    {101, 300, "Skein256-256", 32},
    {102, 300, "Skein512-224", 28},
    {103, 300, "Skein512-256", 32},
    {104, 300, "Skein512-384", 48},
    {105, 300, "Skein512-512", 64},
    {106, 300, "Skein1024-224", 28},
    {107, 300, "Skein1024-256", 32},
    {108, 300, "Skein1024-384", 48},
    {109, 300, "Skein1024-512", 64},
    {110, 300, "Skein1024-1024", 128},
    {300, 1, "MD2", 16},
    {301, 1, "MD4", 16},
    {303, 1, "MD5", 16},
    {304, 1, "Panama", 32},
    {400, 1, "Adler32", 4},
    {401, 1, "CRC32", 4},
};

TEST(Catalogue, EveryRowHasItsNameSizeAndEngine)
{
    // The counts must match before the loop, and ASSERT stops the test otherwise, so the indexed
    // reads never pass the end of either table.
    ASSERT_EQ(std::size(Catalogue), HashAlgorithmIdTable.size());
    for (size_t i = 0; i < std::size(Catalogue); ++i) {
        const Expected &row = Catalogue[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(HashAlgorithmIdTable[i], row.id);
        EXPECT_EQ(getHashAlgorithmName(row.id), row.name);
        EXPECT_EQ(getHashDigestSize(row.id), row.bytes);
        EXPECT_TRUE(isHashAlgorithmIdValid(row.id));
        // For a valid id checkHashAlgorithmId gives back the id itself; the next test shows it
        // gives 0 for anything else.
        EXPECT_EQ(checkHashAlgorithmId(row.id), row.id);

        // The object must be non-null and report back exactly the library, id and digest size the
        // row lists.
        const std::shared_ptr<IHash> hash = getHashCalculator(row.library, row.id);
        ASSERT_NE(hash, nullptr);
        EXPECT_EQ(hash->getLibraryId(), row.library);
        EXPECT_EQ(hash->getAlgorithmId(), row.id);
        EXPECT_EQ(hash->getDigestSize(), row.bytes);
    }
}

TEST(Catalogue, ValuesThatAreNotAlgorithmIdsHaveNoNameAndNoSize)
{
    // Values just beside real ids: 2 after SHA1's 1, 99 before the first Skein id, 111 after the
    // last one, 302 in the gap between MD4 and MD5, 402 after CRC32, plus 0, a negative and a far
    // value.
    for (int value : {0, -1, 2, 302, 111, 99, 402, 1000}) {
        EXPECT_EQ(getHashAlgorithmName(value), "") << value;
        EXPECT_EQ(getHashDigestSize(value), 0) << value;
        EXPECT_FALSE(isHashAlgorithmIdValid(value)) << value;
        EXPECT_EQ(checkHashAlgorithmId(value), 0) << value;
    }
}

TEST(Catalogue, LibraryIdTable)
{
    // Six library ids, more than the two that the catalogue rows use; 10 and 20 appear below as
    // libraries that getHashCalculator cannot serve.
    EXPECT_EQ(std::vector<int>(std::begin(CryptoLibraryIdTable), std::end(CryptoLibraryIdTable)),
        (std::vector<int> {1, 10, 20, 100, 200, 300}));
}

// ---------------------------------------------------------------------------
// The factories

TEST(HashFactory, EachServesOnlyItsOwnLibraryAndIds)
{
    kestrow::cryptopp::CHashFactory cryptopp;
    kestrow::skein::CHashFactory skein;
    // Non-null sentinel that is never dereferenced; after each refusal the out-parameter must
    // still hold it, which shows that a refused call writes nothing.
    IHash *const untouched = reinterpret_cast<IHash *>(0x1);
    const Result notSupported(EResultCode::NotSupported);
    const struct
    {
        IHashFactoryBase *factory;
        int library;
        int algorithm;
        Result expected;
    } refusals[] = {
        {&cryptopp, 300, 11, notSupported},
        {&cryptopp, 0, 11, notSupported},
        {&cryptopp, 1, 0, notSupported},
        {&cryptopp, 1, 100, notSupported}, // a Skein id
        {&cryptopp, 1, 302, notSupported},
        {&skein, 1, 110, notSupported},
        {&skein, 300, 11, notSupported}, // a Crypto++ id
        {&skein, 300, 300, notSupported}, // MD2's id is the Skein library's number
        {&skein, 300, 111, notSupported},
    };
    for (const auto &r : refusals) {
        // Reset on every round, so a case that wrote the pointer cannot go unnoticed because an
        // earlier case already changed it.
        IHash *hash = untouched;
        EXPECT_EQ(r.factory->createHash(r.library, r.algorithm, &hash), r.expected)
            << r.library << "/" << r.algorithm;
        EXPECT_EQ(hash, untouched);
    }

    // With a null out-parameter even a pair the factory serves fails, and with InvalidArgument
    // instead of NotSupported.
    EXPECT_EQ(cryptopp.createHash(1, 11, nullptr), Result(EResultCode::InvalidArgument));
    EXPECT_EQ(skein.createHash(300, 110, nullptr), Result(EResultCode::InvalidArgument));

    IHash *hash = nullptr;
    // On success the factory hands out a raw pointer that the caller owns, hence the delete below.
    ASSERT_TRUE(skein.createHash(300, 110, &hash).isOk());
    EXPECT_EQ(hash->getAlgorithmId(), 110);
    delete hash;
}

// ---------------------------------------------------------------------------
// getHashCalculator and its log records

using CapturingAppender = quendal::test::LogRecorder;

// Attaches a recording appender to the char LogSender singleton for each test and lets error
// records through; TearDown must undo this, since the appender is a member of this fixture and
// goes away with it.
class GetHashCalculator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sender = kestrow::logger::LogSender<char>::instance();
        ASSERT_TRUE(sender->appenders.add(&appender).isOk());
        // Error level lets the getHashCalculator failure records through;
        // LogsNothingWhenErrorsAreNotLogged changes it to fatal to show they are then filtered.
        sender->setMaxLevel(kestrow::logger::LogLevelError);
    }
    void TearDown() override
    {
        // Logging is switched off and every appender removed, so later tests start with nothing
        // registered.
        sender->setMaxLevel(kestrow::logger::LogLevelOff);
        sender->appenders.clear();
    }

    kestrow::logger::LogSender<char> *sender = nullptr;
    CapturingAppender appender;
};

TEST_F(GetHashCalculator, GivesDistinctObjectsForServedPairsAndLogsNothing)
{
    const auto sha256 = getHashCalculator(1, 11);
    const auto again = getHashCalculator(1, 11);
    const auto skein = getHashCalculator(300, 110);
    ASSERT_NE(sha256, nullptr);
    ASSERT_NE(skein, nullptr);
    // Two calls for one pair give two distinct objects, so no two callers share hash state.
    EXPECT_NE(sha256, again);
    EXPECT_EQ(sha256->getDigestSize(), 32);
    EXPECT_EQ(skein->getLibraryId(), 300);
    // Pair 300/110 is Skein1024-1024, the largest digest of the catalogue at 128 bytes.
    EXPECT_EQ(skein->getDigestSize(), 128);
    EXPECT_TRUE(appender.takeRecords().empty());
}

// Two kinds of failure: a library that reaches a factory which refuses the id logs "Failed to load
// cryptographic engine" with the engine's tag, cpp for 1 and sk for 300; any other library logs
// "Undefined library type" followed by the number.
TEST_F(GetHashCalculator, UnservedPairsGiveNothingAndAnErrorRecord)
{
    const struct
    {
        int library;
        int algorithm;
        const char *record;
    } cases[] = {
        {1, 100, "2 [getHashCalculator] Failed to load cryptographic engine (cpp). Error: 5/70"},
        {1, 0, "2 [getHashCalculator] Failed to load cryptographic engine (cpp). Error: 5/70"},
        {300, 11, "2 [getHashCalculator] Failed to load cryptographic engine (sk). Error: 5/70"},
        {300, 300, "2 [getHashCalculator] Failed to load cryptographic engine (sk). Error: 5/70"},
        // Library 10 passes the library table, but nothing serves it.
        {10, 11, "2 [getHashCalculator] Undefined library type: 10"},
        {0, 11, "2 [getHashCalculator] Undefined library type: 0"},
        {-3, 11, "2 [getHashCalculator] Undefined library type: -3"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(getHashCalculator(c.library, c.algorithm), nullptr) << c.library << "/" << c.algorithm;
        // takeRecords drains the recorder, so each case sees exactly the one record that its own
        // call wrote.
        EXPECT_EQ(appender.takeRecords(), std::vector<std::string> {c.record});
    }
}

TEST_F(GetHashCalculator, LogsNothingWhenErrorsAreNotLogged)
{
    // With only fatal records passing, neither failure kind, a refused id or the unserved library
    // 20, may leave a record.
    sender->setMaxLevel(kestrow::logger::LogLevelFatal);
    EXPECT_EQ(getHashCalculator(1, 100), nullptr);
    EXPECT_EQ(getHashCalculator(20, 11), nullptr);
    EXPECT_TRUE(appender.takeRecords().empty());
}

TEST_F(GetHashCalculator, FailedAllocationGivesNothingAndAnErrorRecord)
{
    // Under a sanitizer the replacement operator new is compiled out, so arming the flag would
    // have no effect.
    if (QUENDAL_UNDER_SANITIZER)
        GTEST_SKIP() << "replaces the global operator new, which the sanitizer runtime defines itself";
    // The first allocation after arming throws bad_alloc inside getHashCalculator; it must come
    // back as nullptr plus an error record, never as an exception.
    failNextAllocation = true;
    std::shared_ptr<IHash> hash;
    EXPECT_NO_THROW(hash = getHashCalculator(1, 11));
    EXPECT_EQ(hash, nullptr);
    EXPECT_EQ(appender.takeRecords(),
        std::vector<std::string> {
            "2 [getHashCalculator] Failed to load cryptographic engine (cpp). Error: 53/6"});

    failNextAllocation = true;
    EXPECT_NO_THROW(hash = getHashCalculator(300, 105));
    EXPECT_EQ(hash, nullptr);
    EXPECT_EQ(appender.takeRecords(),
        std::vector<std::string> {
            "2 [getHashCalculator] Failed to load cryptographic engine (sk). Error: 53/6"});

    // The next call is served again.
    EXPECT_NE(getHashCalculator(300, 105), nullptr);
}

} // namespace
