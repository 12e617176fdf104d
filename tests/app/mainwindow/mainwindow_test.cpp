// The main window as a user first meets it: the form's objects, the title,
// the algorithm list, and the fonts, colours and algorithm that the
// settings hold.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QWidgetAction>
#include <gtest/gtest.h>
#include <memory>

#include "app/mainwindow/dragdropframe.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/progressbarframe.h"
#include "app/mainwindow/selectalgframe.h"
#include "app_test_support.h"
#include "foundation/logger/logger.h"
#include "platform/taskbar.h"

namespace {

// Finds a child by object name at any depth, not only direct children. It returns null when no
// object of type T has that name, so each caller either compares with nullptr or asserts before
// dereferencing.
template<typename T = QObject>
T *child(QObject &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}

// A null QString, the default argument, removes the settings file so that every default applies;
// any string that is not null is written as the settings fixture first. The window is shown
// because the stored fonts, colours and algorithm are applied on its first show.
std::unique_ptr<CMainWindow> showWindow(const QString &settings = {})
{
    if (settings.isNull())
        quendal_test::removeSettingsFile();
    else
        quendal_test::writeSettingsFixture(settings);
    // Held in a unique_ptr so that each test, or each pass of a loop, destroys its window before
    // the next settings are written.
    auto window = std::make_unique<CMainWindow>(nullptr);
    window->show();
    return window;
}

// Reads the maximum level of the logger singleton. The window's constructor sets that level from
// the LogLevel setting, and the singleton outlives every window, so the value is whatever the last
// constructed window left.
int loggerLevel()
{
    return kestrow::logger::LogSender<char>::instance()->getMaxLevel();
}

} // namespace

// The window is constructed but never shown, because these checks need only the form's objects and
// not the set-up that first show performs.
TEST(MainWindow, FormHasEveryNamedObject)
{
    CMainWindow window(nullptr);
    const char *const actions[] = {"actionFile_copyInputText", "actionFile_clearInputText", "actionFile_exit",
        "actionHash_calculate", "actionHash_stop", "actionHash_selectAlgorithm", "actionHash_copyHexHash",
        "actionHash_copyBase64Hash", "actionTools_showHideToolbar", "actionTools_keyboardShortcuts",
        "actionTools_options", "actionHelp_homePage", "actionHelp_supportEmail", "actionHelp_donate",
        "actionHelp_about"};
    // EXPECT rather than ASSERT, with the name streamed into the message, so a single run reports
    // every missing action instead of stopping at the first.
    for (const char *name : actions)
        EXPECT_NE(child<QAction>(window, name), nullptr) << name;

    const char *const frames[] = {"frameInputData", "frameInputTextCaption", "frameInputDataContent",
        "frameTextParseMode", "frameInputText", "frameTextControls", "frameResult", "frameResultCaption",
        "frameResultContent", "frameResultHex", "frameResultHexCaption", "frameHashHex", "frameCopyHashHex",
        "frameResultBase64", "frameResultBase64Caption", "frameHashBase64", "frameCopyHashBase64"};
    // Here ASSERT ends the test on the first missing frame, because the shape check on the next
    // line would dereference null.
    for (const char *name : frames) {
        auto *frame = child<QFrame>(window, name);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->frameShape(), QFrame::NoFrame) << name;
    }

    const char *const layouts[] = {"verticalLayoutMain", "verticalLayoutInputData",
        "horizontalLayoutInputTextCaption", "verticalLayoutInputDataContent", "horizontalLayout",
        "horizontalLayoutInputText", "verticalLayoutTextControls", "verticalLayoutOutputFile",
        "horizontalLayoutOutputFileCaption", "verticalLayoutResultContent", "verticalLayoutResultHex",
        "horizontalLayoutResultHexCaption", "horizontalLayoutHashHex", "verticalLayoutCopyHashHex",
        "verticalLayoutResultBase64", "horizontalLayoutResultBase64Caption", "horizontalLayoutHashBase64",
        "verticalLayoutCopyHashBase64"};
    for (const char *name : layouts)
        EXPECT_NE(child<QLayout>(window, name), nullptr) << name;

    EXPECT_NE(child<QWidget>(window, "centralWidget"), nullptr);
    EXPECT_NE(child<CDragDropFrame>(window, "frameInputData"), nullptr);
    for (const char *name : {"labelInputTextCaption", "labelTextParseMode", "labelResultCaption",
             "labelResultHexCaption", "labelResultBase64Caption"})
        EXPECT_NE(child<QLabel>(window, name), nullptr) << name;
    for (const char *name : {"radioButtonParseAsText", "radioButtonParseAsHex", "radioButtonParseAsBase64"})
        EXPECT_NE(child<QRadioButton>(window, name), nullptr) << name;
    for (const char *name : {"plainTextEditInput", "plainTextEditHashHex", "plainTextEditHashBase64"})
        EXPECT_NE(child<QPlainTextEdit>(window, name), nullptr) << name;
    // The copy and clear buttons must be icon-only: empty text, a non-empty tooltip and a fixed
    // size of 38 by 38.
    for (const char *name :
        {"buttonCopyInputText", "buttonClearInputText", "buttonCopyHashHex", "buttonCopyHashBase64"}) {
        auto *button = child<QPushButton>(window, name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->text().isEmpty()) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
        EXPECT_EQ(button->size(), QSize(38, 38)) << name;
    }
    for (const char *name : {"menuFile", "menuEncryption", "menuTools", "menuHelp"})
        EXPECT_NE(child<QMenu>(window, name), nullptr) << name;
    // The named menu bar and status bar must be the very objects QMainWindow returns, not extra
    // widgets that merely carry those names.
    EXPECT_EQ(window.menuBar(), child<QMenuBar>(window, "menuBar"));
    EXPECT_EQ(window.statusBar(), child<QStatusBar>(window, "statusBar"));
    EXPECT_NE(child<QToolBar>(window, "toolBar"), nullptr);
    EXPECT_EQ(window.objectName(), QStringLiteral("CMainWindow"));
    // Without a show the title is the bare form title. The versioned title checked in the
    // fresh-settings test comes only from first show.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quendal"));
}

