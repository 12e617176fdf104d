// The options dialog alone: what its first show loads into the widgets, what
// OK and Apply read back, Cancel's language restore, and its links.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/dialogs/optionsdialog.h"
#include "app/identity.h"
#include "foundation/util/product.h"
#include "tests/app/support/fakes.h"
#include "tests/app/support/gui_test.h"

namespace {

using quendal::test::findWidget;

// These are locale ids as the language combo holds them in its item data: 1033 for en-US and 1049
// for ru-RU, as the tests below read them back.
constexpr uint32_t EnUs = 1033;
constexpr uint32_t RuRu = 1049;

// The dialog is declared last, so it is destroyed before the fakes it points to; SetUp wires the
// fakes in before any test shows the dialog.
struct OptionsDialogTest : ::testing::Test
{
    quendal::test::FakeAlgorithmProvider algorithms;
    // Russian is listed first, so a fallback to the first item would pick Russian and not English.
    quendal::test::FakeTranslationList languages {{{"ru", "RU"}, {"en", "US"}}};
    quendal::test::FakeLocaleCallback localeCallback;
    quendal::test::FakeOptionsHandler handler;
    COptionsDialog dialog {nullptr};

    void SetUp() override
    {
        dialog.setAlgorithmProvider(&algorithms);
        dialog.setTranslationListProvider(&languages);
        dialog.setLocaleCallback(&localeCallback);
        dialog.setOptionsChangedHandler(&handler);
    }

