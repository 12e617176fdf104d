#pragma once
// The engines of library 1: a Crypto++ hash class (or our pre-standard SHA-3,
// which looks like one) behind IHashEngine. No hashing of their own, only the
// wrapping: constant ids and sizes, the digest buffer, the results.

#include <algorithm>
#include <array>
#include <cstdint>

#include "crypto/api/hash_engine.h"
#include "crypto/cryptopp/catalogue.h"
#include "crypto/cryptopp/cryptopp_hashes.h"

namespace kestrow::cryptopp::internal {

// The digest size of a hash class, known when compiling. Crypto++'s classes
// name it DIGESTSIZE; our pre-standard SHA-3 classes take theirs in the
// constructor, so their sizes are given here.
template<class Alg>
inline constexpr int DigestBytes = Alg::DIGESTSIZE;
template<>
inline constexpr int DigestBytes<CryptoPP::SHA3_224_1> = 28;
template<>
inline constexpr int DigestBytes<CryptoPP::SHA3_256_1> = 32;
template<>
inline constexpr int DigestBytes<CryptoPP::SHA3_384_1> = 48;
template<>
inline constexpr int DigestBytes<CryptoPP::SHA3_512_1> = 64;

template<class Alg, int id>
class CHashEngine : public crypto::IHashEngine
{
public:
    static constexpr crypto::ECryptoLibrary Library = crypto::ECryptoLibrary::CryptoPP;
    static constexpr int AlgorithmId = id;
    static constexpr int DigestSize = DigestBytes<Alg>;

    int getLibraryId() override { return static_cast<int>(Library); }
    int getAlgorithmId() override { return AlgorithmId; }
    int getDigestSize() override { return DigestSize; }
    // The Crypto++ this was compiled against, in its three-digit form.
    int getLibraryVersion() override { return CRYPTOPP_VERSION; }

    Result init() override
    {
        hashObject.Restart();
        digest.fill(0);
        return {};
    }

    void clear() override { }
    bool isInitialized() override { return true; }

    Result update(const uint8_t *data, int size) override
    {
        if (size > 0)
            hashObject.Update(data, static_cast<size_t>(size));
        return {};
    }

    // Final leaves the Crypto++ object ready for a new message.
    Result finalize() override
    {
        hashObject.Final(digest.data());
        return {};
    }

    Result getDigest(uint8_t *buffer, int size) override
    {
        return crypto::internal::copyDigest(digest.data(), DigestSize, buffer, size);
    }

protected:
    std::array<uint8_t, DigestSize> digest {};
    Alg hashObject;
};

} // namespace kestrow::cryptopp::internal

namespace kestrow::cryptopp {

// Crypto++'s CRC32 writes the CRC least significant byte first; the value is
// handed out the way CRC-32 is usually written, most significant byte first
// (the check value of "123456789" reads CBF43926). Adler32 needs no such
// turn: Crypto++ already writes it most significant byte first.
class CCrc32HashEngine final
    : public internal::CHashEngine<CryptoPP::CRC32, static_cast<int>(crypto::ECryptoHashAlgorithm::CRC32)>
{
public:
    Result getDigest(uint8_t *buffer, int size) override
    {
        const Result result = CHashEngine::getDigest(buffer, size);
        if (result.isOk())
            std::reverse(buffer, buffer + DigestSize);
        return result;
    }
};

} // namespace kestrow::cryptopp
