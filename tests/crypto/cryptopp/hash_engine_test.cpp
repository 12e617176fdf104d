// The engines on Crypto++ as engines: results, the digest buffer, restarts,
// and the byte order CRC32 and Adler32 hand out. Their digests for every
// algorithm are checked against the published vectors of
// tests/crypto/known_answers.h in tests/crypto/catalogue.

#include "crypto/cryptopp/hash_engine.h"
#include "tests/crypto/known_answers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kestrow::EResultCode;
using kestrow::Result;
using Bytes = quendal::test::Bytes;
using quendal::test::Alg;
using quendal::test::answer;
using quendal::test::fromHex;
using quendal::test::KnownAnswer;
using quendal::test::messageOf;
namespace internal = kestrow::cryptopp::internal;

// A default-constructed Result; every call that must succeed is compared with it, so these tests
// hold only while success is reported as the default value.
const Result Ok {};

// Copies the characters of text one byte each, without a terminating zero, so "abc" gives three
// bytes.
Bytes bytesOf(const std::string &text)
{
    return Bytes(text.begin(), text.end());
}

// Runs one whole cycle of init, update and finalize, then reads exactly getDigestSize bytes. Each
// step is checked with EXPECT rather than ASSERT, so a failing step still returns whatever digest
// the engine holds. The size is passed as int, the type update and getDigest take.
template<class Engine>
Bytes digestOf(Engine &engine, const Bytes &message)
{
    EXPECT_EQ(engine.init(), Ok);
    EXPECT_EQ(engine.update(message.data(), static_cast<int>(message.size())), Ok);
    EXPECT_EQ(engine.finalize(), Ok);
    Bytes digest(static_cast<size_t>(engine.getDigestSize()));
    EXPECT_EQ(engine.getDigest(digest.data(), static_cast<int>(digest.size())), Ok);
    return digest;
}

// Empty typed fixture; every TYPED_TEST below runs once for each engine in Engines.
template<class Engine>
class CryptoppEngine : public ::testing::Test
{
};
using Engines = ::testing::Types<internal::CHashEngine<CryptoPP::SHA1, 1>,
    internal::CHashEngine<CryptoPP::SHA3_256_1, 21>, internal::CHashEngine<CryptoPP::Weak1::MD5, 303>,
    internal::CHashEngine<CryptoPP::Adler32, 400>, kestrow::cryptopp::CCrc32HashEngine>;
TYPED_TEST_SUITE(CryptoppEngine, Engines);

// These engines report themselves initialised from construction on, and still do after clear, so
// the tests never need init before asking.
TYPED_TEST(CryptoppEngine, ConstantsAndAnAlwaysReadyState)
{
    TypeParam engine;
    EXPECT_EQ(engine.getLibraryId(), 1);
    EXPECT_EQ(engine.getLibraryVersion(), CRYPTOPP_VERSION);
    EXPECT_TRUE(engine.isInitialized());
    EXPECT_EQ(engine.getDigestSize(), TypeParam::DigestSize);
    engine.clear();
    EXPECT_TRUE(engine.isInitialized());
}

TYPED_TEST(CryptoppEngine, NegativeOrZeroSizeAbsorbsNothing)
{
    TypeParam reference;
    const Bytes empty = digestOf(reference, {});

    TypeParam engine;
    const uint8_t junk[4] = {1, 2, 3, 4};
    ASSERT_EQ(engine.init(), Ok);
    // A negative size and a null pointer with size zero must both succeed and add nothing, so the
    // result must equal the empty-message digest of the reference engine.
    EXPECT_EQ(engine.update(junk, -4), Ok);
    EXPECT_EQ(engine.update(nullptr, 0), Ok);
    EXPECT_EQ(engine.finalize(), Ok);
    Bytes digest(static_cast<size_t>(engine.getDigestSize()));
    ASSERT_EQ(engine.getDigest(digest.data(), static_cast<int>(digest.size())), Ok);
    EXPECT_EQ(digest, empty);
}

TYPED_TEST(CryptoppEngine, GetDigestChecksNullThenSize)
{
    TypeParam engine;
    const int size = engine.getDigestSize();
    Bytes buffer(static_cast<size_t>(size) + 3, 0xEE);

    // Null is reported before size: nullptr with size 0, which is also too small, still gives
    // NullPointer.
    EXPECT_EQ(engine.getDigest(nullptr, size), Result(EResultCode::NullPointer));
    EXPECT_EQ(engine.getDigest(nullptr, 0), Result(EResultCode::NullPointer));
    // One byte short of the digest size is refused.
    EXPECT_EQ(engine.getDigest(buffer.data(), size - 1), Result(EResultCode::BufferTooSmall));

    // Before any finalize: zero bytes, and nothing behind them is touched.
    EXPECT_EQ(engine.getDigest(buffer.data(), static_cast<int>(buffer.size())), Ok);
    // The first size bytes must be zero and the three spare bytes keep 0xEE, so getDigest writes
    // only getDigestSize bytes into a larger buffer.
    Bytes expected(static_cast<size_t>(size), 0);
    expected.resize(buffer.size(), 0xEE);
    EXPECT_EQ(buffer, expected);
}

TYPED_TEST(CryptoppEngine, InitDiscardsAndEveryRunStartsAfresh)
{
    const Bytes message = bytesOf("message digest");
    TypeParam reference;
    const Bytes expected = digestOf(reference, message);

    TypeParam engine;
    const Bytes junk = bytesOf("absorbed, then discarded by init");
    ASSERT_EQ(engine.init(), Ok);
    ASSERT_EQ(engine.update(junk.data(), static_cast<int>(junk.size())), Ok);
    // The first run shows init discards the junk; the second shows a finalised engine can be run
    // again on the same object and gives the same digest.
    EXPECT_EQ(digestOf(engine, message), expected);
    EXPECT_EQ(digestOf(engine, message), expected);

    // init also zeroes the digest of the previous run.
    ASSERT_EQ(engine.init(), Ok);
    // Filled with 0xEE so that zero bytes can only come from getDigest.
    Bytes digest(static_cast<size_t>(engine.getDigestSize()), 0xEE);
    ASSERT_EQ(engine.getDigest(digest.data(), static_cast<int>(digest.size())), Ok);
    EXPECT_EQ(digest, Bytes(digest.size(), 0));
}

// The published checks are written most significant byte first; the engine
// must hand the bytes out in that order, whatever order Crypto++ keeps.
TEST(Crc32Engine, HandsOutTheValueMostSignificantByteFirst)
{
    // One engine is reused for all three rows, relying on the init in digestOf to restart it
    // between them.
    kestrow::cryptopp::CCrc32HashEngine engine;
    for (const char *source : {"CRCcat check", "zlib empty", "zlib hello"}) {
        const KnownAnswer &row = answer(Alg::CRC32, source);
        // Streaming the source into the failure message names the row that failed.
        EXPECT_EQ(digestOf(engine, messageOf(row)), fromHex(row.digest)) << source;
    }
}

TEST(Adler32Engine, CryptoppAlreadyWritesMostSignificantByteFirst)
{
    // The same check as for CRC32, on the plain template instance; matching the published rows
    // here means the order Crypto++ writes is already the published one.
    internal::CHashEngine<CryptoPP::Adler32, 400> engine;
    for (const char *source : {"RFC1950 empty", "zlib a", "Wikipedia"}) {
        const KnownAnswer &row = answer(Alg::Adler32, source);
        EXPECT_EQ(digestOf(engine, messageOf(row)), fromHex(row.digest)) << source;
    }
}

} // namespace
