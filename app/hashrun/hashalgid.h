#pragma once
// The key of one hash algorithm: the engine library and the algorithm in it.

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

// SHA-256 on the engines on Crypto++.
inline constexpr SHashAlgId DefaultHashAlgorithm {1, 11};

} // namespace thisapp