TEST(MainWindow, FormProperties)
{
    CMainWindow window(nullptr);
    auto *splitter = child<QSplitter>(window, "splitterMain");
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->orientation(), Qt::Vertical);
    EXPECT_FALSE(splitter->childrenCollapsible());
    // The splitter order must be the input area first and the result area second, and neither
    // child can be collapsed away.
    EXPECT_EQ(splitter->widget(0)->objectName(), QStringLiteral("frameInputData"));
    EXPECT_EQ(splitter->widget(1)->objectName(), QStringLiteral("frameResult"));
    EXPECT_EQ(child<QFrame>(window, "frameInputData")->minimumHeight(), 175);
    EXPECT_EQ(child<QFrame>(window, "frameResult")->minimumHeight(), 185);
    EXPECT_EQ(child<QFrame>(window, "frameResult")->maximumHeight(), 400);
    EXPECT_TRUE(child<QRadioButton>(window, "radioButtonParseAsText")->isChecked());
    EXPECT_TRUE(child<QPlainTextEdit>(window, "plainTextEditHashHex")->isReadOnly());
    EXPECT_TRUE(child<QPlainTextEdit>(window, "plainTextEditHashBase64")->isReadOnly());
    auto *showHide = child<QAction>(window, "actionTools_showHideToolbar");
    EXPECT_TRUE(showHide->isCheckable());
    EXPECT_TRUE(showHide->isChecked());
    EXPECT_EQ(child<QAction>(window, "actionHash_calculate")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(child<QAction>(window, "actionHash_stop")->shortcut(), QKeySequence(Qt::Key_F8));
    // Clearing the input is bound to Ctrl+F8, beside plain F8 for Stop.
    EXPECT_EQ(
        child<QAction>(window, "actionFile_clearInputText")->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_F8));
    EXPECT_EQ(child<QMenu>(window, "menuEncryption")->title(), QStringLiteral("Hash"));

    // Calculate, the algorithm frame, Stop, a separator, Options.
    const QList<QAction *> tools = child<QToolBar>(window, "toolBar")->actions();
    ASSERT_EQ(tools.size(), 5);
    EXPECT_EQ(tools[0]->objectName(), QStringLiteral("actionHash_calculate"));
    // The second toolbar entry may or may not be a QWidgetAction holding the algorithm frame.
    // Either way, the widget the toolbar shows for it must contain the combo box.
    auto *frameAction = qobject_cast<QWidgetAction *>(tools[1]);
    EXPECT_TRUE(
        frameAction == nullptr || qobject_cast<CSelectAlgFrame *>(frameAction->defaultWidget()) != nullptr);
    EXPECT_NE(
        child<QToolBar>(window, "toolBar")->widgetForAction(tools[1])->findChild<QComboBox *>(), nullptr);
    EXPECT_EQ(tools[2]->objectName(), QStringLiteral("actionHash_stop"));
    EXPECT_TRUE(tools[3]->isSeparator());
    EXPECT_EQ(tools[4]->objectName(), QStringLiteral("actionTools_options"));

    // The status frame sits in the status bar, hidden.
    auto *status = window.findChild<CProgressBarFrame *>();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->parentWidget(), window.statusBar());
    EXPECT_TRUE(status->isHidden());
}

