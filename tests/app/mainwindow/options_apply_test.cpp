// The options, algorithm-selection and About commands of the main window,
// end to end: the dialogs open preset from the settings, and what they
// accept is stored and takes effect at once. Each test runs in its own
// process with empty settings.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app/appsettings.h"
#include "app/dialogs/aboutdialog.h"
#include "app/dialogs/optionsdialog.h"
#include "app/dialogs/selectalgorithmdialog.h"
#include "app/mainwindow/applyoptions.h"
#include "app/mainwindow/mainwindow.h"
#include "app/mainwindow/selectalgframe.h"
#include "app/windowstyle.h"
#include "app_test_support.h"
#include "foundation/i18n/strbundle.h"
#include "foundation/logger/logger.h"
#include "tests/app/support/fakes.h"
#include "tests/app/support/gui_test.h"
#include "tests/support/log_recorder.h"

namespace {

using quendal::test::findWidget;
using quendal::test::onModalDialog;

constexpr uint32_t RuRu = 1049;

// Looks a widget up by object name under root and records a non-fatal failure naming it when it is
// absent. The null pointer is still returned, and callers use it without a check, so the failure
// message is what identifies the missing widget.
template<typename T>
T *child(QWidget *root, const char *name)
{
    T *found = findWidget<T>(root, name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Uses a fresh CAppSettings for each read. An invalid QVariant means the key is absent, which some
// tests check with isValid().
QVariant stored(const char *key)
{
    CAppSettings settings;
    return settings.value(QString::fromLatin1(key));
}

// The window built in SetUp already exists by then. So these keys matter to code that reads the
// settings later, such as the options dialog presetting its controls when it opens.
void store(std::initializer_list<std::pair<const char *, QVariant>> values)
{
    CAppSettings settings;
    for (const auto &[key, value] : values)
        settings.setValue(QString::fromLatin1(key), value);
}

// Chooses the row whose item data equals lcid. If no row has it, findData gives -1 and
// setCurrentIndex(-1) leaves no row selected.
void selectLanguage(QWidget *dialog, uint32_t lcid)
{
    auto *box = child<QComboBox>(dialog, "comboBoxLanguage");
    box->setCurrentIndex(box->findData(lcid));
}

void selectText(QComboBox *box, const QString &text)
{
    // findText needs an exact match and gives -1 otherwise. The ASSERT below then returns only
    // from this helper, not from the test, but the failure is still recorded.
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
}

// The action's text tells which language the window currently uses: "Options" in English,
// "Параметры" after Russian is applied. An empty string means the action was not found.
QString optionsActionText(QWidget *window)
{
    auto *action = window->findChild<QAction *>(QStringLiteral("actionTools_options"));
    return action != nullptr ? action->text() : QString();
}

// Each test gets a shown, exposed main window with the English bundle loaded. TearDown destroys
// the window before it clears the logger appenders and resets the maximum level to 0.
struct MainWindowOptionsTest : ::testing::Test
{
    // Before the window, so that it outlives the window's last log line.
    quendal::test::LogRecorder recorder;
    // Held by a unique_ptr so that a test can reset and reopen it, as
    // ColoursAndFontsSurviveARestart does to check what is read back at start.
    std::unique_ptr<CMainWindow> window;

    // The wait for exposure lets later checks on visibility, fonts and style sheets see a laid-out
    // window. An ASSERT here returns only from openWindow.
    void openWindow()
    {
        window = std::make_unique<CMainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void SetUp() override
    {
        // Loaded before the window is built, so the window's texts start in English; expectations
        // such as "Options" depend on it.
        kestrow::i18n::getStrBundleMgr()->loadLocale("en", "US", true);
        openWindow();
    }

    void TearDown() override
    {
        // The window goes first, so its last log lines still reach appenders that are registered.
        // Clearing the appenders afterwards drops the recorder's registration before the recorder
        // member is destroyed.
        window.reset();
        kestrow::logger::LogSender<char>::instance()->appenders.clear();
        kestrow::logger::LogSender<char>::instance()->setMaxLevel(0);
    }

    // Opens the options dialog, acts on it, and returns once it is closed.
    void withOptions(std::function<void(COptionsDialog *)> action)
    {
        // Stays false if the options dialog never opened, which EXPECT_TRUE(ran) then reports.
        bool ran = false;
        // The handler is registered before onUiShowOptions runs the dialog modally. Each action
        // therefore ends by clicking OK or Cancel, which closes the dialog and lets the call below
        // return.
        onModalDialog<COptionsDialog>([&](COptionsDialog *dialog) {
            ran = true;
            action(dialog);
        });
        window->onUiShowOptions();
        EXPECT_TRUE(ran);
    }

    QString algorithmFrameText()
    {
        // The window's selection frame names algorithms in its own form, e.g. "Skein512-512",
        // while the options dialog lists "Skein512-512 (64-byte)".
        return child<QComboBox>(window.get(), "comboBoxSelectAlg")->currentText();
    }
};

TEST_F(MainWindowOptionsTest, DialogOpensPresetFromTheSettings)
{
    // The dialog opens only after these keys are written, so each expectation below checks that
    // one control was preset from one of these keys.
    store({{"LocaleId", 1049}, {"UseDefaultAlgorithmAtStarting", false}, {"DefaultCryptoLibrary", 300},
        {"DefaultCryptoHashAlgorithm", 105}, {"HideSha3Old", true}, {"ClearResultIfInputTextChanged", false},
        {"WhatCopyToClipboard", 3}, {"LogLevel", 9}, {"UseLogFile", false}});
    withOptions([](COptionsDialog *dialog) {
        EXPECT_EQ(child<QComboBox>(dialog, "comboBoxLanguage")->currentData().toUInt(), RuRu);
        // The stored default shows although it is not selected at start.
        EXPECT_EQ(child<QComboBox>(dialog, "comboBoxDefaultAlg")->currentText(),
            QStringLiteral("Skein512-512 (64-byte)"));
        EXPECT_FALSE(child<QCheckBox>(dialog, "checkBoxSetDefaultAlg")->isChecked());
        EXPECT_TRUE(child<QCheckBox>(dialog, "checkBoxHideSha3Old")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(dialog, "checkBoxClearResultIfInputTextChanged")->isChecked());
        EXPECT_TRUE(child<QRadioButton>(dialog, "radioButtonAutocopyNothing")->isChecked());
        EXPECT_EQ(child<QComboBox>(dialog, "comboBoxLogLevel")->currentText(), QStringLiteral("OFF"));
        EXPECT_FALSE(child<QCheckBox>(dialog, "checkBoxUseLogFile")->isChecked());
        // Cancel closes the dialog, and the seeded keys are left as they were.
        child<QPushButton>(dialog, "buttonCancel")->click();
    });
}

// OK stores what the user changed and nothing else: what was stored and is
// shown otherwise, or not shown at all, stays as it was.
TEST_F(MainWindowOptionsTest, OkStoresOnlyWhatTheUserChanged)
{
    // A language without a file (the program shows English), a default
    // algorithm the user does not select at start, and an autocopy value
    // without a radio button.
    store({{"LocaleId", 1031}, {"UseDefaultAlgorithmAtStarting", false}, {"DefaultCryptoLibrary", 300},
        {"DefaultCryptoHashAlgorithm", 105}, {"WhatCopyToClipboard", 3}});
    // The key list before OK. Comparing it after OK shows that no key was added for a control the
    // user left alone.
    const QStringList keys = CAppSettings().allKeys();
    withOptions([](COptionsDialog *dialog) { child<QPushButton>(dialog, "buttonOk")->click(); });
    EXPECT_EQ(CAppSettings().allKeys(), keys);
    // The dialog shows English for 1031, yet the stored id is kept, and the bundle and the action
    // text stay English.
    EXPECT_EQ(stored("LocaleId").toUInt(), 1031u);
    EXPECT_EQ(stored("WhatCopyToClipboard").toInt(), 3);
    EXPECT_EQ(stored("DefaultCryptoHashAlgorithm").toInt(), 105);
    EXPECT_EQ(QString::fromStdString(kestrow::i18n::getStrBundleMgr()->getLanguage()), QStringLiteral("en"));
    EXPECT_EQ(optionsActionText(window.get()), QStringLiteral("Options"));
    // After OK the frame shows the stored default even though UseDefaultAlgorithmAtStarting is
    // false.
    EXPECT_EQ(algorithmFrameText(), QStringLiteral("Skein512-512"));

    // Only two controls change. Their keys take the new values (autocopy 4; library 1 with
    // algorithm 303 for MD5), while the key list and LocaleId stay as they were.
    withOptions([](COptionsDialog *dialog) {
        child<QRadioButton>(dialog, "radioButtonAutocopyBase64")->setChecked(true);
        selectText(child<QComboBox>(dialog, "comboBoxDefaultAlg"), QStringLiteral("MD5 (16-byte)"));
        child<QPushButton>(dialog, "buttonOk")->click();
    });
    EXPECT_EQ(CAppSettings().allKeys(), keys);
    EXPECT_EQ(stored("WhatCopyToClipboard").toInt(), 4);
    EXPECT_EQ(stored("DefaultCryptoLibrary").toInt(), 1);
    EXPECT_EQ(stored("DefaultCryptoHashAlgorithm").toInt(), 303);
    EXPECT_EQ(stored("LocaleId").toUInt(), 1031u);
    // Choosing a default algorithm in the dialog does not tick the start-up box.
    EXPECT_FALSE(stored("UseDefaultAlgorithmAtStarting").toBool());
}

// Two windows of the program share one settings file. With the options open
// in both, OK in the second must not undo what OK in the first stored.
TEST_F(MainWindowOptionsTest, OkInASecondWindowKeepsWhatTheFirstStored)
{
    // Destroyed when the test body ends, before the fixture's TearDown resets the first window.
    CMainWindow second;
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    bool ran = false;
    // This handler opens the first window's dialog through withOptions, so both dialogs are open
    // at once. The first dialog's OK comes before the second's.
    onModalDialog<COptionsDialog>([&](COptionsDialog *secondDialog) {
        ran = true;
        EXPECT_EQ(secondDialog->parentWidget(), &second);
        withOptions([&](COptionsDialog *firstDialog) {
            EXPECT_EQ(firstDialog->parentWidget(), window.get());
            child<QRadioButton>(firstDialog, "radioButtonAutocopyHex")->setChecked(true);
            selectText(child<QComboBox>(firstDialog, "comboBoxInWndFontSize"), QStringLiteral("17"));
            child<QPushButton>(firstDialog, "buttonOk")->click();
        });
        // The first OK has already stored its autocopy choice (2) by the time the second dialog is
        // still open.
        EXPECT_EQ(stored("WhatCopyToClipboard").toInt(), 2);
        // The second dialog changes only this checkbox before its OK.
        child<QCheckBox>(secondDialog, "checkBoxClearResultIfInputTextChanged")->setChecked(false);
        child<QPushButton>(secondDialog, "buttonOk")->click();
    });
    second.onUiShowOptions();
    ASSERT_TRUE(ran);

    EXPECT_EQ(stored("WhatCopyToClipboard").toInt(), 2);
    EXPECT_EQ(stored("InputWindowFontSize").toInt(), 17);
    EXPECT_FALSE(stored("ClearResultIfInputTextChanged").toBool());
    CAppSettings settings;
    // Exactly three keys, one per change across both dialogs, so the second OK did not write back
    // the values its dialog opened with. The join lists the keys if the count differs.
    EXPECT_EQ(settings.allKeys().size(), 3) << settings.allKeys().join(QLatin1Char(',')).toStdString();
    // Each window shows what its own dialog gave it.
    EXPECT_EQ(child<QPlainTextEdit>(window.get(), "plainTextEditInput")->font().pointSize(), 17);
    // The second window is not given the font size accepted in the first window's dialog.
    EXPECT_NE(child<QPlainTextEdit>(&second, "plainTextEditInput")->font().pointSize(), 17);
}

// Tests run as root, whom a read-only mode bit does not stop: a folder in
// the settings file's place does.
TEST_F(MainWindowOptionsTest, SettingsThatCannotBeSavedAreReportedAndTheOptionsStillApply)
{
    // The recorder is attached here only; other tests leave it unregistered.
    auto *sender = kestrow::logger::LogSender<char>::instance();
    ASSERT_TRUE(sender->appenders.add(&recorder).isOk());
    const QString path = quendal_test::settingsFilePath();
    // A directory created at the settings file's path makes the save fail.
    ASSERT_TRUE(QDir().mkpath(path));
    withOptions([](COptionsDialog *dialog) {
        auto *levels = child<QComboBox>(dialog, "comboBoxLogLevel");
        levels->setCurrentIndex(levels->findData(kestrow::logger::LogLevelError));
        selectText(child<QComboBox>(dialog, "comboBoxInWndFontSize"), QStringLiteral("17"));
        // Without the log file every appender goes, the recorder too.
        child<QCheckBox>(dialog, "checkBoxUseLogFile")->setChecked(true);
        child<QPushButton>(dialog, "buttonOk")->click();
    });

    // The status line is where the failed save is reported, with the error colour.
    auto *status = child<QLineEdit>(window.get(), "lineEditProgressBar");
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), QStringLiteral("Failed to save the settings."));
    EXPECT_EQ(status->palette().color(QPalette::Active, QPalette::Text), thisapp::StatusErrorColor);
    // The font and the log level below still take effect although nothing could be saved.
    EXPECT_EQ(child<QPlainTextEdit>(window.get(), "plainTextEditInput")->font().pointSize(), 17);
    EXPECT_EQ(sender->getMaxLevel(), kestrow::logger::LogLevelError);
    const std::vector<std::string> records = recorder.takeRecords();
    // Records are matched by this prefix with rfind(expected, 0) == 0. Exactly one match is
    // required, so the failure is logged once and not once per changed key.
    const std::string expected = "2 [mainwindow] Failed to save the settings to " + path.toStdString();
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                  [&](const std::string &record) { return record.rfind(expected, 0) == 0; }),
        1);
    // Removes the folder created above.
    EXPECT_TRUE(QDir(path).removeRecursively());
}

