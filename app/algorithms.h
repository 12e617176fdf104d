#pragma once
// The algorithm list of the user interface: its fixed display order, the key
// and row records, the provider interface through which frames and dialogs
// read it, and the helpers that keep a key in a list or combo item.

#include <QVariant>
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

// The display order: the standard SHA-3 family follows the pre-standard one
// although its ids are higher, the weak and non-cryptographic sums come last.
inline constexpr SHashAlgId HashAlgorithmList[] = {
    {1, 1},
    {1, 10},
    {1, 11},
    {1, 12},
    {1, 13},
    {1, 20},
    {1, 21},
    {1, 22},
    {1, 23},
    {1, 70},
    {1, 71},
    {1, 72},
    {1, 73},
    {1, 30},
    {1, 40},
    {1, 50},
    {1, 51},
    {1, 52},
    {1, 53},
    {1, 60},
    {1, 65},
    {1, 66},
    {1, 67},
    {1, 68},
    {300, 100},
    {300, 101},
    {300, 102},
    {300, 103},
    {300, 104},
    {300, 105},
    {300, 106},
    {300, 107},
    {300, 108},
    {300, 109},
    {300, 110},
    {1, 300},
    {1, 301},
    {1, 303},
    {1, 304},
    {1, 400},
    {1, 401},
};
static_assert(sizeof(HashAlgorithmList) / sizeof(HashAlgorithmList[0]) == 41);

// False for MD2, MD4, MD5, Panama, Adler32 and CRC32.
bool isSecureHashAlgorithm(int algorithmId);
// One visible row per entry of HashAlgorithmList, in its order.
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