TEST(MainWindow, AlgorithmListAndProvider)
{
    CMainWindow window(nullptr);
    auto *combo = child<QComboBox>(window, "comboBoxSelectAlg");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 41);
    EXPECT_EQ(window.getAlgorithmCount(), 41);

    thisapp::SHashAlgId key {5, 5};
    // A sentinel key exposes how bad indices are handled. Indices -1 and 41 both fail and leave
    // the key untouched, while 40, the last of the 41 entries, fills it with {1, 401}.
    EXPECT_FALSE(window.getAlgorithm(key, -1));
    EXPECT_FALSE(window.getAlgorithm(key, 41));
    EXPECT_EQ(key, (thisapp::SHashAlgId {5, 5}));
    EXPECT_TRUE(window.getAlgorithm(key, 40));
    EXPECT_EQ(key, (thisapp::SHashAlgId {1, 401}));
    EXPECT_EQ(window.getAlgorithmName({0, 110}), "Skein1024-1024");
    // Availability is looked up by key: of the three keys tried, only {300, 110} counts as
    // available.
    EXPECT_TRUE(window.isAlgorithmAvailable({300, 110}));
    EXPECT_FALSE(window.isAlgorithmAvailable({1, 110}));
    EXPECT_FALSE(window.isAlgorithmAvailable({10, 11}));

    // qobject_cast relies on Qt's meta-object data. Each interface must therefore be declared to
    // it and must resolve to the same address that a static_cast gives.
    EXPECT_EQ(qobject_cast<kestrow::CBaseApp *>(&window), static_cast<kestrow::CBaseApp *>(&window));
    EXPECT_EQ(qobject_cast<thisapp::IHashAlgProvider *>(&window),
        static_cast<thisapp::IHashAlgProvider *>(&window));
    EXPECT_EQ(qobject_cast<kestrow::thread::IRunnable *>(&window),
        static_cast<kestrow::thread::IRunnable *>(&window));
    EXPECT_EQ(qobject_cast<kestrow::crypto::IHashCallback *>(&window),
        static_cast<kestrow::crypto::IHashCallback *>(&window));
    EXPECT_EQ(qobject_cast<thisapp::IAppOptionsChanged *>(&window),
        static_cast<thisapp::IAppOptionsChanged *>(&window));
}