TEST_F(MainWindowOptionsTest, ApplySwitchesAlgorithmAndLanguageAtOnce)
{
    // A title that the translations cannot produce. Seeing the versioned title after Apply shows
    // that Apply rebuilt the title.
    window->setWindowTitle(QStringLiteral("changed"));
    withOptions([this](COptionsDialog *dialog) {
        selectLanguage(dialog, RuRu);
        selectText(child<QComboBox>(dialog, "comboBoxDefaultAlg"), QStringLiteral("MD5 (16-byte)"));
        // Apply keeps the dialog open, so the checks below run with it still shown.
        child<QPushButton>(dialog, "buttonApply")->click();

        // The frame switches to MD5 at Apply, without waiting for OK.
        EXPECT_EQ(algorithmFrameText(), QStringLiteral("MD5 (16-bite)"));
        EXPECT_EQ(optionsActionText(window.get()), QStringLiteral("Параметры"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Quendal v2.0.3.141"));
        // Apply already stores the chosen locale.
        EXPECT_EQ(stored("LocaleId").toUInt(), RuRu);
        // The dialog's own texts follow at once.
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Параметры"));
        EXPECT_EQ(child<QPushButton>(dialog, "buttonCancel")->text(), QStringLiteral("Отмена"));
        EXPECT_EQ(
            child<QLabel>(dialog, "labelHomePage")->text(), QStringLiteral("Домашняя страница Quendal:"));
        child<QPushButton>(dialog, "buttonCancel")->click();
    });
    // Applied options stay applied after Cancel.
    EXPECT_EQ(optionsActionText(window.get()), QStringLiteral("Параметры"));
    // The default algorithm written at Apply (303 for MD5) is kept after Cancel.
    EXPECT_EQ(stored("DefaultCryptoHashAlgorithm").toInt(), 303);

    // The other dialogs speak the new language too.
    onModalDialog<CAboutDialog>([](CAboutDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("О программе"));
        EXPECT_EQ(child<QLabel>(dialog, "labelDonate")->text(), QStringLiteral("Поддержать Quendal:"));
        dialog->accept();
    });
    window->onUiAbout();
    onModalDialog<CSelectAlgorithmDialog>([](CSelectAlgorithmDialog *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Выбор алгоритма"));
        // The label names the algorithm the frame now shows, MD5.
        EXPECT_EQ(child<QLabel>(dialog, "labelSelectAlg")->text(), QStringLiteral("Алгоритм: MD5"));
        dialog->reject();
    });
    window->onUiSelectHashAlgorithm();
}

TEST_F(MainWindowOptionsTest, CancelLeavesEverythingAsItWas)
{
    // Baselines taken before the dialog, to compare with after Cancel.
    const QString algorithm = algorithmFrameText();
    const QString styleSheet = child<QPlainTextEdit>(window.get(), "plainTextEditInput")->styleSheet();
    withOptions([](COptionsDialog *dialog) {
        selectLanguage(dialog, RuRu);
        selectText(child<QComboBox>(dialog, "comboBoxDefaultAlg"), QStringLiteral("MD5 (16-byte)"));
        // A log level other than the current one, so a Cancel that applied it would change the
        // level checked at the end.
        child<QComboBox>(dialog, "comboBoxLogLevel")->setCurrentIndex(6);
        // Pressed before Cancel, so the reset of the window settings must be dropped too.
        child<QPushButton>(dialog, "buttonDefaultWinSettings")->click();
        child<QPushButton>(dialog, "buttonCancel")->click();
    });
    CAppSettings settings;
    // Settings were empty before, so any key here would have come from the cancelled dialog.
    EXPECT_TRUE(settings.allKeys().isEmpty()) << settings.allKeys().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(algorithmFrameText(), algorithm);
    EXPECT_EQ(optionsActionText(window.get()), QStringLiteral("Options"));
    EXPECT_EQ(child<QPlainTextEdit>(window.get(), "plainTextEditInput")->styleSheet(), styleSheet);
    // 0 is the level the fixture leaves; Cancel must not apply the chosen one.
    EXPECT_EQ(kestrow::logger::LogSender<char>::instance()->getMaxLevel(), 0);
}

TEST_F(MainWindowOptionsTest, ColoursAndFontsSurviveARestart)
{
    withOptions([](COptionsDialog *dialog) {
        // Registered before the click that opens the colour dialog. accept() hands the chosen
        // colour back to the options dialog.
        onModalDialog<QColorDialog>([](QColorDialog *colors) {
            colors->setCurrentColor(QColor(0x12, 0x34, 0x56));
            colors->accept();
        });
        child<QPushButton>(dialog, "buttonInWndBkgColor")->click();
        onModalDialog<QColorDialog>([](QColorDialog *colors) {
            colors->setCurrentColor(QColor(0xfe, 0xdc, 0xba));
            colors->accept();
        });
        child<QPushButton>(dialog, "buttonOutWndTextColor")->click();
        selectText(child<QComboBox>(dialog, "comboBoxInWndFontSize"), QStringLiteral("17"));
        child<QCheckBox>(dialog, "checkBoxInWndFontBold")->setChecked(true);
        selectText(child<QComboBox>(dialog, "comboBoxOutWndFontSize"), QStringLiteral("21"));
        child<QPushButton>(dialog, "buttonOk")->click();
    });
    // Already applied to the open window, before the restart.
    EXPECT_TRUE(child<QPlainTextEdit>(window.get(), "plainTextEditInput")
                    ->styleSheet()
                    .contains(QStringLiteral("background-color: #123456")));

    // Destroying and rebuilding the window stands for a restart. Everything checked below must
    // therefore come from the settings.
    window.reset();
    openWindow();
    auto *input = child<QPlainTextEdit>(window.get(), "plainTextEditInput");
    auto *hex = child<QPlainTextEdit>(window.get(), "plainTextEditHashHex");
    auto *base64 = child<QPlainTextEdit>(window.get(), "plainTextEditHashBase64");
    EXPECT_TRUE(input->styleSheet().contains(QStringLiteral("background-color: #123456")))
        << input->styleSheet().toStdString();
    EXPECT_EQ(input->font().pointSize(), 17);
    EXPECT_TRUE(input->font().bold());
    // Both output windows share one look, so both must carry the output text colour and font size.
    for (QPlainTextEdit *output : {hex, base64}) {
        EXPECT_TRUE(output->styleSheet().contains(QStringLiteral("color: #fedcba")))
            << output->styleSheet().toStdString();
        EXPECT_EQ(output->font().pointSize(), 21);
    }

    // The next dialog shows what the windows show.
    withOptions([](COptionsDialog *dialog) {
        EXPECT_EQ(child<QComboBox>(dialog, "comboBoxInWndFontSize")->currentText(), QStringLiteral("17"));
        // The colours are compared as QColor values, not as style sheet text.
        EXPECT_EQ(dialog->getInputWindowBkgColor(), QColor(0x12, 0x34, 0x56));
        EXPECT_EQ(dialog->getOutputWindowTextColor(), QColor(0xfe, 0xdc, 0xba));
        EXPECT_TRUE(child<QCheckBox>(dialog, "checkBoxInWndFontBold")->isChecked());
        child<QPushButton>(dialog, "buttonCancel")->click();
    });
}

// During a run the input window is disabled and drawn grey. The dialog must
// still show its own colours, so that OK on an unchanged dialog changes and
// stores nothing.
TEST_F(MainWindowOptionsTest, OkDuringARunKeepsTheWindowsColours)
{
    auto *input = child<QPlainTextEdit>(window.get(), "plainTextEditInput");
    // The looks taken from an unchanged dialog while no run is active. They are the reference for
    // the dialog opened during the run.
    thisapp::STextWindowLook idleInput;
    thisapp::STextWindowLook idleOutput;
    withOptions([&](COptionsDialog *dialog) {
        idleInput = dialog->getInputWindowLook();
        idleOutput = dialog->getOutputWindowLook();
        // OK on an unchanged dialog. The style sheet read below is then the idle baseline.
        child<QPushButton>(dialog, "buttonOk")->click();
    });
    const QString styleSheet = input->styleSheet();

    // MD2 over 8 MB runs long enough for the dialog to open and close in it.
    window->findChild<CSelectAlgFrame *>()->selectAlgorithm({1, 300});
    input->setPlainText(quendal_test::largeText(8000000));
    // F5 on the input starts the run. The wait of up to 20 s for the input to become disabled
    // confirms that it started.
    QTest::keyClick(input, Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !input->isEnabled(); }, 20000));
    withOptions([&](COptionsDialog *dialog) {
        EXPECT_FALSE(input->isEnabled()) << "the dialog must open during the run";
        // Each look is compared field by field, so a grey colour taken from the disabled window
        // would show up here.
        for (const auto &[shown, idle] : {std::pair(dialog->getInputWindowLook(), idleInput),
                 std::pair(dialog->getOutputWindowLook(), idleOutput)}) {
            EXPECT_EQ(shown.textColor, idle.textColor);
            EXPECT_EQ(shown.backgroundColor, idle.backgroundColor);
            EXPECT_EQ(shown.fontFamily, idle.fontFamily);
            EXPECT_EQ(shown.fontSize, idle.fontSize);
            EXPECT_EQ(shown.fontBold, idle.fontBold);
        }
        child<QPushButton>(dialog, "buttonOk")->click();
    });
    // Stops the run. Waiting for the input to be enabled again ensures the idle style is back
    // before the comparison.
    window->findChild<QAction *>(QStringLiteral("actionHash_stop"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return input->isEnabled(); }, 20000));

    CAppSettings settings;
    // Neither OK stored anything, the one during the run included.
    EXPECT_TRUE(settings.allKeys().isEmpty()) << settings.allKeys().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(input->styleSheet(), styleSheet);
}

