// The main window driven end to end, offscreen: keys and buttons in, output
// windows, status line and clipboard out. Digests are checked against
// published vectors, or against Crypto++ applied to the expected bytes.

#include "app/dialogs/keyboardshortcutsdialog.h"
#include "app/hashrun/msgdispatcher.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/selectalgframe.h"
#include "mainwindow_run_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <cryptopp/sha.h>

#include <memory>
#include <new>

namespace {

using namespace quendal_test;
using Access = CMainWindowTestAccess;

// MD2 over this much text runs for about a second in a plain build and for
// several under the sanitizers: long enough that a Stop pressed once the first
// progress shows still lands mid-run, even on a loaded machine where the GUI
// sees that progress late.
constexpr int LongRunBytes = 8000000;

// FIPS 180-4, SHA-256 of "abc" and of the empty message.
const QString AbcHex = "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD";
const QString AbcBase64 = "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=";
const QString EmptyHex = "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855";

constexpr thisapp::SHashAlgId Sha256 {1, 11};
constexpr thisapp::SHashAlgId Md2 {1, 300};

QString sha256HexOf(const std::string &bytes)
{
    CryptoPP::SHA256 sha;
    uint8_t digest[CryptoPP::SHA256::DIGESTSIZE];
    sha.CalculateDigest(digest, reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    return QByteArray(reinterpret_cast<const char *>(digest), sizeof(digest)).toHex().toUpper();
}

// A hash object whose run throws, as a failed allocation on the worker would.
class ThrowingHash : public kestrow::crypto::IHash
{
public:
    int getLibraryId() override { return 1; }
    int getAlgorithmId() override { return 11; }
    int getDigestSize() override { return 32; }
    bool isRunning() override { return false; }
    float getProgress() override { return 0; }
    kestrow::Result calculate(kestrow::io::internal::IIStream<char> *stream) override
    {
        return calculate(stream, 0, 0, nullptr, 0);
    }
    kestrow::Result calculate(
        kestrow::io::internal::IIStream<char> *stream, kestrow::crypto::IHashCallback *callback) override
    {
        return calculate(stream, 0, 0, callback, 0);
    }
    kestrow::Result calculate(kestrow::io::internal::IIStream<char> *stream, uint32_t blockSize,
        uint32_t period, kestrow::crypto::IHashCallback *callback) override
    {
        return calculate(stream, blockSize, period, callback, 0);
    }
    kestrow::Result calculate(kestrow::io::internal::IIStream<char> *, uint32_t, uint32_t,
        kestrow::crypto::IHashCallback *, uint64_t) override
    {
        throw std::bad_alloc();
    }
    void stop() override { }
    kestrow::Result getDigest(uint8_t *, int) override { return {}; }
    kestrow::Result getDigestAsHex(std::wstring &) override { return {}; }
    kestrow::Result getDigestAsHex(std::string &) override { return {}; }
};

class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

} // namespace

TEST_F(MainWindowRun, TypedTextGivesTheDigestInHexAndBase64)
{
    QTest::keyClicks(input, "abc");
    ASSERT_TRUE(runAndWait());
    EXPECT_EQ(hex->toPlainText(), AbcHex);
    EXPECT_EQ(base64->toPlainText(), AbcBase64);
    EXPECT_EQ(statusColor(), QColor(0, 95, 0));
    EXPECT_TRUE(statusFrame()->isVisible());
    EXPECT_EQ(child<QLabel>("labelResultCaption")->text(), QString("Calculated hash for the text (SHA-256)"));
    EXPECT_TRUE(input->isEnabled());

    QTest::mouseClick(child<QPushButton>("buttonCopyHashHex"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), AbcHex);
    QTest::mouseClick(child<QPushButton>("buttonCopyHashBase64"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), AbcBase64);

    input->clear();
    ASSERT_TRUE(runAndWait());
    EXPECT_EQ(hex->toPlainText(), EmptyHex);
    EXPECT_EQ(child<QLabel>("labelResultCaption")->text(), QString("Calculated hash for the text"))
        << "an empty run reports no progress, so the caption names no algorithm";
}

TEST_F(MainWindowRun, EveryCharacterIsHashedAsItStands)
{
    struct Row
    {
        QString text;
        std::string hashed;
        const char *why;
    } const rows[] = {
        {QString::fromUtf8("a\xC2\xA0"
                           "b"),
            "a\xC2\xA0"
            "b",
            "no-break space stays C2 A0"},
        {QStringLiteral("a\r\nb"), "a\nb", "CR LF is one line break"},
        {QString("abc") + QChar(0) + QString("def"), "abc", "a NUL cuts the text"},
    };
    for (const Row &row : rows) {
        input->setPlainText(row.text);
        ASSERT_TRUE(runAndWait()) << row.why;
        EXPECT_EQ(hex->toPlainText(), sha256HexOf(row.hashed)) << row.why;
    }

    // Shift+Enter inserts a line separator, hashed as 0A.
    input->clear();
    QTest::keyClicks(input, "a");
    QTest::keyClick(input, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(input, "b");
    ASSERT_TRUE(input->document()->toRawText().contains(QChar::LineSeparator));
    ASSERT_TRUE(runAndWait());
    EXPECT_EQ(hex->toPlainText(), sha256HexOf("a\nb"));

    // "Copy entered text" copies what was hashed, the no-break space included.
    input->setPlainText(QString::fromUtf8("x\xC2\xA0y"));
    QTest::mouseClick(child<QPushButton>("buttonCopyInputText"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("x\xC2\xA0y"));
}

TEST_F(MainWindowRun, HexAndBase64InputAndTheirErrors)
{
    child<QRadioButton>("radioButtonParseAsHex")->setChecked(true);
    input->setPlainText("61 62\n63");
    ASSERT_TRUE(runAndWait());
    EXPECT_EQ(hex->toPlainText(), AbcHex);

    input->setPlainText("616");
    ASSERT_TRUE(runAndWait("Invalid HEX text!"));
    EXPECT_EQ(statusColor(), QColor(255, 0, 0));
    EXPECT_TRUE(hex->toPlainText().isEmpty());

    child<QRadioButton>("radioButtonParseAsBase64")->setChecked(true);
    input->setPlainText("YWJj");
    ASSERT_TRUE(runAndWait());
    EXPECT_EQ(base64->toPlainText(), AbcBase64);

    for (const char *bad : {"QQ=A", "YWJjZ", "YW Jj"}) {
        input->setPlainText(bad);
        ASSERT_TRUE(runAndWait("Invalid Base64 text!")) << bad;
        EXPECT_TRUE(base64->toPlainText().isEmpty()) << bad;
    }
}

TEST_F(MainWindowRun, StopDuringARunCancelsIt)
{
    select(Md2);
    input->setPlainText(largeText(LongRunBytes));
    QTest::keyClick(input, Qt::Key_F5);
    // The first progress report comes after the first block: the run is on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return status().contains("Remaining time"); }, 10000));
    EXPECT_FALSE(input->isEnabled());
    QTest::keyClick(window.get(), Qt::Key_F8);
    ASSERT_TRUE(waitForStatus(Canceled));
    EXPECT_EQ(statusColor(), QColor(255, 0, 0));
    EXPECT_TRUE(hex->toPlainText().isEmpty());
    EXPECT_TRUE(input->isEnabled());
}

TEST_F(MainWindowRun, StopBeforeTheEngineStartsIsNotLost)
{
    input->setPlainText("abc");
    {
        // The worker waits for the job while the Stop comes, as it would
        // while decoding a large HEX input.
        kestrow::sync::ScopedLock hold(&Access::jobLock(*window));
        window->onUiStartHashCalculation();
        window->onUiStopHashCalculation();
    }
    ASSERT_TRUE(waitForStatus(Canceled));

    // A Stop while idle does not touch the next run.
    window->onUiStopHashCalculation();
    ASSERT_TRUE(runAndWait());
    EXPECT_EQ(hex->toPlainText(), AbcHex);
}

TEST_F(MainWindowRun, StartBeforeTheFinishedSlotIsRefused)
{
    input->setPlainText("abc");
    window->onUiStartHashCalculation();
    // The worker has returned; its finished signal still waits in the queue.
    Access::waitForWorker(*window);
    input->setPlainText("other");
    window->onUiStartHashCalculation();
    EXPECT_EQ(status(), AlreadyRunning);
    ASSERT_TRUE(waitForStatus(Success));
    EXPECT_EQ(hex->toPlainText(), AbcHex);
    EXPECT_TRUE(input->isEnabled());
}

TEST_F(MainWindowRun, AnExceptionOnTheWorkerEndsTheRunAsAnError)
{
    input->setPlainText("abc");
    {
        kestrow::sync::ScopedLock hold(&Access::jobLock(*window));
        window->onUiStartHashCalculation();
        Access::setHash(*window, std::make_shared<ThrowingHash>());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return status().contains("53/6"); }, 10000)) << status().toStdString();
    EXPECT_TRUE(status().contains("5/4000"));
    EXPECT_TRUE(input->isEnabled());
    ASSERT_TRUE(runAndWait()) << "the next Start is not refused";
    EXPECT_EQ(hex->toPlainText(), AbcHex);
}

TEST_F(MainWindowRun, StatusFrameOpensOnlyAboveAMillionBytes)
{
    for (const int length : {1000000, 1000001}) {
        input->setPlainText(largeText(length));
        ASSERT_FALSE(statusFrame()->isVisible());
        {
            kestrow::sync::ScopedLock hold(&Access::jobLock(*window));
            window->onUiStartHashCalculation();
            // The started slot runs while the worker waits for the job.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !input->isEnabled(); }, 10000));
            const bool large = length > 1000000;
            EXPECT_EQ(statusFrame()->isVisible(), large) << length;
            if (large) {
                EXPECT_EQ(status(), QString("SHA-256. 0.000% processed."));
                EXPECT_EQ(child<QProgressBar>("progressBar")->value(), 0);
                EXPECT_TRUE(child<QProgressBar>("progressBar")->isVisible());
            }
        }
        ASSERT_TRUE(waitForStatus(Success));
    }
}

TEST_F(MainWindowRun, AutomaticCopyFollowsTheSetting)
{
    input->setPlainText("abc");
    struct Row
    {
        int setting;
        QString clipboard;
    } const rows[] = {{2, AbcHex}, {4, AbcBase64}, {1, "before"}, {3, "before"}, {5, "before"}};
    for (const Row &row : rows) {
        setSetting(thisapp::KeyWhatCopyToClipboard, row.setting);
        QGuiApplication::clipboard()->setText("before");
        ASSERT_TRUE(runAndWait());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), row.clipboard) << row.setting;
    }
    // Nothing is copied after a failed run.
    child<QRadioButton>("radioButtonParseAsHex")->setChecked(true);
    setSetting(thisapp::KeyWhatCopyToClipboard, 2);
    QGuiApplication::clipboard()->setText("before");
    input->setPlainText("zz");
    ASSERT_TRUE(runAndWait("Invalid HEX text!"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("before"));
}

