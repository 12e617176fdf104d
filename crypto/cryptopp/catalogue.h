#pragma once
// The algorithm catalogue: an algorithm is named by a pair, the library that
// serves it and its id (unique across libraries). Names, digest sizes,
// validity and creation all read one row per algorithm (catalogue.cpp).

#include <array>
#include <string>

#include "crypto/api/hash.h"

namespace kestrow::crypto {

enum class ECryptoLibrary : int {
    Undefined = 0,
    CryptoPP = 1, // the engines on Crypto++, "cpp" in log texts
    Skein = 300, // the Skein engines, "sk" in log texts
};

enum class ECryptoHashAlgorithm : int {
    Undefined = 0,
    SHA1 = 1,
    SHA224 = 10,
    SHA256 = 11,
    SHA384 = 12,
    SHA512 = 13,
    SHA3_224_Old = 20,
    SHA3_256_Old = 21,
    SHA3_384_Old = 22,
    SHA3_512_Old = 23,
    Tiger192 = 30,
    Whirlpool = 40,
    RIPEMD128 = 50,
    RIPEMD160 = 51,
    RIPEMD256 = 52,
    RIPEMD320 = 53,
    SM3 = 60,
    Keccak224 = 65,
    Keccak256 = 66,
    Keccak384 = 67,
    Keccak512 = 68,
    SHA3_224 = 70,
    SHA3_256 = 71,
    SHA3_384 = 72,
    SHA3_512 = 73,
    Skein256_224 = 100,
    Skein256_256 = 101,
    Skein512_224 = 102,
    Skein512_256 = 103,
    Skein512_384 = 104,
    Skein512_512 = 105,
    Skein1024_224 = 106,
    Skein1024_256 = 107,
    Skein1024_384 = 108,
    Skein1024_512 = 109,
    Skein1024_1024 = 110,
    // 300 as an algorithm id (MD2) never meets 300 as a library id (Skein):
    // the two always travel as a pair.
    MD2 = 300,
    MD4 = 301,
    MD5 = 303,
    Panama = 304,
    Adler32 = 400,
    CRC32 = 401,
};

// Library ids accepted from outside (stored settings, list items). Only 1 and
// 300 have a factory; the others pass this table and are then reported as
// undefined by getHashCalculator.
inline constexpr int CryptoLibraryIdTable[] = {1, 10, 20, 100, 200, 300};

inline constexpr int HashAlgorithmCount = 41;

// The valid algorithm ids, ascending: the id column of the catalogue.
extern const std::array<int, HashAlgorithmCount> HashAlgorithmIdTable;

// One algorithm. create makes a new hash object on the heap, owned by the caller.
struct SHashAlgorithmRow
{
    int libraryId;
    int algorithmId;
    const char *name;
    int digestSize;
    IHash *(*create)();
};

// The row of an algorithm id; null for 0 and every other value.
const SHashAlgorithmRow *findHashAlgorithm(int algorithmId);

// "" for a value that is not an algorithm id.
std::string getHashAlgorithmName(int algorithmId);
// 0 for a value that is not an algorithm id.
int getHashDigestSize(int algorithmId);
// The value itself when it is an algorithm id, else 0.
int checkHashAlgorithmId(int value);
bool isHashAlgorithmIdValid(int value);

} // namespace kestrow::crypto
