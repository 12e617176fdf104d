// The input window of the real main window: word-boundary wrapping for
// ordinary text, wrapping anywhere for a line too long to wrap that way,
// however it arrives, and back when it is gone.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/mainwindow/inputtextedit.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/wraprule.h"
#include "app_test_support.h"
#include "wrap_texts.h"

namespace {

using quendal_test::base64;
using quendal_test::hex;

// The longest stretch without a break that still wraps at word boundaries. One character more
// switches the editor to wrapping anywhere.
constexpr int Limit = thisapp::LongestWordWrapStretch;

// Spaced sentences repeated to the given length, so no stretch comes near Limit.
QString prose(int length)
{
    return quendal_test::repeated(QStringLiteral("The quick brown fox jumps over the lazy dog. "), length);
}

class InputWrap : public ::testing::Test
{
protected:
    // Removing the settings file first gives every test the default settings. The window must be
    // exposed before keys and pastes reach the editor.
    void SetUp() override
    {
        quendal_test::removeSettingsFile();
        window = std::make_unique<CMainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        input = window->findChild<CInputTextEdit *>(QStringLiteral("plainTextEditInput"));
        ASSERT_NE(input, nullptr);
    }

    // Ctrl+V with the text on the clipboard, as a user pastes.
    void paste(const QString &text)
    {
        // Going through the clipboard and the Paste key sequence runs the editor's own paste
        // handling rather than setPlainText.
        QApplication::clipboard()->setText(text);
        QTest::keySequence(input, QKeySequence::Paste);
    }

    void drop(const QString &text)
    {
        QMimeData data;
        data.setText(text);
        // A drag enter is sent before the drop, as in a real drag, and both go to the viewport,
        // which is where a plain text edit receives them.
        const QPoint at = input->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(input->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(input->viewport(), &drop);
    }

    void typeAtEnd(const QString &text)
    {
        // Typed keys land at the cursor, so it is moved to the end to extend the last line.
        input->moveCursor(QTextCursor::End);
        QTest::keyClicks(input, text);
    }

    QTextOption::WrapMode mode() const { return input->wordWrapMode(); }

    std::unique_ptr<CMainWindow> window;
    CInputTextEdit *input = nullptr;
};

} // namespace

TEST_F(InputWrap, ALineTooLongWrapsAnywhereHoweverItArrives)
{
    struct Row
    {
        const char *name;
        std::function<void()> enter;
        int length;
    };
    const Row rows[] = {
        {"pasted", [&] { paste(hex(1000000)); }, 1000000},
        {"dropped", [&] { drop(hex(1000000)); }, 1000000},
        {"set", [&] { input->setPlainText(QString(1000000, QLatin1Char('a'))); }, 1000000},
        {"pasted onto a stretch, each under the limit",
            [&] {
                // The second paste lands after the first, so it extends that run of Limit / 2 + 1
                // digits by Limit / 2. With an even Limit that gives Limit + 1 digits, and 4 +
                // Limit + 1 characters in all.
                paste("abc " + hex(Limit / 2 + 1));
                paste(hex(Limit / 2));
            },
            4 + Limit + 1},
        {"typed one over the limit",
            [&] {
                // Exactly Limit digits still wraps at word boundaries; the typed 0 makes Limit +
                // 1.
                paste(hex(Limit));
                typeAtEnd(QStringLiteral("0"));
            },
            Limit + 1},
    };
    for (const Row &row : rows) {
        // Clearing must restore word-boundary wrapping at once, or the next row would start in the
        // wrong mode and its ASSERT would fail.
        input->clear();
        ASSERT_EQ(mode(), QTextOption::WrapAtWordBoundaryOrAnywhere) << row.name;
        row.enter();
        // characterCount includes the document's final paragraph separator, hence the -1.
        EXPECT_EQ(input->document()->characterCount() - 1, row.length) << row.name;
        EXPECT_EQ(mode(), QTextOption::WrapAnywhere) << row.name;
        EXPECT_TRUE(input->wrapsAnywhere()) << row.name;
    }
}

TEST_F(InputWrap, OrdinaryTextKeepsWordBoundaries)
{
    paste(prose(1000000));
    paste(QStringLiteral("\n") + base64(300000));
    // This line is exactly Limit long, and the typed text starts with a space, so no stretch
    // exceeds the limit.
    paste(QStringLiteral("\n") + hex(Limit));
    typeAtEnd(QStringLiteral(" 0123"));
    EXPECT_EQ(mode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    EXPECT_FALSE(input->wrapsAnywhere());
}

TEST_F(InputWrap, WordBoundariesComeBackWhenTheLongLineGoes)
{
    // Clearing returns at once.
    paste(hex(1000000));
    ASSERT_TRUE(input->wrapsAnywhere());
    // The clear button switches back straight away, unlike the undo and the edits below, whose
    // return is waited for.
    window->findChild<QPushButton *>(QStringLiteral("buttonClearInputText"))->click();
    EXPECT_FALSE(input->wrapsAnywhere());

    // Undoing the paste returns once the edits pause.
    paste(prose(1000));
    paste(hex(Limit + 1));
    ASSERT_TRUE(input->wrapsAnywhere());
    input->undo();
    EXPECT_EQ(input->toPlainText(), prose(1000));
    // The return to word boundaries comes only after the edits pause, so the test polls for up to
    // 5 s instead of checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !input->wrapsAnywhere(); }, 5000));

    // So does a space typed into the long line.
    input->clear();
    paste(hex(Limit + 1));
    ASSERT_TRUE(input->wrapsAnywhere());
    QTextCursor cursor(input->document());
    // A space at Limit / 2 splits the Limit + 1 digits into two stretches, each under the limit.
    cursor.setPosition(Limit / 2);
    input->setTextCursor(cursor);
    QTest::keyClick(input, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !input->wrapsAnywhere(); }, 5000));

    // Deleting too little of it keeps wrapping anywhere.
    input->clear();
    paste(hex(Limit + 2));
    ASSERT_TRUE(input->wrapsAnywhere());
    // One backspace leaves Limit + 1 digits, still over the limit. Waiting past RecheckDelayMs
    // lets any delayed recheck run before the check.
    QTest::keyClick(input, Qt::Key_Backspace);
    QTest::qWait(CInputTextEdit::RecheckDelayMs + 200);
    EXPECT_TRUE(input->wrapsAnywhere());
}
