/*
 * Maps hash-algorithm keys to and from the user interface. The fixed row table decides which
 * algorithms count as insecure and seeds the info rows. fillAlgorithmList writes each provider
 * algorithm into a list item and stores its key as a QVariantMap under Qt::UserRole. The combo and
 * list get/select helpers read that same map back through variantToAlgorithmId, so lookups only
 * match items filled by algorithmIdToVariant. The stored default key is read from the settings and
 * used only after its library and algorithm ids pass the catalogue checks.
 */
#include "app/algorithms.h"

#include <QComboBox>
#include <QListWidget>
#include <QVariantMap>
#include <iterator>

#include "app/appsettings.h"
#include "crypto/cryptopp/catalogue.h"

namespace thisapp {

namespace {

// The row of an algorithm id, whatever the library; null when none has it.
const SHashAlgListRow *findListRow(int algorithmId)
{
    // A linear search over the table rows: the first row with a matching algorithm id wins, and
    // the library id is never compared.
    for (const SHashAlgListRow &row : HashAlgorithmTable)
        if (row.key.algorithmId == algorithmId)
            return &row;
    return nullptr;
}

} // namespace

bool isSecureHashAlgorithm(int algorithmId)
{
    const SHashAlgListRow *row = findListRow(algorithmId);
    // An id with no row counts as secure; only a row flagged insecure gives false.
    return row == nullptr || !row->insecure;
}

std::vector<SHashAlgInfo> makeHashAlgorithmRows()
{
    std::vector<SHashAlgInfo> rows;
    rows.reserve(std::size(HashAlgorithmTable));
    for (const SHashAlgListRow &row : HashAlgorithmTable)
        rows.push_back({row.key.libraryId, row.key.algorithmId, !row.insecure, true});
    return rows;
}

void fillAlgorithmList(IHashAlgProvider *provider, QListWidget *list, bool withSizes)
{
    if (list == nullptr)
        return;
    list->clear();
    if (provider == nullptr)
        return;
    // An index the provider refuses is skipped, so the list can hold fewer items than
    // getAlgorithmCount reports.
    for (int index = 0; index < provider->getAlgorithmCount(); ++index) {
        SHashAlgId key;
        if (!provider->getAlgorithm(key, index))
            continue;
        QString text = QString::fromUtf8(provider->getAlgorithmName(key).c_str());
        const int size = kestrow::crypto::getHashDigestSize(key.algorithmId);
        // With sizes, every name gets its digest size. Without them, only rows flagged unsizedName
        // get it, and an id with no row gets nothing.
        if (withSizes)
            text += QStringLiteral(" (%1-byte)").arg(size);
        else if (const SHashAlgListRow *row = findListRow(key.algorithmId);
                 row != nullptr && row->unsizedName)
            text += QStringLiteral(" (%1-bite)").arg(size);
        auto *item = new QListWidgetItem(text);
        // The key is stored as a map so the get helpers can rebuild it; an item without this data
        // decodes to the default key.
        item->setData(Qt::UserRole, algorithmIdToVariant(key));
        list->addItem(item);
    }
}

QVariant algorithmIdToVariant(const SHashAlgId &key)
{
    QVariantMap map;
    map.insert(QStringLiteral("lib"), QVariant(key.libraryId));
    map.insert(QStringLiteral("alg"), QVariant(key.algorithmId));
    return QVariant(map);
}

SHashAlgId variantToAlgorithmId(const QVariant &value)
{
    SHashAlgId key;
    // A missing value, an empty map or a missing or null entry all give the default-constructed
    // key.
    if (value.isNull() || !value.isValid())
        return key;
    const QVariantMap map = value.toMap();
    if (map.isEmpty())
        return key;
    const QVariant lib = map.value(QStringLiteral("lib"));
    const QVariant alg = map.value(QStringLiteral("alg"));
    if (!lib.isValid() || lib.isNull() || !alg.isValid() || alg.isNull())
        return key;
    const int libraryId = lib.toInt();
    // Each id is checked on its own, so a refused library id becomes 0 while a good algorithm id
    // is kept.
    key.libraryId = isAcceptedLibraryId(libraryId) ? libraryId : 0;
    key.algorithmId = kestrow::crypto::checkHashAlgorithmId(alg.toInt());
    return key;
}

SHashAlgId getComboItemAlgorithmId(QComboBox *box, int index)
{
    // No box or an index outside 0..count-1 gives the default key without reading any item data.
    if (box == nullptr || index < 0 || index >= box->count())
        return {};
    return variantToAlgorithmId(box->itemData(index, Qt::UserRole));
}

SHashAlgId getCurrentComboAlgorithmId(QComboBox *box)
{
    if (box == nullptr || box->currentIndex() < 0)
        return {};
    return getComboItemAlgorithmId(box, box->currentIndex());
}

void selectComboAlgorithm(QComboBox *box, const SHashAlgId &key)
{
    if (box == nullptr)
        return;
    // Decoded keys are compared and only the first match is selected; every item whose data does
    // not decode equals the default key.
    for (int index = 0; index < box->count(); ++index) {
        if (getComboItemAlgorithmId(box, index) == key) {
            box->setCurrentIndex(index);
            return;
        }
    }
}

SHashAlgId getListItemAlgorithmId(QListWidgetItem *item)
{
    if (item == nullptr)
        return {};
    return variantToAlgorithmId(item->data(Qt::UserRole));
}

SHashAlgId getCurrentListAlgorithmId(QListWidget *list)
{
    if (list == nullptr || list->currentRow() < 0)
        return {};
    return getListItemAlgorithmId(list->item(list->currentRow()));
}

void selectListAlgorithm(QListWidget *list, const SHashAlgId &key)
{
    if (list == nullptr)
        return;
    for (int row = 0; row < list->count(); ++row) {
        if (getListItemAlgorithmId(list->item(row)) == key) {
            list->setCurrentRow(row);
            return;
        }
    }
}

std::optional<SHashAlgId> readStoredAlgorithmKey(QSettings &settings)
{
    const std::optional<int> library = kestrow::settingsToInt(
        kestrow::getSettingsValue(settings, KeyDefaultCryptoLibrary, DefaultHashAlgorithm.libraryId));
    const std::optional<int> algorithm = kestrow::settingsToInt(
        kestrow::getSettingsValue(settings, KeyDefaultCryptoHashAlgorithm, DefaultHashAlgorithm.algorithmId));
    // If either entry fails to convert to an int, both are rejected.
    if (!library || !algorithm)
        return std::nullopt;
    return SHashAlgId {*library, *algorithm};
}

bool loadDefaultAlgorithm(SHashAlgId &key)
{
    CAppSettings settings;
    const std::optional<bool> useDefault = kestrow::settingsToBool(
        kestrow::getSettingsValue(settings, KeyUseDefaultAlgorithmAtStarting, true));
    // An absent key reads as the passed default of true. A stored value that does not convert to a
    // bool counts as false.
    if (!useDefault.value_or(false))
        return false;
    const std::optional<SHashAlgId> stored = readStoredAlgorithmKey(settings);
    // The stored pair must convert, name an accepted library and name a valid algorithm; otherwise
    // key is left as the caller had it.
    if (!stored || !isAcceptedLibraryId(stored->libraryId)
        || !kestrow::crypto::isHashAlgorithmIdValid(stored->algorithmId))
        return false;
    key = *stored;
    return true;
}

} // namespace thisapp