TEST_F(MainWindowOptionsTest, LogFileCheckboxStartsAndStopsTheLogFile)
{
    auto &appenders = kestrow::logger::LogSender<char>::instance()->appenders;
    withOptions([](COptionsDialog *dialog) {
        // The checks below expect index 4 of the level box to set a maximum level of 4.
        child<QComboBox>(dialog, "comboBoxLogLevel")->setCurrentIndex(4);
        child<QCheckBox>(dialog, "checkBoxUseLogFile")->setChecked(true);
        child<QPushButton>(dialog, "buttonOk")->click();
    });
    // An appender with id 1 is registered after the box is ticked, and it is gone after the box is
    // cleared.
    EXPECT_TRUE(appenders.find(1));
    EXPECT_EQ(kestrow::logger::LogSender<char>::instance()->getMaxLevel(), 4);
    auto *sender = kestrow::logger::LogSender<char>::instance();
    kestrow::logger::logInfo(sender, "test") << "line";
    const QString logFile = window->getLogFilePath();
    // Polls for up to 15 s until the log file has content, since the line need not be written at
    // once.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(logFile).size() > 0, 15000);

    withOptions([](COptionsDialog *dialog) {
        // The box opens ticked because the previous OK stored the choice.
        EXPECT_TRUE(child<QCheckBox>(dialog, "checkBoxUseLogFile")->isChecked());
        child<QCheckBox>(dialog, "checkBoxUseLogFile")->setChecked(false);
        child<QPushButton>(dialog, "buttonOk")->click();
    });
    EXPECT_FALSE(appenders.find(1));
    EXPECT_FALSE(stored("UseLogFile").toBool());
}

