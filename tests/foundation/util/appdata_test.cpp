/*
 * Checks product names by id and the data folder path built under a temporary XDG data home as
 * data home, organisation, then product; a three-argument form puts a known parent product in
 * between, and the last flag decides whether the folder is made.
 */
#include "foundation/util/appdata.h"
#include "foundation/util/product.h"

#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

#include <QDir>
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
    // Declared before dataHome, so the folder exists when the variable is pointed at it, and it is
    // destroyed only after the variable has been restored.
    quendal::test::TempFolder temp;
    quendal::test::EnvironmentScope dataHome {"XDG_DATA_HOME", temp.folder()};
};

TEST_F(AppDataFolder, IsUserFolderThenOrganisationThenProduct)
{
    const std::string expected = temp.folder() + "/" + OrganizationName + "/Quendal";
    EXPECT_EQ(getAppDataFolder(ThisProductId, false), expected);
    EXPECT_FALSE(QDir(QString::fromStdString(expected)).exists()); // create false: nothing made
    EXPECT_EQ(getAppDataFolder(0, ThisProductId, true), expected);
    EXPECT_TRUE(QDir(QString::fromStdString(expected)).exists());
    // An unknown parent is skipped; a known one is joined in between.
    EXPECT_EQ(getAppDataFolder(99, ThisProductId, false), expected);
    EXPECT_EQ(getAppDataFolder(ThisProductId, ThisProductId, false),
        temp.folder() + "/" + OrganizationName + "/Quendal/Quendal");
}

TEST_F(AppDataFolder, UnknownProductGivesNothingAndCreatesNothing)
{
    EXPECT_EQ(getAppDataFolder(12345, true), "");
    EXPECT_TRUE(QDir(QString::fromStdString(temp.folder()))
                    .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                    .isEmpty());
}
