/*
 * Checks the keyboard shortcuts dialog: its title and the absent help button, the shortcut text it
 * writes on its first show using the application name, that later shows keep whatever the text has
 * become, and that OK accepts while Escape rejects and hides it.
 */
#include "app/dialogs/keyboardshortcutsdialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

TEST(KeyboardShortcutsDialog, ListsTheThreeShortcutsOnce)
{
    // Start-up names the application so; the text takes the name from there.
    QCoreApplication::setApplicationName(QStringLiteral("Quendal"));
    CkeyboardShortcutInfoDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Keyboard shortcuts"));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    dialog.show();
    auto *details = dialog.findChild<QTextEdit *>(QStringLiteral("textEditDetails"));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->toPlainText(),
        QStringLiteral("This is a list of keyboard shortcuts in Quendal.\n\n"
                       "'F5' - Start hash calculation\n"
                       "'F8' - Stop hash calculation\n"
                       "'Ctrl+F8' (Cmd+F8) - Clear entered data\n"));
    // Besides the plain text, the HTML carries bold markup at weight 600.
    EXPECT_TRUE(details->toHtml().contains(QStringLiteral("font-weight:600")));

    // Shown again, the text is the one of the first show.
    details->setPlainText(QStringLiteral("kept"));
    dialog.hide();
    dialog.show();
    // The edited text survives a hide and a show, so the list is written only once.
    EXPECT_EQ(details->toPlainText(), QStringLiteral("kept"));
}

TEST(KeyboardShortcutsDialog, OkAcceptsEscRejects)
{
    CkeyboardShortcutInfoDialog dialog(nullptr);
    dialog.show();
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("buttonOk"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    CkeyboardShortcutInfoDialog other(nullptr);
    other.show();
    // Escape goes to the dialog itself, which rejects and hides.
    QTest::keyClick(&other, Qt::Key_Escape);
    EXPECT_EQ(other.result(), QDialog::Rejected);
    EXPECT_FALSE(other.isVisible());
}