TEST(MainWindow, FreshSettingsGiveEveryDefault)
{
    auto window = showWindow();
    // With no settings file, first show adds the version to the title and selects SHA-256, and the
    // log level stays at 0.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quendal v2.0.3.141"));
    EXPECT_EQ(child<QComboBox>(*window, "comboBoxSelectAlg")->currentText(), QStringLiteral("SHA-256"));
    EXPECT_EQ(loggerLevel(), 0);

    const QFont appFont = QApplication::font();
    auto *input = child<QPlainTextEdit>(*window, "plainTextEditInput");
    EXPECT_EQ(input->font().pointSize(), appFont.pointSize());
    // In Qt 5's weight scale, 50 is normal and 75 is bold. By default the input is normal at the
    // application size, while the two outputs and the result caption are bold and one point
    // larger.
    EXPECT_EQ(input->font().weight(), 50);
    for (const char *name : {"plainTextEditHashHex", "plainTextEditHashBase64", "labelResultCaption"}) {
        auto *widget = child<QWidget>(*window, name);
        EXPECT_EQ(widget->font().pointSize(), appFont.pointSize() + 1) << name;
        EXPECT_EQ(widget->font().weight(), 75) << name;
    }
    // An empty style sheet shows that no stored colour pair was applied.
    for (const char *name : {"plainTextEditInput", "plainTextEditHashHex", "plainTextEditHashBase64"})
        EXPECT_TRUE(child<QWidget>(*window, name)->styleSheet().isEmpty()) << name;
    EXPECT_TRUE(window->findChild<CProgressBarFrame *>()->isHidden());

    // The taskbar progress exists before the first show and is attached by it.
    quendal::platform::TaskbarButton *button = window->getTaskbarButton();
    // The button must be tied to the native window that exists once the window is shown, with its
    // progress still hidden and at zero.
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->window(), window->windowHandle());
    EXPECT_FALSE(button->progress()->isVisible());
    EXPECT_EQ(button->progress()->value(), 0);
}