TEST_F(MainWindowRun, EditingTheInputClearsAStaleResult)
{
    auto *caption = child<QLabel>("labelResultCaption");
    input->setPlainText("abc");
    ASSERT_TRUE(runAndWait());
    QTest::keyClicks(input, "d");
    EXPECT_TRUE(hex->toPlainText().isEmpty());
    EXPECT_FALSE(statusFrame()->isVisible());
    EXPECT_EQ(caption->text(), QString("Calculated hash for the text"));

    setSetting(thisapp::KeyClearResultIfInputTextChanged, false);
    input->setPlainText("abc");
    ASSERT_TRUE(runAndWait());
    QTest::keyClicks(input, "d");
    EXPECT_EQ(hex->toPlainText(), AbcHex);
    EXPECT_FALSE(statusFrame()->isVisible());
    EXPECT_EQ(caption->text(), QString("Calculated hash for the text (SHA-256)"));

    // The details follow the edits after a pause.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return child<QLabel>("labelInputTextCaption")->text() == "Text to calculate hash (length: 4)";
        },
        5000));
}

TEST_F(MainWindowRun, KeyTable)
{
    input->setPlainText("abc");
    QTest::keyClick(input, Qt::Key_F5, Qt::ShiftModifier);
    ASSERT_TRUE(waitForStatus(Success));

    input->setPlainText("abcd");
    {
        // A run started by mistake marks itself active on the spot, but its
        // worker reports some time later: watch for its signals over a
        // bounded wait, not one pass of the event loop.
        int runSignals = 0;
        QObject watcher;
        auto *dispatcher = window->findChild<CMsgDispatcher *>();
        ASSERT_NE(dispatcher, nullptr);
        const auto count = [&] { ++runSignals; };
        QObject::connect(dispatcher, &CMsgDispatcher::notifyHashCalculationStarted, &watcher, count);
        QObject::connect(dispatcher, &CMsgDispatcher::notifyHashCalculationFinished, &watcher, count);
        QTest::keyClick(input, Qt::Key_F5, Qt::AltModifier);
        QTest::keyClick(input, Qt::Key_F5, Qt::ControlModifier);
        EXPECT_TRUE(Access::isRunOver(*window)) << "Alt+F5 and Ctrl+F5 start nothing";
        EXPECT_FALSE(QTest::qWaitFor([&] { return runSignals > 0; }, 500))
            << "Alt+F5 or Ctrl+F5 started a run";
        EXPECT_TRUE(hex->toPlainText().isEmpty());
        EXPECT_FALSE(statusFrame()->isVisible());
    }

    QTest::keyClick(input, Qt::Key_F8, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(input->toPlainText(), QString("abcd"));
    QTest::keyClick(input, Qt::Key_F8, Qt::ControlModifier);
    EXPECT_TRUE(input->toPlainText().isEmpty());

    // During a run the disabled action leaves F5 to the window, which refuses.
    select(Md2);
    input->setPlainText(largeText(LongRunBytes));
    QTest::keyClick(input, Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !input->isEnabled(); }, 10000));
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_EQ(status(), AlreadyRunning);
    QTest::keyClick(window.get(), Qt::Key_F8);
    ASSERT_TRUE(waitForStatus(Canceled));

    // After a Stop the tool bar command waits for the next Start, and its
    // check mark keeps telling the truth.
    auto *toolBar = child<QToolBar>("toolBar");
    auto *showHide = child<QAction>("actionTools_showHideToolbar");
    showHide->trigger();
    EXPECT_TRUE(toolBar->isVisible());
    EXPECT_TRUE(showHide->isChecked());
}

