#pragma once
// The key of one hash algorithm: the engine library and the algorithm in it.

#include "crypto/cryptopp/catalogue.h"

namespace thisapp {

struct SHashAlgId
{
    int libraryId = 0;
    int algorithmId = 0;

    constexpr bool operator==(const SHashAlgId &other) const
    {
        return libraryId == other.libraryId && algorithmId == other.algorithmId;
    }
    constexpr bool operator!=(const SHashAlgId &other) const { return !(*this == other); }
};

// The key of a catalogue algorithm by its names.
constexpr SHashAlgId makeHashAlgId(
    kestrow::crypto::ECryptoLibrary library, kestrow::crypto::ECryptoHashAlgorithm algorithm)
{
    return {static_cast<int>(library), static_cast<int>(algorithm)};
}

inline constexpr SHashAlgId DefaultHashAlgorithm
    = makeHashAlgId(kestrow::crypto::ECryptoLibrary::CryptoPP, kestrow::crypto::ECryptoHashAlgorithm::SHA256);

} // namespace thisapp