TEST(MainWindow, StoredFontsAndColoursApplyOnFirstShow)
{
    // The colours are stored as signed integers. As the expectations trace, -16777216 and -1
    // become #000000 and #ffffff for the input, and -16776961 and -256 become #0000ff and #ffff00
    // for both outputs. The sizes 24 and 6 are both accepted.
    auto window = showWindow(QStringLiteral("InputWindowTextColor=-16777216\n"
                                            "InputWindowBkgColor=-1\n"
                                            "InputWindowFontName=DejaVu Serif\n"
                                            "InputWindowFontSize=24\n"
                                            "InputWindowFontBold=true\n"
                                            "OutputWindowTextColor=-16776961\n"
                                            "OutputWindowBkgColor=-256\n"
                                            "OutputWindowFontSize=6\n"
                                            "OutputWindowFontBold=false\n"));
    auto *input = child<QPlainTextEdit>(*window, "plainTextEditInput");
    EXPECT_EQ(
        input->styleSheet(), QStringLiteral("QPlainTextEdit {color: #000000; background-color: #ffffff;}"));
    EXPECT_EQ(input->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(input->font().pointSize(), 24);
    // InputWindowFontBold=true gives weight 75; OutputWindowFontBold=false gives the outputs
    // weight 50 in place of their default bold.
    EXPECT_EQ(input->font().weight(), 75);
    for (const char *name : {"plainTextEditHashHex", "plainTextEditHashBase64"}) {
        auto *output = child<QPlainTextEdit>(*window, name);
        EXPECT_EQ(output->styleSheet(),
            QStringLiteral("QPlainTextEdit {color: #0000ff; background-color: #ffff00;}"))
            << name;
        EXPECT_EQ(output->font().pointSize(), 6) << name;
        EXPECT_EQ(output->font().weight(), 50) << name;
    }
}

TEST(MainWindow, HalfAColourPairOrAnOddSizeIsIgnored)
{
    const int appSize = QApplication::font().pointSize();
    // Colours apply only as a complete, numeric pair. The input has a background but no text
    // colour, and the output's background "white" is not a number, so neither gets a style sheet.
    // The font name still applies on its own.
    auto window = showWindow(QStringLiteral("InputWindowBkgColor=-1\n"
                                            "InputWindowFontName=DejaVu Serif\n"
                                            "InputWindowFontSize=5\n"
                                            "OutputWindowTextColor=-16777216\n"
                                            "OutputWindowBkgColor=white\n"
                                            "OutputWindowFontSize=25\n"));
    auto *input = child<QPlainTextEdit>(*window, "plainTextEditInput");
    EXPECT_TRUE(input->styleSheet().isEmpty());
    EXPECT_EQ(input->font().family(), QStringLiteral("DejaVu Serif"));
    // Sizes 5 and 25 are refused, so the fonts fall back to the application size and to that size
    // plus one. Together with the accepted 6 and 24 above, the valid range includes 6 through 24.
    EXPECT_EQ(input->font().pointSize(), appSize);
    auto *output = child<QPlainTextEdit>(*window, "plainTextEditHashHex");
    EXPECT_TRUE(output->styleSheet().isEmpty());
    EXPECT_EQ(output->font().pointSize(), appSize + 1);
    // Only the size is refused for the output; its default bold weight remains.
    EXPECT_EQ(output->font().weight(), 75);
}

TEST(MainWindow, LogLevelFromTheSettings)
{
    struct Case
    {
        const char *stored;
        int level;
    };
    // Stored levels 6 and 0 take effect, while 7, -1 and non-numeric text all fall back to 0.
    const Case cases[] = {{"6", 6}, {"0", 0}, {"7", 0}, {"-1", 0}, {"debug", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // The fixture is written before construction because the constructor, with no show,
        // already sets the level.
        quendal_test::writeSettingsFixture(QStringLiteral("LogLevel=") + QString::fromLatin1(c.stored));
        CMainWindow window(nullptr);
        EXPECT_EQ(loggerLevel(), c.level);
    }
}

TEST(MainWindow, UseLogFileStartsTheFileLogger)
{
    const QString logPath = quendal_test::dataHome() + QStringLiteral("/Kestrow/Quendal/quendal.log");
    {
        quendal_test::writeSettingsFixture(QStringLiteral("LogLevel=6\nUseLogFile=true"));
        CMainWindow window(nullptr);
        EXPECT_EQ(window.getLogFilePath(), logPath);
        // The appender must be present while the window lives. The file's contents are read only
        // after the block has destroyed the window.
        EXPECT_TRUE(kestrow::logger::LogSender<char>::instance()->appenders.find(1));
    }
    // The window's end removes the appender, which writes what it holds.
    QFile file(logPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("File logger was started."));
}

TEST(MainWindow, DefaultAlgorithmOnFirstShow)
{
    struct Case
    {
        const char *settings;
        const char *selected;
    };
    // The cases cover four outcomes. An available stored key is selected;
    // UseDefaultAlgorithmAtStarting=false ignores the stored key; an unavailable key falls back to
    // SHA-256; and {1, 401}, the last entry of the list, can be selected.
    const Case cases[] = {
        {"DefaultCryptoLibrary=300\nDefaultCryptoHashAlgorithm=101", "Skein256-256"},
        {"UseDefaultAlgorithmAtStarting=false\nDefaultCryptoLibrary=300\nDefaultCryptoHashAlgorithm=101",
            "SHA-256"},
        {"DefaultCryptoLibrary=10\nDefaultCryptoHashAlgorithm=11", "SHA-256"},
        {"DefaultCryptoLibrary=1\nDefaultCryptoHashAlgorithm=401", "CRC32 (4-bite)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.settings);
        auto window = showWindow(QString::fromLatin1(c.settings));
        EXPECT_EQ(
            child<QComboBox>(*window, "comboBoxSelectAlg")->currentText(), QString::fromLatin1(c.selected));
    }
}

TEST(MainWindow, FirstShowSetUpHappensOnce)
{
    auto window = showWindow();
    auto *combo = child<QComboBox>(*window, "comboBoxSelectAlg");
    // Both the title and the selection are changed after first show. A hide and a second show must
    // keep both changes, which proves that the title and default-algorithm set-up do not run
    // again.
    combo->setCurrentIndex(0);
    window->setWindowTitle(QStringLiteral("changed"));
    window->hide();
    window->show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("changed"));
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST(MainWindow, StatusOperationsShowTheFrame)
{
    auto window = showWindow();
    auto *status = window->findChild<CProgressBarFrame *>();
    auto *bar = status->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    // A progress value is set first, so the check shows the error status hiding the bar and making
    // the frame visible. The success status then replaces the text in the same line edit.
    status->setProgress(50.0f, QStringLiteral("half"));
    window->showErrorStatus(QStringLiteral("Failed"));
    EXPECT_FALSE(status->isHidden());
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(status->findChild<QLineEdit *>()->text(), QStringLiteral("Failed"));
    window->showSuccessStatus(QStringLiteral("Done"));
    EXPECT_EQ(status->findChild<QLineEdit *>()->text(), QStringLiteral("Done"));
}