TEST_F(MainWindowRun, ClosingTheWindowDuringARunStopsIt)
{
    select(Md2);
    input->setPlainText(largeText(LongRunBytes));
    QTest::keyClick(input, Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status().contains("Remaining time"); }, 10000));
    const std::shared_ptr<kestrow::crypto::IHash> running = Access::hash(*window);
    window.reset();
    // A stopped run leaves a zero digest behind; a finished one would not.
    uint8_t digest[16] = {1};
    ASSERT_EQ(running->getDigest(digest, sizeof(digest)), kestrow::Result());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(digest), 16), QByteArray(16, '\0'));
}

TEST_F(MainWindowRun, TheInputGetsTheKeyboardBackWhenARunEnds)
{
    // Keys go where the keyboard focus is, as a user's would.
    auto type = [](const char *keys) { QTest::keyClicks(nullptr, keys); };
    auto pressF5 = [&] {
        statusLine->clear();
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_F5);
    };
    type("abc");
    ASSERT_EQ(input->toPlainText(), QString("abc"));
    pressF5();
    ASSERT_TRUE(waitForStatus(Success));
    EXPECT_EQ(QApplication::focusWidget(), input);
    type("def");
    EXPECT_EQ(input->toPlainText(), QString("abcdef"));
    pressF5();
    ASSERT_TRUE(waitForStatus(Success));
    EXPECT_EQ(hex->toPlainText(), sha256HexOf("abcdef")) << "the edited text, not the stored job's";

    // Unchanged since the last run, and changed back to it.
    pressF5();
    ASSERT_TRUE(waitForStatus(Success));
    EXPECT_EQ(hex->toPlainText(), sha256HexOf("abcdef"));
    type("g");
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Backspace);
    pressF5();
    ASSERT_TRUE(waitForStatus(Success));
    EXPECT_EQ(hex->toPlainText(), sha256HexOf("abcdef"));

    // A stopped run gives it back as well.
    select(Md2);
    input->setPlainText(largeText(LongRunBytes));
    pressF5();
    ASSERT_TRUE(QTest::qWaitFor([&] { return status().contains("Remaining time"); }, 10000));
    ASSERT_FALSE(input->hasFocus());
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_F8);
    ASSERT_TRUE(waitForStatus(Canceled));
    EXPECT_EQ(QApplication::focusWidget(), input);
    input->clear();
    type("x");
    EXPECT_EQ(input->toPlainText(), QString("x"));
}