TEST_F(MainWindowOptionsTest, SelectionDialogStoresTheDefaultOnlyWhenAsked)
{
    // Picks a row, sets "Use as default algorithm", and tells which row the dialog opened on.
    auto select = [this](int row, bool asDefault) {
        // Set inside the handler to the text of the list's current row when the dialog opened.
        QString openedOn;
        onModalDialog<CSelectAlgorithmDialog>([&](CSelectAlgorithmDialog *dialog) {
            auto *list = child<QListWidget>(dialog, "listWidgetSelectAlg");
            openedOn = list->currentItem()->text();
            list->setCurrentRow(row);
            child<QCheckBox>(dialog, "checkBoxAsDefault")->setChecked(asDefault);
            child<QPushButton>(dialog, "buttonOk")->click();
        });
        window->onUiSelectHashAlgorithm();
        return openedOn;
    };

    // With empty settings the dialog opens on SHA-256. Row 14 puts Whirlpool in the frame, and
    // nothing is stored without the checkbox.
    EXPECT_EQ(select(14, false), QStringLiteral("SHA-256 (32-byte)"));
    EXPECT_EQ(algorithmFrameText(), QStringLiteral("Whirlpool (64-bite)"));
    EXPECT_FALSE(stored("DefaultCryptoHashAlgorithm").isValid());

    // It still opens on SHA-256: the frame's Whirlpool does not move the dialog's start row. Row
    // 39 with the box ticked stores library 1, algorithm 400 (Adler32).
    EXPECT_EQ(select(39, true), QStringLiteral("SHA-256 (32-byte)"));
    EXPECT_EQ(algorithmFrameText(), QStringLiteral("Adler32 (4-bite)"));
    EXPECT_EQ(stored("DefaultCryptoLibrary").toInt(), 1);
    EXPECT_EQ(stored("DefaultCryptoHashAlgorithm").toInt(), 400);

    // The dialog opens on the stored default, not on the frame's algorithm.
    window->findChild<QComboBox *>(QStringLiteral("comboBoxSelectAlg"))->setCurrentIndex(0);
    EXPECT_EQ(select(0, false), QStringLiteral("Adler32 (4-byte)"));
}

