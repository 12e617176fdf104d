/*
 * Turns a compile-time table of 41 rows, one per algorithm, into the lookups the header declares.
 * Each row is built by row(), which checks the library, id and digest size it is given against the
 * engine's constants while compiling. It also stores a function that creates that engine's hash
 * object on the heap. Static checks prove the row count and that the ids strictly ascend from
 * above 0. The exported id table and every lookup read these same rows, so they cannot disagree.
 */
#include "crypto/cryptopp/catalogue.h"

#include <iterator>
#include <stdexcept>

#include "crypto/cryptopp/hash.h"
#include "crypto/cryptopp/hash_engine.h"
#include "crypto/skein/hash.h"
#include "crypto/skein/skein_engine.h"

namespace kestrow::crypto {

namespace {

using Lib = ECryptoLibrary;
using Alg = ECryptoHashAlgorithm;

// The id argument becomes the engine's AlgorithmId, which row() then compares with the enum. For
// example, Cpp<CryptoPP::SHA256, 11> must meet Alg::SHA256, which is 11, and a size of 32.
template<class HashClass, int id>
using Cpp = cryptopp::internal::CHash<cryptopp::internal::CHashEngine<HashClass, id>>;
template<class Engine>
using Sk = skein::internal::Hash<Engine>;

// Each instantiation gives one create pointer per hash-object type; the object is new and owned by
// whoever calls create.
template<class HashObject>
IHash *createHashObject()
{
    return new HashObject();
}

// A row whose library, id and size disagree with the engine it creates is
// not a constant expression, so the table below would not compile.
template<class HashObject>
constexpr SHashAlgorithmRow row(Lib library, Alg id, const char *name, int digestSize)
{
    using Engine = typename HashObject::EngineType;
    // This is reached only during constant evaluation of the table, where a throw makes the
    // initializer ill-formed. For example, writing 20 as the size of SHA-224 would fail, because
    // DigestBytes<CryptoPP::SHA224> is 28.
    if (Engine::Library != library || Engine::AlgorithmId != static_cast<int>(id)
        || Engine::DigestSize != digestSize)
        throw std::logic_error("catalogue row disagrees with its engine");
    return {static_cast<int>(library), static_cast<int>(id), name, digestSize, &createHashObject<HashObject>};
}

// The display names are shown as written: "SHA1" has no hyphen, unlike
// "SHA-224", and neither has "Skein256-224" after "Skein".
constexpr SHashAlgorithmRow HashAlgorithmRows[] = {
    row<Cpp<CryptoPP::SHA1, 1>>(Lib::CryptoPP, Alg::SHA1, "SHA1", 20),
    row<Cpp<CryptoPP::SHA224, 10>>(Lib::CryptoPP, Alg::SHA224, "SHA-224", 28),
    row<Cpp<CryptoPP::SHA256, 11>>(Lib::CryptoPP, Alg::SHA256, "SHA-256", 32),
    row<Cpp<CryptoPP::SHA384, 12>>(Lib::CryptoPP, Alg::SHA384, "SHA-384", 48),
    row<Cpp<CryptoPP::SHA512, 13>>(Lib::CryptoPP, Alg::SHA512, "SHA-512", 64),
    row<Cpp<CryptoPP::SHA3_224_1, 20>>(Lib::CryptoPP, Alg::SHA3_224_Old, "SHA3-224-Old", 28),
    row<Cpp<CryptoPP::SHA3_256_1, 21>>(Lib::CryptoPP, Alg::SHA3_256_Old, "SHA3-256-Old", 32),
    row<Cpp<CryptoPP::SHA3_384_1, 22>>(Lib::CryptoPP, Alg::SHA3_384_Old, "SHA3-384-Old", 48),
    row<Cpp<CryptoPP::SHA3_512_1, 23>>(Lib::CryptoPP, Alg::SHA3_512_Old, "SHA3-512-Old", 64),
    row<Cpp<CryptoPP::Tiger, 30>>(Lib::CryptoPP, Alg::Tiger192, "Tiger-192", 24),
    row<Cpp<CryptoPP::Whirlpool, 40>>(Lib::CryptoPP, Alg::Whirlpool, "Whirlpool", 64),
    row<Cpp<CryptoPP::RIPEMD128, 50>>(Lib::CryptoPP, Alg::RIPEMD128, "RIPEMD-128", 16),
    row<Cpp<CryptoPP::RIPEMD160, 51>>(Lib::CryptoPP, Alg::RIPEMD160, "RIPEMD-160", 20),
    row<Cpp<CryptoPP::RIPEMD256, 52>>(Lib::CryptoPP, Alg::RIPEMD256, "RIPEMD-256", 32),
    row<Cpp<CryptoPP::RIPEMD320, 53>>(Lib::CryptoPP, Alg::RIPEMD320, "RIPEMD-320", 40),
    row<Cpp<CryptoPP::SM3, 60>>(Lib::CryptoPP, Alg::SM3, "SM3", 32),
    row<Cpp<CryptoPP::Keccak_Final<28>, 65>>(Lib::CryptoPP, Alg::Keccak224, "Keccak-224", 28),
    row<Cpp<CryptoPP::Keccak_Final<32>, 66>>(Lib::CryptoPP, Alg::Keccak256, "Keccak-256", 32),
    row<Cpp<CryptoPP::Keccak_Final<48>, 67>>(Lib::CryptoPP, Alg::Keccak384, "Keccak-384", 48),
    row<Cpp<CryptoPP::Keccak_Final<64>, 68>>(Lib::CryptoPP, Alg::Keccak512, "Keccak-512", 64),
    row<Cpp<CryptoPP::SHA3_224, 70>>(Lib::CryptoPP, Alg::SHA3_224, "SHA3-224", 28),
    row<Cpp<CryptoPP::SHA3_256, 71>>(Lib::CryptoPP, Alg::SHA3_256, "SHA3-256", 32),
    row<Cpp<CryptoPP::SHA3_384, 72>>(Lib::CryptoPP, Alg::SHA3_384, "SHA3-384", 48),
    row<Cpp<CryptoPP::SHA3_512, 73>>(Lib::CryptoPP, Alg::SHA3_512, "SHA3-512", 64),
    row<Sk<skein::Skein256_224HashEngine>>(Lib::Skein, Alg::Skein256_224, "Skein256-224", 28),
    row<Sk<skein::Skein256_256HashEngine>>(Lib::Skein, Alg::Skein256_256, "Skein256-256", 32),
    row<Sk<skein::Skein512_224HashEngine>>(Lib::Skein, Alg::Skein512_224, "Skein512-224", 28),
    row<Sk<skein::Skein512_256HashEngine>>(Lib::Skein, Alg::Skein512_256, "Skein512-256", 32),
    row<Sk<skein::Skein512_384HashEngine>>(Lib::Skein, Alg::Skein512_384, "Skein512-384", 48),
    row<Sk<skein::Skein512_512HashEngine>>(Lib::Skein, Alg::Skein512_512, "Skein512-512", 64),
    row<Sk<skein::Skein1024_224HashEngine>>(Lib::Skein, Alg::Skein1024_224, "Skein1024-224", 28),
    row<Sk<skein::Skein1024_256HashEngine>>(Lib::Skein, Alg::Skein1024_256, "Skein1024-256", 32),
    row<Sk<skein::Skein1024_384HashEngine>>(Lib::Skein, Alg::Skein1024_384, "Skein1024-384", 48),
    row<Sk<skein::Skein1024_512HashEngine>>(Lib::Skein, Alg::Skein1024_512, "Skein1024-512", 64),
    row<Sk<skein::Skein1024_1024HashEngine>>(Lib::Skein, Alg::Skein1024_1024, "Skein1024-1024", 128),
    row<Cpp<CryptoPP::Weak1::MD2, 300>>(Lib::CryptoPP, Alg::MD2, "MD2", 16),
    row<Cpp<CryptoPP::Weak1::MD4, 301>>(Lib::CryptoPP, Alg::MD4, "MD4", 16),
    row<Cpp<CryptoPP::Weak1::MD5, 303>>(Lib::CryptoPP, Alg::MD5, "MD5", 16),
    // Panama in Crypto++'s little-endian variant, the one its reference vectors use.
    row<Cpp<CryptoPP::Weak::PanamaHash<CryptoPP::LittleEndian>, 304>>(
        Lib::CryptoPP, Alg::Panama, "Panama", 32),
    row<Cpp<CryptoPP::Adler32, 400>>(Lib::CryptoPP, Alg::Adler32, "Adler32", 4),
    row<cryptopp::internal::CHash<cryptopp::CCrc32HashEngine>>(Lib::CryptoPP, Alg::CRC32, "CRC32", 4),
};

// This keeps the header's HashAlgorithmCount, and the std::array sizes built from it, equal to the
// table length.
static_assert(std::size(HashAlgorithmRows) == HashAlgorithmCount, "one row per algorithm");

// Each id must be strictly greater than the one before, so no id can repeat. With the first id
// above 0, every id is then positive.
constexpr bool idsAscend()
{
    for (size_t i = 1; i < std::size(HashAlgorithmRows); ++i)
        if (HashAlgorithmRows[i - 1].algorithmId >= HashAlgorithmRows[i].algorithmId)
            return false;
    return HashAlgorithmRows[0].algorithmId > 0;
}
static_assert(idsAscend(), "ids unique, ascending, none of them 0");

// The ids are copied in row order, so the ascending order proven above carries over to
// HashAlgorithmIdTable.
constexpr std::array<int, HashAlgorithmCount> idColumn()
{
    std::array<int, HashAlgorithmCount> ids {};
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = HashAlgorithmRows[i].algorithmId;
    return ids;
}

} // namespace

// extern gives this constexpr definition external linkage, so the header's extern const
// declaration refers to it.
extern constexpr std::array<int, HashAlgorithmCount> HashAlgorithmIdTable = idColumn();

// This is a linear scan of 41 rows. Because every id is positive and unique, 0 and negative values
// always return null, and a match is the only one. The pointer refers to the static table and
// stays valid for the whole program.
const SHashAlgorithmRow *findHashAlgorithm(int algorithmId)
{
    for (const SHashAlgorithmRow &candidate : HashAlgorithmRows)
        if (candidate.algorithmId == algorithmId)
            return &candidate;
    return nullptr;
}

std::string getHashAlgorithmName(int algorithmId)
{
    const SHashAlgorithmRow *found = findHashAlgorithm(algorithmId);
    // The row's C string is copied into the returned std::string; a miss yields an empty string.
    return found != nullptr ? found->name : "";
}

int getHashDigestSize(int algorithmId)
{
    const SHashAlgorithmRow *found = findHashAlgorithm(algorithmId);
    // A digest size of 0 belongs to no row, so 0 here can only mean an unknown id.
    return found != nullptr ? found->digestSize : 0;
}

// 0 can stand for "not an id" because idsAscend proves that no row has id 0.
int checkHashAlgorithmId(int value)
{
    return isHashAlgorithmIdValid(value) ? value : 0;
}

bool isHashAlgorithmIdValid(int value)
{
    return findHashAlgorithm(value) != nullptr;
}

} // namespace kestrow::crypto