TEST_F(MainWindowRun, ALargeInputIsReadBetweenEvents)
{
    // Above the length that Start reads at once.
    const QString large = largeText(5000000);
    auto pressF5 = [&] {
        statusLine->clear();
        QTest::keyClick(input, Qt::Key_F5);
    };
    input->setPlainText(large);
    pressF5();
    // Start has returned with the reading under way: the run has begun.
    EXPECT_FALSE(input->isEnabled());
    EXPECT_FALSE(Access::isRunOver(*window));
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_EQ(status(), AlreadyRunning);
    ASSERT_TRUE(waitForStatus(Success));
    EXPECT_EQ(hex->toPlainText(), sha256HexOf(large.toStdString()));
    EXPECT_EQ(QApplication::focusWidget(), input);

    // An edit that reaches the input once the reading is under way, from
    // outside the window's own commands: the text hashed is the new one.
    input->setPlainText(largeText(12000000));
    pressF5();
    ASSERT_TRUE(Access::readOneSlice(*window)) << "the text is read in more than one slice";
    input->setPlainText("abc");
    ASSERT_TRUE(waitForStatus(Success));
    EXPECT_EQ(hex->toPlainText(), AbcHex);

    // A Stop during the reading ends the run.
    input->setPlainText(large);
    pressF5();
    QTest::keyClick(window.get(), Qt::Key_F8);
    ASSERT_TRUE(waitForStatus(Canceled));
    EXPECT_TRUE(Access::isRunOver(*window));
    EXPECT_TRUE(hex->toPlainText().isEmpty());
    EXPECT_TRUE(input->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), input);

    // A text refused once read gives the controls back as well.
    child<QRadioButton>("radioButtonParseAsHex")->setChecked(true);
    input->setPlainText(large + "z");
    pressF5();
    ASSERT_TRUE(waitForStatus(InvalidHex));
    EXPECT_TRUE(Access::isRunOver(*window));
    EXPECT_TRUE(input->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), input);
    ASSERT_TRUE(runAndWait(InvalidHex)) << "the next Start is not refused as running";
}

