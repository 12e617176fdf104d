// The algorithm list: display order, the key in item data, and the stored
// default algorithm.

#include <QComboBox>
#include <QListWidget>
#include <QVariantMap>
#include <gtest/gtest.h>

#include "app/algorithms.h"
#include "app_test_support.h"
#include "crypto/cryptopp/catalogue.h"

using thisapp::SHashAlgId;

namespace {

// A provider over the whole list, as the main window gives it.
class ListProvider : public thisapp::IHashAlgProvider
{
public:
    int getAlgorithmCount() override { return static_cast<int>(rows.size()); }
    bool getAlgorithm(SHashAlgId &key, int index) override
    {
        // An out-of-range index returns false and leaves key unchanged.
        if (index < 0 || index >= getAlgorithmCount())
            return false;
        key = {rows[index].libraryId, rows[index].algorithmId};
        return true;
    }
    std::string getAlgorithmName(const SHashAlgId &key) override
    {
        return kestrow::crypto::getHashAlgorithmName(key.algorithmId);
    }
    // Every algorithm counts as available, so the fill lists every row.
    bool isAlgorithmAvailable(const SHashAlgId &) override { return true; }

    // The same rows the list code is built from, so the provider's index n is row n.
    std::vector<thisapp::SHashAlgInfo> rows = thisapp::makeHashAlgorithmRows();
};

// Builds map item data by hand, to feed variantToAlgorithmId values that algorithmIdToVariant
// would never produce.
QVariant itemData(std::initializer_list<std::pair<const char *, QVariant>> entries)
{
    QVariantMap map;
    for (const auto &entry : entries)
        map.insert(QString::fromLatin1(entry.first), entry.second);
    return QVariant(map);
}

} // namespace

TEST(Algorithms, RowsCoverTheCatalogueAndMarkTheWeakSums)
{
    const std::vector<thisapp::SHashAlgInfo> rows = thisapp::makeHashAlgorithmRows();
    // Every row must be found in the catalogue under the same library id and be visible; exactly 6
    // of the 41 are marked not secure.
    ASSERT_EQ(rows.size(), 41u);
    int insecure = 0;
    for (const thisapp::SHashAlgInfo &row : rows) {
        const kestrow::crypto::SHashAlgorithmRow *catalogueRow
            = kestrow::crypto::findHashAlgorithm(row.algorithmId);
        ASSERT_NE(catalogueRow, nullptr) << row.algorithmId;
        EXPECT_EQ(catalogueRow->libraryId, row.libraryId) << row.algorithmId;
        EXPECT_TRUE(row.isVisible);
        insecure += row.isSecure ? 0 : 1;
    }
    EXPECT_EQ(insecure, 6);
    EXPECT_FALSE(thisapp::isSecureHashAlgorithm(303));
    EXPECT_TRUE(thisapp::isSecureHashAlgorithm(11));
}

TEST(Algorithms, ListTextsWithAndWithoutSizes)
{
    ListProvider provider;
    QListWidget list;
    thisapp::fillAlgorithmList(&provider, &list, false);
    ASSERT_EQ(list.count(), 41);
    // The first fill passes false and the second passes true; both expect 41 items, and the texts
    // of the same items differ between the two modes.
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("SHA1 (20-bite)"));
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("SHA-256"));
    EXPECT_EQ(list.item(9)->text(), QStringLiteral("SHA3-224"));
    EXPECT_EQ(list.item(13)->text(), QStringLiteral("Tiger-192"));
    EXPECT_EQ(list.item(14)->text(), QStringLiteral("Whirlpool (64-bite)"));
    EXPECT_EQ(list.item(34)->text(), QStringLiteral("Skein1024-1024"));
    EXPECT_EQ(list.item(40)->text(), QStringLiteral("CRC32 (4-bite)"));
    EXPECT_EQ(thisapp::getListItemAlgorithmId(list.item(34)), (SHashAlgId {300, 110}));

    // Refilling the same widget still gives 41 items, not 82.
    thisapp::fillAlgorithmList(&provider, &list, true);
    ASSERT_EQ(list.count(), 41);
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("SHA-256 (32-byte)"));
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("SHA1 (20-byte)"));

    // A null provider leaves the list empty after it held 41 items.
    thisapp::fillAlgorithmList(nullptr, &list, true);
    EXPECT_EQ(list.count(), 0);
}