    // Reports a missing object name through EXPECT_NE and returns nullptr instead of ending the
    // test.
    template<typename T>
    T *widget(const char *name)
    {
        T *found = findWidget<T>(&dialog, name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char *button) { widget<QPushButton>(button)->click(); }
};

TEST_F(OptionsDialogTest, FirstShowLoadsTheGivenValues)
{
    // The setters only hold the values; the checks follow show, which puts them into the widgets.
    dialog.setLocaleId(RuRu);
    // This algorithm id must select the entry named Skein512-512 (64-byte) among the 41 entries
    // that the fake provider offers.
    dialog.setDefaultAlgorithm({300, 105});
    dialog.setUseDefaultAlgorithmAtStarting(false);
    dialog.setHideSha3Old(true);
    dialog.setClearResultIfInputTextChanged(false);
    dialog.setWhatCopyToClipboard(static_cast<int>(thisapp::EClipboardCopy::Base64));
    dialog.setLogLevel(5);
    dialog.setUseLogFile(true);
    dialog.setLogFilePath(QStringLiteral("/tmp/quendal/quendal.log"));
    dialog.setInputWindowBkgColor(QColor(1, 2, 3));
    dialog.setInputWindowFontSize(14);
    dialog.setInputWindowFontBold(true);
    dialog.setOutputWindowTextColor(QColor(0xab, 0xcd, 0xef));
    dialog.setOutputWindowFontSize(9);
    dialog.show();

    EXPECT_EQ(widget<QTabWidget>("tabWidget")->currentIndex(), 0);
    EXPECT_EQ(widget<QComboBox>("comboBoxLanguage")->count(), 2);
    EXPECT_EQ(widget<QComboBox>("comboBoxLanguage")->currentData().toUInt(), RuRu);
    EXPECT_EQ(widget<QComboBox>("comboBoxDefaultAlg")->count(), 41);
    EXPECT_EQ(
        widget<QComboBox>("comboBoxDefaultAlg")->currentText(), QStringLiteral("Skein512-512 (64-byte)"));
    EXPECT_FALSE(widget<QCheckBox>("checkBoxSetDefaultAlg")->isChecked());
    EXPECT_TRUE(widget<QCheckBox>("checkBoxHideSha3Old")->isChecked());
    // Hide old SHA3 shows the given value, but it cannot be changed here.
    EXPECT_FALSE(widget<QCheckBox>("checkBoxHideSha3Old")->isEnabled());
    EXPECT_FALSE(widget<QCheckBox>("checkBoxClearResultIfInputTextChanged")->isChecked());
    EXPECT_TRUE(widget<QRadioButton>("radioButtonAutocopyBase64")->isChecked());
    // Log level 5 appears as DEBUG in the level combo.
    EXPECT_EQ(widget<QComboBox>("comboBoxLogLevel")->currentText(), QStringLiteral("DEBUG"));
    EXPECT_TRUE(widget<QCheckBox>("checkBoxUseLogFile")->isChecked());
    EXPECT_EQ(widget<QLineEdit>("lineEditLogFile")->text(), QStringLiteral("/tmp/quendal/quendal.log"));
    EXPECT_EQ(widget<QGraphicsView>("gviewInWndBkgColor")->styleSheet(),
        QStringLiteral("QGraphicsView {background-color: #010203;}"));
    EXPECT_EQ(widget<QGraphicsView>("gviewOutWndTextColor")->styleSheet(),
        QStringLiteral("QGraphicsView {background-color: #abcdef;}"));
    EXPECT_EQ(widget<QComboBox>("comboBoxInWndFontSize")->currentText(), QStringLiteral("14"));
    EXPECT_TRUE(widget<QCheckBox>("checkBoxInWndFontBold")->isChecked());
    EXPECT_EQ(widget<QComboBox>("comboBoxOutWndFontSize")->currentText(), QStringLiteral("9"));
    EXPECT_EQ(widget<QLabel>("labelVersion")->text(), QStringLiteral("Quendal v2.0.3.141"));
    // Cancel holds the focus after the first show.
    EXPECT_EQ(dialog.focusWidget(), widget<QPushButton>("buttonCancel"));
}

TEST_F(OptionsDialogTest, OkReadsEveryWidgetBack)
{
    dialog.setWhatCopyToClipboard(3); // no radio button for it
    dialog.setInputWindowFontSize(30); // outside the size list
    dialog.show();
    // There is no radio button for 3, so all three stay unchecked.
    EXPECT_FALSE(widget<QRadioButton>("radioButtonAutocopyNothing")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("radioButtonAutocopyHex")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("radioButtonAutocopyBase64")->isChecked());

    auto *languages = widget<QComboBox>("comboBoxLanguage");
    languages->setCurrentIndex(languages->findData(RuRu));
    auto *algorithms = widget<QComboBox>("comboBoxDefaultAlg");
    algorithms->setCurrentIndex(algorithms->findText(QStringLiteral("MD5 (16-byte)")));
    widget<QCheckBox>("checkBoxSetDefaultAlg")->setChecked(false);
    widget<QComboBox>("comboBoxLogLevel")->setCurrentIndex(6);
    widget<QCheckBox>("checkBoxUseLogFile")->setChecked(true);
    // The fifth output size reads back as 10.
    widget<QComboBox>("comboBoxOutWndFontSize")->setCurrentIndex(4);
    widget<QCheckBox>("checkBoxOutWndFontBold")->setChecked(true);
    click("buttonOk");

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.getLocaleId(), RuRu);
    // MD5 (16-byte) reads back as the id pair {1, 303}.
    EXPECT_EQ(dialog.getDefaultAlgorithm(), (thisapp::SHashAlgId {1, 303}));
    EXPECT_FALSE(dialog.getUseDefaultAlgorithmAtStarting());
    // With no autocopy button checked, OK reads back 1.
    EXPECT_EQ(dialog.getWhatCopyToClipboard(), 1);
    EXPECT_EQ(dialog.getLogLevel(), 6);
    EXPECT_TRUE(dialog.getUseLogFile());
    EXPECT_EQ(dialog.getInputWindowFontSize(), 6); // the first size stays current
    EXPECT_EQ(dialog.getOutputWindowFontSize(), 10);
    EXPECT_TRUE(dialog.getOutputWindowFontBold());
    EXPECT_TRUE(handler.applied.empty()); // OK leaves applying to the main window
}

// OK and Apply store only what differs from what the dialog showed, so the
// shown values are the widgets' as read back, and an Apply moves them on.
TEST_F(OptionsDialogTest, ShownValuesAreWhatTheWidgetsShowedThenWhatApplyHandedOver)
{
    dialog.setWhatCopyToClipboard(3); // no radio button for it
    dialog.setInputWindowFontSize(30); // not in the size list
    dialog.setLogLevel(5);
    dialog.show();
    // No checked radio button reads back as 1, and a size of 30 that is missing from the list
    // leaves the first size, 6, current.
    EXPECT_EQ(dialog.getShownOptions().whatCopyToClipboard, 1);
    EXPECT_EQ(dialog.getShownOptions().inputWindowFontSize, 6);
    EXPECT_EQ(dialog.getShownOptions().logLevel, 5);
    EXPECT_EQ(dialog.getWhatCopyToClipboard(), 3); // the given values stay until OK

    widget<QRadioButton>("radioButtonAutocopyHex")->setChecked(true);
    click("buttonApply");
    widget<QComboBox>("comboBoxLogLevel")->setCurrentIndex(2);
    click("buttonApply");
    // Traced through: the first Apply saw 1 and sent Hex as 2; that 2 became the shown value for
    // the second Apply, which sent the level as 2 against a shown 5, and 2 is now the shown level.
    ASSERT_EQ(handler.applied.size(), 2u);
    EXPECT_EQ(handler.shownAtApply[0].whatCopyToClipboard, 1);
    EXPECT_EQ(handler.applied[0].whatCopyToClipboard, 2);
    EXPECT_EQ(handler.shownAtApply[1].whatCopyToClipboard, 2);
    EXPECT_EQ(handler.shownAtApply[1].logLevel, 5);
    EXPECT_EQ(handler.applied[1].logLevel, 2);
    EXPECT_EQ(dialog.getShownOptions().logLevel, 2);
}

// The stored language has no file on offer: the program shows English, so
// the dialog must show English too, or OK alone would switch to Russian.
TEST_F(OptionsDialogTest, LanguageWithoutItemShowsEnglishNotTheFirstItem)
{
    dialog.setLocaleId(1031); // de-DE, not in the list
    dialog.show();
    // English is chosen by its id and not by position, since Russian is the fixture's first item.
    EXPECT_EQ(widget<QComboBox>("comboBoxLanguage")->currentData().toUInt(), EnUs);
    click("buttonOk");
    EXPECT_EQ(dialog.getLocaleId(), EnUs);
}

TEST_F(OptionsDialogTest, LanguageListOffersEnglishWithoutProviderOrKnownCodes)
{
    // Both with no provider and with a provider that offers only an unknown code, the list holds
    // English alone.
    for (bool withProvider : {false, true}) {
        quendal::test::FakeTranslationList unknown {{{"xx", "YY"}}};
        COptionsDialog other(nullptr);
        other.setTranslationListProvider(withProvider ? &unknown : nullptr);
        other.setLocaleId(RuRu);
        other.show();
        auto *box = findWidget<QComboBox>(&other, "comboBoxLanguage");
        ASSERT_EQ(box->count(), 1);
        EXPECT_EQ(box->currentText(), QStringLiteral("English (United States)"));
        EXPECT_EQ(box->currentData().toUInt(), EnUs);
        findWidget<QPushButton>(&other, "buttonOk")->click();
        EXPECT_EQ(other.getLocaleId(), EnUs);
    }
}

// The list file the translation manager reads beside the program, under a
// bundle name of this test's own: the other tests of this program, which may
// run at the same time, keep reading the real "quendal.langs.xml".
TEST(OptionsDialogLanguages, EnglishIsOfferedOnceWhateverTheListFileHolds)
{
    // Missing leaves no list file, File writes the case's text, and Folder puts a folder where the
    // file should be.
    enum class Kind { Missing, File, Folder };
    struct Case
    {
        const char *name;
        Kind kind;
        const char *text;
        std::vector<uint32_t> expected;
    };
    const char *russian
        = "<locale filetype=\"translations\" displayname=\"R\" language=\"ru\" country=\"RU\" "
          "file=\"quendal_ru.tr\"/>";
    const std::string withEnglish = std::string("<locales>") + russian
        + "<locale filetype=\"translations\" displayname=\"E\" language=\"en\" country=\"US\"/></locales>";
    // Every case but WithEnglish yields English alone; WithEnglish lists Russian then English,
    // with English once even though the file names it as well. Garbage holds bytes that do not
    // parse.
    const Case cases[] = {
        {"Missing", Kind::Missing, "", {EnUs}},
        {"Unknown", Kind::File,
            "<locales><locale filetype=\"translations\" displayname=\"X\" language=\"xx\" country=\"YY\" "
            "file=\"x.tr\"/></locales>",
            {EnUs}},
        {"Folder", Kind::Folder, "", {EnUs}},
        {"Garbage", Kind::File, "\x01\xff<locales><locale language=", {EnUs}},
        {"WithEnglish", Kind::File, withEnglish.c_str(), {RuRu, EnUs}},
    };
    auto *manager = kestrow::i18n::getStrBundleMgr();
    // The list file is looked for in a languages folder beside the test program.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/languages/");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bundle = std::string("OptionsDialogTest") + c.name;
        // For the Missing case the path ends in optionsdialogtestmissing.langs.xml, which is the
        // bundle name lowercased.
        const QString path = folder + QString::fromStdString(bundle).toLower() + QStringLiteral(".langs.xml");
        // Either a folder or a file may be left from an earlier run, so both removals run.
        QDir(path).removeRecursively();
        QFile::remove(path);
        if (c.kind == Kind::Folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        if (c.kind == Kind::File) {
            // The file closes when the block ends, so its text is on disk before the manager reads
            // it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.text);
        }
        manager->setBundleName(bundle);
        // Loading after setBundleName makes the manager read this case's list file.
        manager->loadLocale("en", "US", true);

        COptionsDialog dialog(nullptr);
        dialog.setTranslationListProvider(manager);
        dialog.setLocaleId(RuRu);
        dialog.show();
        auto *box = findWidget<QComboBox>(&dialog, "comboBoxLanguage");
        std::vector<uint32_t> items;
        for (int i = 0; i < box->count(); ++i)
            items.push_back(box->itemData(i).toUInt());
        EXPECT_EQ(items, c.expected);
        // English is selected by its id, so OK must report 1033 whatever item was current.
        box->setCurrentIndex(box->findData(EnUs));
        EXPECT_EQ(box->currentText(), QStringLiteral("English (United States)"));
        findWidget<QPushButton>(&dialog, "buttonOk")->click();
        EXPECT_EQ(dialog.getLocaleId(), EnUs);

        QDir(path).removeRecursively();
        QFile::remove(path);
    }
    // Restores the product's bundle and English so that later tests in this process see the real
    // list.
    manager->setBundleName(kestrow::ThisProduct.name);
    manager->loadLocale("en", "US", true);
}

TEST_F(OptionsDialogTest, ApplyHandsTheOptionsOverAndStaysOpen)
{
    dialog.setLocaleId(EnUs);
    dialog.setInputWindowTextColor(QColor(10, 20, 30));
    // The input text colour is never touched in the widgets, so Apply must hand it over unchanged.
    dialog.show();
    auto *languages = widget<QComboBox>("comboBoxLanguage");
    languages->setCurrentIndex(languages->findData(RuRu));
    widget<QRadioButton>("radioButtonAutocopyHex")->setChecked(true);
    click("buttonApply");

    ASSERT_EQ(handler.applied.size(), 1u);
    // The language and the Hex autocopy value, 2, reach the handler along with the untouched
    // colour.
    EXPECT_EQ(handler.applied[0].localeId, RuRu);
    EXPECT_EQ(handler.applied[0].whatCopyToClipboard, 2);
    EXPECT_EQ(handler.applied[0].inputWindowTextColor, QColor(10, 20, 30));
    // Apply leaves the dialog open.
    EXPECT_TRUE(dialog.isVisible());
    // The About tab is filled again after the form's texts were set anew.
    EXPECT_EQ(widget<QLabel>("labelVersion")->text(), QStringLiteral("Quendal v2.0.3.141"));

    // Apply made Russian the dialog's language: Cancel has nothing to restore.
    click("buttonCancel");
    EXPECT_TRUE(localeCallback.calls.empty());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(OptionsDialogTest, CancelAfterChoosingAnotherLanguageRestoresTheDialogsOwn)
{
    dialog.setLocaleId(EnUs);
    dialog.show();
    auto *languages = widget<QComboBox>("comboBoxLanguage");
    languages->setCurrentIndex(languages->findData(RuRu));
    // Cancel switches the language back through the locale callback, once, with en, US and 0, and
    // it applies nothing.
    click("buttonCancel");
    ASSERT_EQ(localeCallback.calls.size(), 1u);
    EXPECT_EQ(localeCallback.calls[0], std::make_tuple(std::string("en"), std::string("US"), 0L));
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(handler.applied.empty());
}

TEST_F(OptionsDialogTest, DefaultWindowSettingsResetColoursAndFonts)
{
    dialog.setInputWindowBkgColor(QColor(1, 2, 3));
    dialog.setOutputWindowTextColor(QColor(4, 5, 6));
    dialog.show();
    // The default button resets colours and fonts: a white input background, black output text, a
    // bold output font, and the dialog's own font family for input.
    click("buttonDefaultWinSettings");
    click("buttonOk");
    EXPECT_EQ(dialog.getInputWindowBkgColor(), QColor(255, 255, 255));
    EXPECT_EQ(dialog.getOutputWindowTextColor(), QColor(0, 0, 0));
    EXPECT_TRUE(dialog.getOutputWindowFontBold());
    EXPECT_EQ(dialog.getInputWindowFontName(), dialog.font().family());
}

TEST(OptionsDialogLinks, ViewLogFileOpensTheFolderAsALocalFileUrl)
{
    // A folder name that a hand-made "file:///" text would break.
    QTemporaryDir root;
    // A space, #, ? and % would be read as URL syntax (fragment, query, escape) if the path were
    // pasted into a file URL as plain text.
    const QString folder = root.filePath(QStringLiteral("logs #1 ?50%"));
    ASSERT_TRUE(QDir().mkpath(folder));

    quendal::test::UrlCatcher catcher;
    COptionsDialog dialog(nullptr);
    dialog.setLogFilePath(folder + QStringLiteral("/quendal.log"));
    dialog.show();
    // The signal is emitted directly, so no click or layout is needed; the folder comes from the
    // log file path and not from the link text.
    emit findWidget<QLabel>(&dialog, "labelViewLogFile")->linkActivated(QStringLiteral("#"));
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_TRUE(catcher.urls[0].isLocalFile());
    // The URL maps back to the folder exactly, special characters included.
    EXPECT_EQ(catcher.urls[0].toLocalFile(), folder);

    // No folder, no link.
    COptionsDialog missing(nullptr);
    missing.setLogFilePath(root.filePath(QStringLiteral("gone/quendal.log")));
    missing.show();
    emit findWidget<QLabel>(&missing, "labelViewLogFile")->linkActivated(QStringLiteral("#"));
    // For a folder that does not exist, no URL is handed over, so the count stays at 1.
    EXPECT_EQ(catcher.urls.size(), 1u);
}

TEST(OptionsDialogLinks, SupportMailCarriesTheApplicationName)
{
    quendal::test::UrlCatcher catcher;
    COptionsDialog dialog(nullptr);
    dialog.show();
    // The link text passed here does not shape the mail URL.
    emit findWidget<QLabel>(&dialog, "labelEmailUrl")->linkActivated(QStringLiteral("ignored"));
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(catcher.urls[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(catcher.urls[0].path(), QString::fromUtf8(thisapp::SupportEmail));
    EXPECT_EQ(catcher.urls[0].query(), QStringLiteral("subject=Quendal"));
}

TEST(OptionsDialogForm, NamesTheAutocopyFramesAfterWhatTheyHold)
{
    COptionsDialog dialog(nullptr);
    EXPECT_NE(findWidget<QFrame>(&dialog, "frameAutocopy"), nullptr);
    EXPECT_NE(findWidget<QFrame>(&dialog, "frameAutocopyButtons"), nullptr);
    EXPECT_NE(dialog.findChild<QLayout *>(QStringLiteral("verticalLayoutAutocopy")), nullptr);
    EXPECT_NE(dialog.findChild<QLayout *>(QStringLiteral("verticalLayoutAutocopyButtons")), nullptr);
    // No child's object name may contain thisapp.
    EXPECT_EQ(dialog.findChildren<QObject *>(QRegularExpression(QStringLiteral("thisapp"))).size(), 0);
    auto *radio = findWidget<QRadioButton>(&dialog, "radioButtonAutocopyHex");
    // The Hex radio button sits directly in frameAutocopyButtons.
    EXPECT_EQ(radio->parentWidget()->objectName(), QStringLiteral("frameAutocopyButtons"));
}

TEST(OptionsDialogForm, SelectComboHelpers)
{
    QComboBox box;
    // The sizes carry their value as item data; the font name carries text only.
    for (int size : {6, 8, 10})
        box.addItem(QString::number(size), size);
    box.addItem(QStringLiteral("Courier New"));
    // 10 is the data of item 2.
    selectComboItemByData(&box, 10);
    EXPECT_EQ(box.currentIndex(), 2);
    selectComboItemByData(&box, 7); // no match: unchanged
    EXPECT_EQ(box.currentIndex(), 2);
    // 0 matches no data either; the text-only item does not count as 0.
    selectComboItemByData(&box, 0);
    EXPECT_EQ(box.currentIndex(), 2);
    // Text matching ignores case.
    selectComboItemByText(&box, QStringLiteral("courier new"));
    EXPECT_EQ(box.currentIndex(), 3);
    // An empty text changes nothing, and a null combo is accepted without effect.
    selectComboItemByText(&box, QString());
    EXPECT_EQ(box.currentIndex(), 3);
    selectComboItemByText(nullptr, QStringLiteral("x"));

    // checkLocaleId keeps 1049, while 0 and 0xFFFFFFFF fall back to 1033.
    EXPECT_EQ(checkLocaleId(1049), 1049u);
    EXPECT_EQ(checkLocaleId(0), 1033u);
    EXPECT_EQ(checkLocaleId(0xFFFFFFFFu), 1033u);
}

} // namespace
