// The eleven Skein engines as engines: the initialised flag, the results,
// the digest buffer. Their digests are checked against the published Skein
// 1.3 answers in tests/crypto/catalogue.

#include "crypto/skein/skein_engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kestrow::EResultCode;
using kestrow::Result;
using Bytes = std::vector<uint8_t>;

const Result Ok {};
// The result update and finalize must give until init has been called.
const Result NotInitialized {EResultCode::EngineNotInitialized};

template<class Engine>
Bytes storedDigest(Engine &engine)
{
    // Filled with 0xEE so that any byte getDigest leaves unwritten would show.
    Bytes digest(static_cast<size_t>(engine.getDigestSize()), 0xEE);
    EXPECT_EQ(engine.getDigest(digest.data(), static_cast<int>(digest.size())), Ok);
    return digest;
}

template<class Engine>
Bytes emptyMessageDigest()
{
    // A fresh engine fed a null pointer with size zero gives the empty-message digest, the
    // reference for runs that must have absorbed nothing.
    Engine engine;
    EXPECT_EQ(engine.init(), Ok);
    EXPECT_EQ(engine.update(nullptr, 0), Ok);
    EXPECT_EQ(engine.finalize(), Ok);
    return storedDigest(engine);
}

template<class Engine>
class SkeinEngine : public ::testing::Test
{
};
using namespace kestrow::skein;
using Engines = ::testing::Types<Skein256_224HashEngine, Skein256_256HashEngine, Skein512_224HashEngine,
    Skein512_256HashEngine, Skein512_384HashEngine, Skein512_512HashEngine, Skein1024_224HashEngine,
    Skein1024_256HashEngine, Skein1024_384HashEngine, Skein1024_512HashEngine, Skein1024_1024HashEngine>;
TYPED_TEST_SUITE(SkeinEngine, Engines);

TYPED_TEST(SkeinEngine, RefusesToAbsorbOrFinishBeforeInit)
{
    TypeParam engine;
    const uint8_t byte = 0xFF;
    EXPECT_EQ(engine.getLibraryId(), 300);
    EXPECT_EQ(engine.getLibraryVersion(), 1);
    // Unlike the Crypto++ engines, a new Skein engine is not initialised: update and finalize are
    // refused, and the stored digest reads as all zeros.
    EXPECT_FALSE(engine.isInitialized());
    EXPECT_EQ(engine.update(&byte, 1), NotInitialized);
    EXPECT_EQ(engine.finalize(), NotInitialized);
    EXPECT_EQ(storedDigest(engine), Bytes(static_cast<size_t>(engine.getDigestSize()), 0));
}

TYPED_TEST(SkeinEngine, ClearEndsTheRunUntilTheNextInit)
{
    TypeParam engine;
    const uint8_t byte = 0xFF;
    ASSERT_EQ(engine.init(), Ok);
    EXPECT_TRUE(engine.isInitialized());
    engine.clear();
    // clear ends the run; only another init lets update succeed again.
    EXPECT_FALSE(engine.isInitialized());
    EXPECT_EQ(engine.update(&byte, 1), NotInitialized);
    EXPECT_EQ(engine.finalize(), NotInitialized);
    ASSERT_EQ(engine.init(), Ok);
    EXPECT_EQ(engine.update(&byte, 1), Ok);
}

TYPED_TEST(SkeinEngine, NegativeSizeAbsorbsNothing)
{
    TypeParam engine;
    const uint8_t junk[3] = {1, 2, 3};
    ASSERT_EQ(engine.init(), Ok);
    // A negative size is accepted but absorbs nothing, so the result equals the empty-message
    // digest.
    EXPECT_EQ(engine.update(junk, -3), Ok);
    EXPECT_EQ(engine.finalize(), Ok);
    EXPECT_TRUE(engine.isInitialized()); // finalize leaves it initialised
    EXPECT_EQ(storedDigest(engine), emptyMessageDigest<TypeParam>());
}

TYPED_TEST(SkeinEngine, InitInTheMiddleDiscardsTheMessageAndTheDigest)
{
    TypeParam engine;
    const Bytes junk(200, 0x5A);
    ASSERT_EQ(engine.init(), Ok);
    ASSERT_EQ(engine.update(junk.data(), static_cast<int>(junk.size())), Ok);
    ASSERT_EQ(engine.finalize(), Ok);
    // A finished run has a stored digest that is not all zeros, so the zeros checked after the
    // next init show that init cleared it.
    ASSERT_NE(storedDigest(engine), Bytes(static_cast<size_t>(engine.getDigestSize()), 0));

    ASSERT_EQ(engine.init(), Ok);
    EXPECT_EQ(storedDigest(engine), Bytes(static_cast<size_t>(engine.getDigestSize()), 0));
    ASSERT_EQ(engine.update(junk.data(), 77), Ok);
    // A second init drops the 77 absorbed bytes, so finalize yields the empty-message digest.
    ASSERT_EQ(engine.init(), Ok);
    ASSERT_EQ(engine.finalize(), Ok);
    EXPECT_EQ(storedDigest(engine), emptyMessageDigest<TypeParam>());
}

TYPED_TEST(SkeinEngine, GetDigestChecksNullThenSizeAndWritesOnlyTheDigest)
{
    TypeParam engine;
    const int size = engine.getDigestSize();
    Bytes buffer(static_cast<size_t>(size) + 2, 0xEE);
    // Null is reported before size, even with size 0.
    EXPECT_EQ(engine.getDigest(nullptr, size), Result(EResultCode::NullPointer));
    EXPECT_EQ(engine.getDigest(nullptr, 0), Result(EResultCode::NullPointer));
    EXPECT_EQ(engine.getDigest(buffer.data(), size - 1), Result(EResultCode::BufferTooSmall));

    ASSERT_EQ(engine.init(), Ok);
    ASSERT_EQ(engine.finalize(), Ok);
    EXPECT_EQ(engine.getDigest(buffer.data(), static_cast<int>(buffer.size())), Ok);
    Bytes expected = emptyMessageDigest<TypeParam>();
    // The buffer is two bytes longer than the digest; those two bytes must keep 0xEE.
    expected.resize(buffer.size(), 0xEE);
    EXPECT_EQ(buffer, expected);
}

} // namespace
