// The algorithm-selection dialog alone: the list, the preset key, the label,
// and what OK and Cancel report.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/dialogs/selectalgorithmdialog.h"
#include "tests/app/support/fakes.h"
#include "tests/app/support/gui_test.h"

namespace {

using quendal::test::findWidget;

// Opens on the preset key {1, 72}, whose row is current and named in the label, then picks another
// row and confirms with OK. The checks below show what each step has already changed.
TEST(SelectAlgorithmDialog, OpensOnThePresetKeyAndReportsTheChoice)
{
    quendal::test::FakeAlgorithmProvider provider;
    CSelectAlgorithmDialog dialog(nullptr);
    dialog.setAlgorithmProvider(&provider);
    // The key is set before show(), and once shown the row for that key is current.
    dialog.setSelectedAlgorithm({1, 72});
    dialog.show();

    auto *list = findWidget<QListWidget>(&dialog, "listWidgetSelectAlg");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select algorithm"));
    // The fake provider's list has 41 rows, so row 40 below is the last one.
    EXPECT_EQ(list->count(), 41);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("SHA3-384 (48-byte)"));
    EXPECT_EQ(findWidget<QLabel>(&dialog, "labelSelectAlg")->text(), QStringLiteral("Algorithm: SHA3-384"));
    // The use-as-default box starts unchecked even though a key was preset.
    EXPECT_FALSE(findWidget<QCheckBox>(&dialog, "checkBoxAsDefault")->isChecked());

    // Changing the current row updates the label at once, before any button is pressed.
    list->setCurrentRow(40);
    EXPECT_EQ(findWidget<QLabel>(&dialog, "labelSelectAlg")->text(), QStringLiteral("Algorithm: CRC32"));
    findWidget<QCheckBox>(&dialog, "checkBoxAsDefault")->setChecked(true);
    findWidget<QPushButton>(&dialog, "buttonOk")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK reports the key of the row chosen last, {1, 401}, not the preset {1, 72}.
    EXPECT_EQ(dialog.getSelectedAlgorithm(), (thisapp::SHashAlgId {1, 401}));
    EXPECT_TRUE(dialog.getUseAsDefault());
}

TEST(SelectAlgorithmDialog, KeyNotInTheListLeavesTheFirstRowAndCancelReportsNothing)
{
    quendal::test::FakeAlgorithmProvider provider;
    CSelectAlgorithmDialog dialog(nullptr);
    dialog.setAlgorithmProvider(&provider);
    // Key {300, 1} matches no row, so the list stays on row 0, but the dialog keeps the key
    // itself.
    dialog.setSelectedAlgorithm({300, 1});
    dialog.show();
    EXPECT_EQ(findWidget<QListWidget>(&dialog, "listWidgetSelectAlg")->currentRow(), 0);
    findWidget<QCheckBox>(&dialog, "checkBoxAsDefault")->setChecked(true);
    // The box is checked before Cancel, and yet Cancel reports the preset key unchanged and no
    // default. Row 0 being current does not change the reported key either.
    findWidget<QPushButton>(&dialog, "buttonCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.getSelectedAlgorithm(), (thisapp::SHashAlgId {300, 1}));
    EXPECT_FALSE(dialog.getUseAsDefault());
}

TEST(SelectAlgorithmDialog, WithoutProviderTheListIsEmptyAndOkGivesNone)
{
    // With no provider the list stays empty. OK with nothing selected then reports {0, 0}.
    CSelectAlgorithmDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(findWidget<QListWidget>(&dialog, "listWidgetSelectAlg")->count(), 0);
    findWidget<QPushButton>(&dialog, "buttonOk")->click();
    EXPECT_EQ(dialog.getSelectedAlgorithm(), (thisapp::SHashAlgId {0, 0}));
}

} // namespace