TEST_F(MainWindowOptionsTest, AboutCommandRunsTheAboutDialog)
{
    bool ran = false;
    onModalDialog<CAboutDialog>([&](CAboutDialog *dialog) {
        ran = true;
        // The About dialog is parented to the window that ran the command.
        EXPECT_EQ(dialog->parentWidget(), window.get());
        child<QPushButton>(dialog, "buttonOk")->click();
    });
    window->onUiAbout();
    EXPECT_TRUE(ran);
}

} // namespace

namespace {

TEST(ApplyOptions, LanguageChangeIsNeededUnlessTheStoredLocaleIsTheChosenOne)
{
    struct Case
    {
        // An invalid QVariant stands for a missing key. Each case starts by removing the key, so
        // no case inherits the previous one's value.
        QVariant stored; // invalid: no key
        uint32_t chosen;
        bool needed;
    };
    const Case cases[] = {
        {QVariant(), 1033, false}, // the default is en-US
        {QVariant(), 1049, true},
        {1049, 1049, false},
        {1049, 1033, true},
        {9999, 1033, true}, // no row has it: counts as a change, so en-US is loaded and stored
        {QStringLiteral("ru"), 1033, true},
    };
    // One settings object per case, so a value written in one case is removed before the next is
    // checked.
    for (const Case &c : cases) {
        CAppSettings settings;
        settings.remove(QStringLiteral("LocaleId"));
        if (c.stored.isValid())
            settings.setValue(QStringLiteral("LocaleId"), c.stored);
        EXPECT_EQ(thisapp::isLanguageChangeNeeded(settings, c.chosen), c.needed)
            << c.stored.toString().toStdString() << " -> " << c.chosen;
    }
}

TEST(ApplyOptions, StoredDefaultAlgorithmMustBeInTheList)
{
    // The fake supplies the list of libraries and algorithms that the stored pair is checked
    // against.
    quendal::test::FakeAlgorithmProvider provider;
    struct Case
    {
        QVariant library;
        QVariant algorithm;
        // The result must equal this after the call; {-1, -1} is also the key's start value.
        thisapp::SHashAlgId expected; // {-1, -1}: left as it was
    };
    const Case cases[] = {
        {300, 105, {300, 105}},
        {QVariant(), QVariant(), {1, 11}}, // the defaults of the two keys
        {10, 11, {-1, -1}}, // an accepted library without this algorithm
        {300, 1, {-1, -1}},
        {1, 302, {-1, -1}},
        {QStringLiteral("one"), 11, {-1, -1}},
    };
    for (const Case &c : cases) {
        CAppSettings settings;
        // The start-up flag is the same in every case, so only the two default keys vary between
        // cases.
        settings.setValue(QStringLiteral("UseDefaultAlgorithmAtStarting"), false);
        settings.remove(QStringLiteral("DefaultCryptoLibrary"));
        settings.remove(QStringLiteral("DefaultCryptoHashAlgorithm"));
        if (c.library.isValid())
            settings.setValue(QStringLiteral("DefaultCryptoLibrary"), c.library);
        if (c.algorithm.isValid())
            settings.setValue(QStringLiteral("DefaultCryptoHashAlgorithm"), c.algorithm);
        // Starts at {-1, -1}, so a pair that the function rejects is seen as untouched.
        thisapp::SHashAlgId key {-1, -1};
        thisapp::loadStoredDefaultAlgorithm(settings, &provider, key);
        // On failure the message shows the stored pair that gave the wrong result.
        EXPECT_EQ(key, c.expected) << c.library.toString().toStdString() << "/"
                                   << c.algorithm.toString().toStdString();
    }
}

} // namespace