TEST_F(MainWindowRun, ALargeInputIsHashedWithTheChoiceAndTheTextOfItsStart)
{
    const QString large = largeText(5000000);
    auto *parseAsText = child<QRadioButton>("radioButtonParseAsText");
    auto *parseAsHex = child<QRadioButton>("radioButtonParseAsHex");
    auto *caption = child<QLabel>("labelResultCaption");

    // The algorithm and "Parse as" changed while the text is read: the
    // choice at F5 decides the digest, the caption and any refusal.
    struct Row
    {
        QRadioButton *formatAtStart;
        QString text;
        QRadioButton *formatAfter;
        QString status;
        QString digest; // "" for a refusal
    } const rows[] = {
        {parseAsText, large, parseAsHex, Success, sha256HexOf(large.toStdString())},
        {parseAsHex, large + "z", parseAsText, InvalidHex, QString()},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.status.toStdString());
        select(Sha256);
        row.formatAtStart->setChecked(true);
        input->setPlainText(row.text);
        statusLine->clear();
        QTest::keyClick(input, Qt::Key_F5);
        ASSERT_TRUE(Access::isReading(*window));
        select(Md2);
        row.formatAfter->setChecked(true);
        ASSERT_TRUE(waitForStatus(row.status));
        EXPECT_EQ(hex->toPlainText(), row.digest);
        if (!row.digest.isEmpty()) {
            EXPECT_EQ(caption->text(), QString("Calculated hash for the text (SHA-256)"));
        }
    }

    // Ctrl+F8 clears the input during the reading, before its first turn and
    // after one slice: the run hashes the text at F5 all the same.
    select(Sha256);
    parseAsText->setChecked(true);
    for (int slicesFirst : {0, 1}) {
        SCOPED_TRACE(slicesFirst);
        // Not the stored job's text, which Start would not read again.
        const QString text = large + QString::number(slicesFirst);
        input->setPlainText(text);
        statusLine->clear();
        QTest::keyClick(input, Qt::Key_F5);
        ASSERT_TRUE(Access::isReading(*window));
        for (int i = 0; i < slicesFirst; ++i)
            ASSERT_TRUE(Access::readOneSlice(*window));
        QTest::keyClick(window.get(), Qt::Key_F8, Qt::ControlModifier);
        EXPECT_TRUE(input->toPlainText().isEmpty());
        ASSERT_TRUE(waitForStatus(Success));
        EXPECT_EQ(hex->toPlainText(), sha256HexOf(text.toStdString()));
        EXPECT_TRUE(input->toPlainText().isEmpty());
    }
}