TEST(Algorithms, ItemDataReadsBackOnlyKnownIds)
{
    struct Case
    {
        QVariant data;
        SHashAlgId key;
    };
    // Going by the expectations, an unknown library id reads back as 0 and keeps the algorithm
    // (7/11 gives 0/11). An unknown algorithm keeps the library and reads as 0 (1/302 gives 1/0).
    // A missing or null "alg" and any data that is not a map give 0/0.
    const Case cases[] = {
        {thisapp::algorithmIdToVariant({300, 105}), {300, 105}},
        {itemData({{"lib", 7}, {"alg", 11}}), {0, 11}},
        {itemData({{"lib", 1}, {"alg", 302}}), {1, 0}},
        {itemData({{"lib", 1}}), {0, 0}},
        {itemData({{"lib", 1}, {"alg", QVariant()}}), {0, 0}},
        {QVariant(), {0, 0}},
        {QVariant(42), {0, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(thisapp::variantToAlgorithmId(c.data), c.key)
            << c.key.libraryId << "/" << c.key.algorithmId;
}

TEST(Algorithms, ComboAndListSelection)
{
    ListProvider provider;
    QListWidget list;
    QComboBox box;
    // Empty widgets give the default id, not a failure.
    EXPECT_EQ(thisapp::getCurrentComboAlgorithmId(&box), (SHashAlgId {}));
    EXPECT_EQ(thisapp::getCurrentListAlgorithmId(&list), (SHashAlgId {}));
    thisapp::fillAlgorithmList(&provider, &list, false);
    // The combo shares the list's model, so both hold the same items at the same indexes.
    box.setModel(list.model());

    thisapp::selectComboAlgorithm(&box, {1, 401});
    EXPECT_EQ(thisapp::getCurrentComboAlgorithmId(&box), (SHashAlgId {1, 401}));
    // An id that matches no item leaves the earlier selection in place.
    thisapp::selectComboAlgorithm(&box, {300, 1});
    EXPECT_EQ(thisapp::getCurrentComboAlgorithmId(&box), (SHashAlgId {1, 401}));
    // Index 41 is one past the last item, and both it and -1 give the default id.
    EXPECT_EQ(thisapp::getComboItemAlgorithmId(&box, 41), (SHashAlgId {}));
    EXPECT_EQ(thisapp::getComboItemAlgorithmId(&box, -1), (SHashAlgId {}));

    thisapp::selectListAlgorithm(&list, {300, 101});
    EXPECT_EQ(thisapp::getCurrentListAlgorithmId(&list), (SHashAlgId {300, 101}));
    thisapp::selectListAlgorithm(&list, {10, 11});
    EXPECT_EQ(thisapp::getCurrentListAlgorithmId(&list), (SHashAlgId {300, 101}));
    EXPECT_EQ(thisapp::getListItemAlgorithmId(nullptr), (SHashAlgId {}));
}

TEST(Algorithms, StoredDefaultAlgorithm)
{
    struct Case
    {
        const char *settings;
        bool loaded;
        SHashAlgId key;
    };
    // Empty settings load 1/11. An explicit false for UseDefaultAlgorithmAtStarting, an unknown
    // library or algorithm, a non-numeric id, or a start flag that is not a boolean makes the load
    // fail.
    const Case cases[] = {
        {"", true, {1, 11}},
        {"UseDefaultAlgorithmAtStarting=false\nDefaultCryptoLibrary=300\nDefaultCryptoHashAlgorithm=101",
            false, {}},
        {"DefaultCryptoLibrary=300\nDefaultCryptoHashAlgorithm=101", true, {300, 101}},
        // Accepted ids that are no entry of the list: the callers check them.
        {"DefaultCryptoLibrary=10\nDefaultCryptoHashAlgorithm=11", true, {10, 11}},
        {"DefaultCryptoLibrary=300\nDefaultCryptoHashAlgorithm=1", true, {300, 1}},
        {"DefaultCryptoLibrary=1\nDefaultCryptoHashAlgorithm=302", false, {}},
        {"DefaultCryptoLibrary=7\nDefaultCryptoHashAlgorithm=11", false, {}},
        {"DefaultCryptoLibrary=one\nDefaultCryptoHashAlgorithm=11", false, {}},
        {"UseDefaultAlgorithmAtStarting=maybe", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.settings);
        quendal_test::writeSettingsFixture(QString::fromLatin1(c.settings));
        // Starting from -1/-1 shows that a failed load leaves the key unchanged.
        SHashAlgId key {-1, -1};
        EXPECT_EQ(thisapp::loadDefaultAlgorithm(key), c.loaded);
        EXPECT_EQ(key, (c.loaded ? c.key : SHashAlgId {-1, -1}));
    }
}
