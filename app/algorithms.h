#pragma once
// The algorithm list of the user interface: its fixed display order, the key
// and row records, the provider interface through which frames and dialogs
// read it, and the helpers that keep a key in a list or combo item.

#include <QVariant>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/hashrun/hashalgid.h"

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QSettings;

namespace thisapp {

struct SHashAlgInfo
{
    int libraryId = 0;
    int algorithmId = 0;
    bool isSecure = true;
    bool isVisible = true;
};

// One entry of the list: the key and what the list shows of it.
struct SHashAlgListRow
{
    SHashAlgId key;
    // A weak or non-cryptographic sum, listed as not secure.
    bool insecure = false;
    // The name carries no size of its own, so lists without sizes add it.
    bool unsizedName = false;
};

// Whether the id is in the catalogue's table of accepted libraries.
constexpr bool isAcceptedLibraryId(int libraryId)
{
    for (int library : kestrow::crypto::CryptoLibraryIdTable)
        if (library == libraryId)
            return true;
    return false;
}

// The list's rows and the checks that guard them; HashAlgorithmTable and
// HashAlgorithmList below are the names the code uses.
namespace algorithmlist {

using Lib = kestrow::crypto::ECryptoLibrary;
using Alg = kestrow::crypto::ECryptoHashAlgorithm;

enum ERowFlags : unsigned {
    Insecure = 1,
    UnsizedName = 2,
};

constexpr SHashAlgListRow row(Lib library, Alg algorithm, unsigned flags = 0)
{
    return {makeHashAlgId(library, algorithm), (flags & Insecure) != 0, (flags & UnsizedName) != 0};
}

// The display order: the standard SHA-3 family follows the pre-standard one
// although its ids are higher, the weak and non-cryptographic sums come last.
inline constexpr SHashAlgListRow Table[] = {
    row(Lib::CryptoPP, Alg::SHA1, UnsizedName),
    row(Lib::CryptoPP, Alg::SHA224),
    row(Lib::CryptoPP, Alg::SHA256),
    row(Lib::CryptoPP, Alg::SHA384),
    row(Lib::CryptoPP, Alg::SHA512),
    row(Lib::CryptoPP, Alg::SHA3_224_Old),
    row(Lib::CryptoPP, Alg::SHA3_256_Old),
    row(Lib::CryptoPP, Alg::SHA3_384_Old),
    row(Lib::CryptoPP, Alg::SHA3_512_Old),
    row(Lib::CryptoPP, Alg::SHA3_224),
    row(Lib::CryptoPP, Alg::SHA3_256),
    row(Lib::CryptoPP, Alg::SHA3_384),
    row(Lib::CryptoPP, Alg::SHA3_512),
    row(Lib::CryptoPP, Alg::Tiger192),
    row(Lib::CryptoPP, Alg::Whirlpool, UnsizedName),
    row(Lib::CryptoPP, Alg::RIPEMD128),
    row(Lib::CryptoPP, Alg::RIPEMD160),
    row(Lib::CryptoPP, Alg::RIPEMD256),
    row(Lib::CryptoPP, Alg::RIPEMD320),
    row(Lib::CryptoPP, Alg::SM3),
    row(Lib::CryptoPP, Alg::Keccak224),
    row(Lib::CryptoPP, Alg::Keccak256),
    row(Lib::CryptoPP, Alg::Keccak384),
    row(Lib::CryptoPP, Alg::Keccak512),
    row(Lib::Skein, Alg::Skein256_224),
    row(Lib::Skein, Alg::Skein256_256),
    row(Lib::Skein, Alg::Skein512_224),
    row(Lib::Skein, Alg::Skein512_256),
    row(Lib::Skein, Alg::Skein512_384),
    row(Lib::Skein, Alg::Skein512_512),
    row(Lib::Skein, Alg::Skein1024_224),
    row(Lib::Skein, Alg::Skein1024_256),
    row(Lib::Skein, Alg::Skein1024_384),
    row(Lib::Skein, Alg::Skein1024_512),
    row(Lib::Skein, Alg::Skein1024_1024),
    row(Lib::CryptoPP, Alg::MD2, Insecure | UnsizedName),
    row(Lib::CryptoPP, Alg::MD4, Insecure | UnsizedName),
    row(Lib::CryptoPP, Alg::MD5, Insecure | UnsizedName),
    row(Lib::CryptoPP, Alg::Panama, Insecure | UnsizedName),
    row(Lib::CryptoPP, Alg::Adler32, Insecure | UnsizedName),
    row(Lib::CryptoPP, Alg::CRC32, Insecure | UnsizedName),
};

inline constexpr size_t RowCount = std::size(Table);

constexpr std::array<SHashAlgId, RowCount> keys()
{
    std::array<SHashAlgId, RowCount> list {};
    for (size_t i = 0; i < RowCount; ++i)
        list[i] = Table[i].key;
    return list;
}

// Algorithm ids are unique across libraries, so this also keeps every key once.
constexpr bool eachAlgorithmOnce()
{
    for (size_t i = 0; i < RowCount; ++i)
        for (size_t j = i + 1; j < RowCount; ++j)
            if (Table[i].key.algorithmId == Table[j].key.algorithmId)
                return false;
    return true;
}

// The Skein algorithms are served by the Skein library, every other one by
// the library on Crypto++; both are in the accepted library table.
constexpr bool eachOnItsLibrary()
{
    for (const SHashAlgListRow &entry : Table) {
        const int id = entry.key.algorithmId;
        const bool skein
            = id >= static_cast<int>(Alg::Skein256_224) && id <= static_cast<int>(Alg::Skein1024_1024);
        const Lib expected = skein ? Lib::Skein : Lib::CryptoPP;
        if (entry.key.libraryId != static_cast<int>(expected))
            return false;
        if (!isAcceptedLibraryId(entry.key.libraryId))
            return false;
    }
    return true;
}

// The insecure rows are the algorithms from MD2 on (MD2, MD4, MD5, Panama,
// Adler32, CRC32), exactly the last six rows, and no name of theirs carries
// a size.
constexpr bool insecureRowsComeLast()
{
    constexpr size_t InsecureCount = 6;
    for (size_t i = 0; i < RowCount; ++i) {
        const SHashAlgListRow &entry = Table[i];
        const bool sum = entry.key.algorithmId >= static_cast<int>(Alg::MD2);
        if (entry.insecure != sum || entry.insecure != (i >= RowCount - InsecureCount))
            return false;
        if (entry.insecure && !entry.unsizedName)
            return false;
    }
    return true;
}

// Besides the six insecure rows only SHA1 and Whirlpool have a name without a size.
constexpr size_t unsizedNameCount()
{
    size_t count = 0;
    for (const SHashAlgListRow &entry : Table)
        count += entry.unsizedName ? 1 : 0;
    return count;
}

static_assert(RowCount == 41);
static_assert(RowCount == kestrow::crypto::HashAlgorithmCount, "every catalogue algorithm is listed");
static_assert(eachAlgorithmOnce(), "an algorithm is listed twice");
static_assert(eachOnItsLibrary(), "a key names the wrong library");
static_assert(insecureRowsComeLast(), "the insecure rows are MD2, MD4, MD5, Panama, Adler32 and CRC32, last");
static_assert(unsizedNameCount() == 8, "the unsized names are SHA1, Whirlpool and the six insecure ones");

} // namespace algorithmlist

inline constexpr const auto &HashAlgorithmTable = algorithmlist::Table;
// The keys of the table's rows, in its order.
inline constexpr std::array<SHashAlgId, algorithmlist::RowCount> HashAlgorithmList = algorithmlist::keys();

// False for an algorithm id whose row is insecure (MD2, MD4, MD5, Panama,
// Adler32 and CRC32); true for every other value.
bool isSecureHashAlgorithm(int algorithmId);
// One visible row per entry of HashAlgorithmTable, in its order.
std::vector<SHashAlgInfo> makeHashAlgorithmRows();

class IHashAlgProvider
{
public:
    virtual ~IHashAlgProvider() = default;
    virtual int getAlgorithmCount() = 0;
    // False, key untouched, for an index outside the list.
    virtual bool getAlgorithm(SHashAlgId &key, int index) = 0;
    virtual std::string getAlgorithmName(const SHashAlgId &key) = 0;
    virtual bool isAlgorithmAvailable(const SHashAlgId &key) = 0;
};

// Clears the list and adds one item per algorithm of the provider, the key
// under Qt::UserRole. withSizes appends " (<n>-byte)" to every name; without
// it only the names that carry no size of their own get " (<n>-bite)".
void fillAlgorithmList(IHashAlgProvider *provider, QListWidget *list, bool withSizes);

// A QVariantMap {"lib": int, "alg": int}.
QVariant algorithmIdToVariant(const SHashAlgId &key);
// {0, 0} unless both entries are there; an unknown library or algorithm id
// becomes 0 on its own.
SHashAlgId variantToAlgorithmId(const QVariant &value);

SHashAlgId getComboItemAlgorithmId(QComboBox *box, int index);
SHashAlgId getCurrentComboAlgorithmId(QComboBox *box);
// The first item with this key becomes current; no match changes nothing.
void selectComboAlgorithm(QComboBox *box, const SHashAlgId &key);
SHashAlgId getListItemAlgorithmId(QListWidgetItem *item);
SHashAlgId getCurrentListAlgorithmId(QListWidget *list);
void selectListAlgorithm(QListWidget *list, const SHashAlgId &key);

// The two stored default-algorithm keys as they stand, or nothing when one of
// them does not convert to a number.
std::optional<SHashAlgId> readStoredAlgorithmKey(QSettings &settings);

// The stored default algorithm when "UseDefaultAlgorithmAtStarting" is set
// and the stored ids are acceptable; key untouched otherwise. A key may
// still name a library without that algorithm: callers that need an entry
// of the list check it with IHashAlgProvider::isAlgorithmAvailable.
bool loadDefaultAlgorithm(SHashAlgId &key);

} // namespace thisapp
