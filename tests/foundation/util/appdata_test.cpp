#include "foundation/util/appdata.h"
#include "foundation/util/product.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace kestrow;

TEST(Product, NamesByIdFromTheTable)
{
    EXPECT_EQ(getProductName(ThisProductId), "Quendal");
    EXPECT_EQ(ThisProduct.id, 40);
    EXPECT_EQ(getProductName(0), "");
    EXPECT_EQ(getProductName(41), "");
}

class AppDataFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        const char *old = std::getenv("XDG_DATA_HOME");
        saved = old ? old : "";
        hadValue = old != nullptr;
        setenv("XDG_DATA_HOME", temp.path().toUtf8().constData(), 1);
    }
    void TearDown() override
    {
        if (hadValue)
            setenv("XDG_DATA_HOME", saved.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    QTemporaryDir temp;
    std::string saved;
    bool hadValue = false;
};

TEST_F(AppDataFolder, IsUserFolderThenOrganisationThenProduct)
{
    const std::string expected = temp.path().toStdString() + "/" + OrganizationName + "/Quendal";
    EXPECT_EQ(getAppDataFolder(ThisProductId, false), expected);
    EXPECT_FALSE(QDir(QString::fromStdString(expected)).exists()); // create false: nothing made
    EXPECT_EQ(getAppDataFolder(0, ThisProductId, true), expected);
    EXPECT_TRUE(QDir(QString::fromStdString(expected)).exists());
    // An unknown parent is skipped; a known one is joined in between.
    EXPECT_EQ(getAppDataFolder(99, ThisProductId, false), expected);
    EXPECT_EQ(getAppDataFolder(ThisProductId, ThisProductId, false),
        temp.path().toStdString() + "/" + OrganizationName + "/Quendal/Quendal");
}

TEST_F(AppDataFolder, UnknownProductGivesNothingAndCreatesNothing)
{
    EXPECT_EQ(getAppDataFolder(12345, true), "");
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}
