#pragma once
// Creating hash objects: the factory of each library, and getHashCalculator,
// the one entry point through which the application gets a hash object.

#include <memory>

#include "crypto/api/hash.h"

namespace kestrow::cryptopp {

// Serves library 1, the 30 algorithms on Crypto++.
class CHashFactory : public crypto::IHashFactoryBase
{
public:
    Result createHash(int libraryId, int algorithmId, crypto::IHash **hash) override;
};

} // namespace kestrow::cryptopp

namespace kestrow::skein {

// Serves library 300, the eleven Skein algorithms.
class CHashFactory : public crypto::IHashFactoryBase
{
public:
    Result createHash(int libraryId, int algorithmId, crypto::IHash **hash) override;
};

} // namespace kestrow::skein

namespace kestrow::crypto {

// A new hash object for the pair, or an empty pointer (the reason is logged
// at level ERROR under the tag "getHashCalculator"). Never throws.
std::shared_ptr<IHash> getHashCalculator(int libraryId, int algorithmId);

} // namespace kestrow::crypto