TEST_F(MainWindowRun, TheKeyboardComesBackWhenTheWindowIsActivatedAfterTheRun)
{
    // The run ends while another window is active, as with Help > About open.
    select(Md2);
    const QString large = largeText(LongRunBytes);
    input->setPlainText(large);
    input->moveCursor(QTextCursor::End);
    QTest::keyClick(input, Qt::Key_F5);
    ASSERT_FALSE(input->hasFocus());
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(Access::isRunOver(*window)) << "the run must end while the other window is active";
    child<QAction>("actionHash_stop")->trigger();
    ASSERT_TRUE(waitForStatus(Canceled));
    ASSERT_FALSE(window->isActiveWindow());

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClicks(nullptr, "def");
    EXPECT_EQ(input->toPlainText(), large + "def");
}

TEST_F(MainWindowRun, CommandsOpenTheShortcutListAndTheMakersPages)
{
    QString listed;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<CkeyboardShortcutInfoDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        listed = dialog->findChild<QTextEdit *>("textEditDetails")->toPlainText();
        dialog->accept();
    });
    child<QAction>("actionTools_keyboardShortcuts")->trigger();
    EXPECT_TRUE(listed.contains("'Ctrl+F8' (Cmd+F8) - Clear entered data"));

    UrlCatcher catcher;
    for (const char *scheme : {"https", "http", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    child<QAction>("actionHelp_homePage")->trigger();
    child<QAction>("actionHelp_donate")->trigger();
    child<QAction>("actionHelp_supportEmail")->trigger();
    for (const char *scheme : {"https", "http", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);
    ASSERT_EQ(catcher.urls.size(), 3);
    EXPECT_EQ(catcher.urls[2].scheme(), QString("mailto"));
    EXPECT_TRUE(catcher.urls[2].toString().contains("subject=Quendal"));
}

#include "mainwindow_hashrun_test.moc"
