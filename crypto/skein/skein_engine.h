#pragma once
// The eleven engines of library 300: the Skein 1.3 functions behind
// IHashEngine. Unlike the Crypto++ engines they keep an initialised flag,
// refuse to absorb or finish before a successful init, and turn a non-zero
// status of the Skein functions into a result of category 54.

#include <array>
#include <cstddef>
#include <cstdint>

#include "crypto/api/hash_engine.h"
#include "crypto/cryptopp/catalogue.h"
#include "crypto/skein/skein.h"

namespace kestrow::skein {
namespace internal {

// What all Skein engines share; the base of every engine of one digest size.
template<int digestBytes>
class SkeinHashEngine : public crypto::IHashEngine
{
public:
    static constexpr crypto::ECryptoLibrary Library = crypto::ECryptoLibrary::Skein;
    static constexpr int DigestSize = digestBytes;

    int getLibraryId() override { return static_cast<int>(Library); }
    int getDigestSize() override { return DigestSize; }
    int getLibraryVersion() override { return 1; }
    void clear() override { initialized = false; }
    bool isInitialized() override { return initialized; }

    // Answers whether initialised or not: zero bytes until the first
    // successful finalize after the last init.
    Result getDigest(uint8_t *buffer, int size) override
    {
        return crypto::internal::copyDigest(digest.data(), DigestSize, buffer, size);
    }

protected:
    std::array<uint8_t, digestBytes> digest {};
    bool initialized = false;
};

// The Init, Update and Final of one state size.
template<class StateRecord, int (*Init)(StateRecord *, std::size_t),
    int (*Update)(StateRecord *, const std::uint8_t *, std::size_t),
    int (*Final)(StateRecord *, std::uint8_t *)>
struct SkeinFunctions
{
    using State = StateRecord;
    static int init(State *state, std::size_t bits) { return Init(state, bits); }
    static int update(State *state, const std::uint8_t *data, std::size_t size)
    {
        return Update(state, data, size);
    }
    static int finish(State *state, std::uint8_t *out) { return Final(state, out); }
};

// One state size and output length; outputBits is always 8 x the digest size.
// The catalogue checks id against its row when it compiles.
template<class Functions, int outputBits, int id>
class SkeinEngine final : public SkeinHashEngine<outputBits / 8>
{
    static_assert(outputBits % 8 == 0, "the digest is whole bytes");
    using Base = SkeinHashEngine<outputBits / 8>;

public:
    static constexpr int AlgorithmId = id;

    int getAlgorithmId() override { return AlgorithmId; }

    // Starts a new message; a failed init leaves the flag as it was.
    Result init() override
    {
        this->digest.fill(0);
        const int status = Functions::init(&state, outputBits);
        if (status != 0)
            return Result(ResultCode(EResultCategory::Skein, status), EResultCode::HashInit);
        this->initialized = true;
        return {};
    }

    Result update(const uint8_t *data, int size) override
    {
        if (!this->initialized)
            return Result(EResultCode::EngineNotInitialized);
        const int status = Functions::update(&state, data, size > 0 ? static_cast<std::size_t>(size) : 0);
        if (status != 0)
            return Result(ResultCode(EResultCategory::Skein, status), EResultCode::HashCalculation);
        return {};
    }

    // The output goes through a temporary, so that a failure leaves the
    // digest as it was.
    Result finalize() override
    {
        if (!this->initialized)
            return Result(EResultCode::EngineNotInitialized);
        std::array<uint8_t, Base::DigestSize> out {};
        const int status = Functions::finish(&state, out.data());
        if (status != 0)
            return Result(ResultCode(EResultCategory::Skein, status), EResultCode::HashFinal);
        this->digest = out;
        return {};
    }

private:
    // Set up by init; nothing reads it before.
    typename Functions::State state;
};

} // namespace internal

using Skein256Functions
    = internal::SkeinFunctions<Skein256State, skein256Init, skein256Update, skein256Final>;
using Skein512Functions
    = internal::SkeinFunctions<Skein512State, skein512Init, skein512Update, skein512Final>;
using Skein1024Functions
    = internal::SkeinFunctions<Skein1024State, skein1024Init, skein1024Update, skein1024Final>;

using Skein256_224HashEngine = internal::SkeinEngine<Skein256Functions, 224, 100>;
using Skein256_256HashEngine = internal::SkeinEngine<Skein256Functions, 256, 101>;
using Skein512_224HashEngine = internal::SkeinEngine<Skein512Functions, 224, 102>;
using Skein512_256HashEngine = internal::SkeinEngine<Skein512Functions, 256, 103>;
using Skein512_384HashEngine = internal::SkeinEngine<Skein512Functions, 384, 104>;
using Skein512_512HashEngine = internal::SkeinEngine<Skein512Functions, 512, 105>;
using Skein1024_224HashEngine = internal::SkeinEngine<Skein1024Functions, 224, 106>;
using Skein1024_256HashEngine = internal::SkeinEngine<Skein1024Functions, 256, 107>;
using Skein1024_384HashEngine = internal::SkeinEngine<Skein1024Functions, 384, 108>;
using Skein1024_512HashEngine = internal::SkeinEngine<Skein1024Functions, 512, 109>;
using Skein1024_1024HashEngine = internal::SkeinEngine<Skein1024Functions, 1024, 110>;

} // namespace kestrow::skein
