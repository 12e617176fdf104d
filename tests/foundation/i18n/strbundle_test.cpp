// The translation manager and the Qt translator bridge. The manager reads its
// list from "languages" beside this test program (copied there at build time).

#include "foundation/i18n/strbundle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/i18n/apptranslator.h"
#include "foundation/i18n/translationloaders.h"
#include "foundation/util/paths.h"
#include "tests/support/temp_folder.h"

namespace {

using kestrow::EResultCode;
using kestrow::ResultCode;
using namespace kestrow::i18n::internal;

// Counts the translation-file loaders asked for: a load that does not ask
// for one reads no file.
class CountingResLoaderFactory : public LocaleResLoaderFactory<char>
{
public:
    // Counts every request before handing it to the base factory, so a request that then fails
    // still counts.
    ResultCode create(ILocaleResLoader<char> **loader, int fileType) override
    {
        ++created;
        return LocaleResLoaderFactory<char>::create(loader, fileType);
    }
    std::atomic<int> created {0};
};

// Each test gets a fresh manager with the real list loader factory and the counting file loader
// factory.
class Manager : public ::testing::Test
{
protected:
    // Declared before mgr so it is built first: mgr's initializer takes it, and tests keep it to
    // read the counter.
    std::shared_ptr<CountingResLoaderFactory> resFactory = std::make_shared<CountingResLoaderFactory>();
    StrBundleTrMgr<char> mgr {std::make_shared<TranslationListLoaderFactory<char>>(), resFactory};

    std::string tr(const char *context, const char *source) { return mgr.translate(context, source); }
};

// ---- translate -------------------------------------------------------------

TEST_F(Manager, AnEmptyTableGivesTheSource)
{
    EXPECT_EQ(tr("CMainWindow", "Stop"), "Stop");
    // A null source translates to an empty string; a null context acts like the empty one.
    EXPECT_EQ(tr("CMainWindow", nullptr), "");
    EXPECT_EQ(tr(nullptr, "Stop"), "Stop");
}

// Lookup tries the caller's own context, then "*", then "": CMainWindow has no entry of its own,
// so it gets "none" before "*" exists and "any" after.
TEST_F(Manager, ContextsAreTriedOwnThenAnyThenNone)
{
    mgr.addTranslation("", "Stop", "none");
    EXPECT_EQ(tr("CMainWindow", "Stop"), "none");
    mgr.addTranslation("*", "Stop", "any");
    mgr.addTranslation("COptionsDialog", "Stop", "own");

    struct Case
    {
        const char *context;
        const char *expected;
    };
    // Null and "" both find the "" entry as their own, and context names match without regard to
    // case.
    const Case cases[] = {
        {nullptr, "none"},
        {"", "none"},
        {"CMainWindow", "any"},
        {"COptionsDialog", "own"},
        {"coptionsdialog", "own"},
        {"*", "any"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.context ? c.context : "(null)");
        EXPECT_EQ(tr(c.context, "Stop"), c.expected);
    }
    // Sources too are found whatever their case; an unknown source is itself.
    EXPECT_EQ(tr("COptionsDialog", "STOP"), "own");
    EXPECT_EQ(tr("COptionsDialog", "Start"), "Start");
}

// The order of adding does not matter: a named context without its own entry still reaches "*"
// before "".
TEST_F(Manager, AnEmptyContextIsTriedAfterTheAnyContext)
{
    mgr.addTranslation("*", "Stop", "any");
    mgr.addTranslation("", "Stop", "none");
    EXPECT_EQ(tr("", "Stop"), "none");
    EXPECT_EQ(tr("CMainWindow", "Stop"), "any");
}

TEST_F(Manager, AnEmptyTranslationIsAnswered)
{
    // The manager answers an empty translation with the empty text; the Qt bridge instead shows
    // the source.
    mgr.addTranslation("CMainWindow", "Stop", "");
    EXPECT_EQ(tr("CMainWindow", "Stop"), "");
}

// SourceLimit caps distinct source texts: the extra source is refused and translates to itself,
// while a new context for a stored source and a new text for a stored source, found here as
// "SOURCE 1" matching "source 1", are still taken.
TEST_F(Manager, TheSourceLimitBoundsTheTable)
{
    for (std::size_t i = 0; i < StrBundleTrMgr<char>::SourceLimit; ++i)
        mgr.addTranslation("C", "source " + std::to_string(i), "x");
    mgr.addTranslation("C", "one too many", "x");
    EXPECT_EQ(mgr.getSourceCount(), StrBundleTrMgr<char>::SourceLimit);
    EXPECT_EQ(tr("C", "one too many"), "one too many");
    // A new context and a replaced text for a known source still go in.
    mgr.addTranslation("D", "source 0", "y");
    mgr.addTranslation("C", "SOURCE 1", "z");
    EXPECT_EQ(tr("D", "source 0"), "y");
    EXPECT_EQ(tr("C", "source 1"), "z");
}

// ---- bundle name and paths ---------------------------------------------------

TEST_F(Manager, TheListFileIsTheBundleNameInLowerCase)
{
    // Here the list file is "quendal.langs.xml" under the folder the manager reports, which is
    // "languages" beside the test program.
    mgr.setBundleName("Quendal");
    EXPECT_EQ(mgr.getTranslationsFolder(), kestrow::joinPath(kestrow::getAppDirectory(), "languages"));
    EXPECT_EQ(
        mgr.getTranslationListPath(), kestrow::joinPath(mgr.getTranslationsFolder(), "quendal.langs.xml"));
}

// A "languages" folder beside the program wins. Otherwise dataFolder, taken relative to the
// program's folder unless absolute, is searched for "quendal/languages". When neither exists, the
// beside-the-program path is returned. For example, from lib/quendal/bin, "../share" gives
// lib/quendal/share, which holds nothing, so bin/languages comes back.
TEST(TranslationsFolder, BesideTheProgramFirstThenTheInstalledDataFolder)
{
    // <root>/<bin> holds the program; what else stands there decides.
    struct Row
    {
        const char *bin;
        const char *dataFolder; // as the build passes it; "<root>" made absolute
        bool besideFolder;
        bool besideIsFile;
        const char *installed; // created, relative to <root>; nullptr for none
        const char *expected; // relative to <root>
        const char *why;
    } const rows[] = {
        {"bin", "../share", true, false, nullptr, "bin/languages", "the build folder"},
        {"bin", "../share", true, false, "share/quendal/languages", "bin/languages",
            "beside the program wins over an install"},
        {"bin", "../share", false, false, "share/quendal/languages", "share/quendal/languages",
            "installed by prefix"},
        {"bin", "../share", false, true, "share/quendal/languages", "share/quendal/languages",
            "a file named languages is no folder"},
        {"bin", "../share", false, false, nullptr, "bin/languages",
            "neither: the errors name the first place"},
        {"lib/quendal/bin", "../../../share/pkg", false, false, "share/pkg/quendal/languages",
            "share/pkg/quendal/languages", "a distribution's own folders"},
        {"lib/quendal/bin", "../share", false, false, "share/pkg/quendal/languages",
            "lib/quendal/bin/languages", "only the data folder of the build is looked in"},
        {"bin", "<root>/opt/data", false, false, "opt/data/quendal/languages", "opt/data/quendal/languages",
            "an absolute data folder"},
        {"bin", ".", false, false, "bin/quendal/languages", "bin/quendal/languages",
            "data in the program's folder"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.why);
        // A fresh temporary root per row, so folders made for one row are not seen by the next.
        const quendal::test::TempFolder root;
        const std::string bin = kestrow::joinPath(root.folder(), row.bin);
        std::filesystem::create_directories(bin);
        if (row.besideFolder)
            std::filesystem::create_directories(kestrow::joinPath(bin, "languages"));
        if (row.besideIsFile)
            quendal::test::writeFile(bin, "languages", "not a folder");
        if (row.installed != nullptr)
            std::filesystem::create_directories(kestrow::joinPath(root.folder(), row.installed));
        std::string dataFolder = row.dataFolder;
        // Replaces a leading "<root>" with the temporary root; substr(6) skips those six
        // characters and keeps "/opt/data".
        if (dataFolder.rfind("<root>", 0) == 0)
            dataFolder = root.folder() + dataFolder.substr(6);
        // The program's folder is passed with a trailing slash.
        EXPECT_EQ(findTranslationsFolder(bin + "/", "Quendal", dataFolder),
            kestrow::joinPath(root.folder(), row.expected));
    }
}

// A name equal but for case keeps the stored spelling and the loaded table; only a different name
// clears table and list.
TEST_F(Manager, OnlyANewBundleNameEmptiesTheTable)
{
    mgr.setBundleName("Quendal");
    ASSERT_TRUE(mgr.loadLocale("ru", "RU", true).isOk());
    const std::size_t sources = mgr.getSourceCount();
    ASSERT_GT(sources, 0u);

    EXPECT_TRUE(mgr.setBundleName("QUENDAL").isOk());
    EXPECT_EQ(mgr.getBundleName(), "Quendal");
    EXPECT_EQ(mgr.getSourceCount(), sources);

    EXPECT_TRUE(mgr.setBundleName("Other").isOk());
    EXPECT_EQ(mgr.getSourceCount(), 0u);
    EXPECT_EQ(mgr.getTranslationCount(), 0);
}

// ---- loading -----------------------------------------------------------------

TEST_F(Manager, LoadsTheRussianTranslation)
{
    mgr.setBundleName("Quendal");
    EXPECT_TRUE(mgr.loadLocale("ru", "RU", true).isOk());
    EXPECT_EQ(mgr.getLanguage(), "ru");
    EXPECT_EQ(mgr.getCountry(), "RU");
    EXPECT_EQ(tr("CMainWindow", "Stop"), "Стоп");
    EXPECT_EQ(tr("CMainWindow", "Hash calculation was canceled"), "Вычисление хеша отменено");
    EXPECT_EQ(tr("QObject", "Invalid HEX text!"), "Неверный HEX-текст!");
    EXPECT_EQ(tr("COptionsDialog", "Copy"), "Копировать"); // from the included file, any context
    EXPECT_EQ(tr("CMainWindow", "About"), "About"); // its block lacks the end
    // Here the bundle name is given in lower case and the country before the language.
    EXPECT_EQ(mgr.isLocaleLoaded("quendal", "RU", "ru"), true);

    // The list as loaded, with en-US added at its end.
    ASSERT_EQ(mgr.getTranslationCount(), 3);
    Translation<char> entry;
    ASSERT_TRUE(mgr.getTranslation(entry, 0));
    EXPECT_EQ(entry.language, "ru");
    ASSERT_TRUE(mgr.getTranslation(entry, 2));
    EXPECT_EQ(entry.fileType, static_cast<int>(ETranslationFileType::Translations));
    EXPECT_EQ(entry.displayName, "English (United States)");
    EXPECT_EQ(entry.language, "en");
    EXPECT_EQ(entry.country, "US");
    EXPECT_EQ(entry.file, "");
    EXPECT_FALSE(mgr.getTranslation(entry, 3));
    EXPECT_FALSE(mgr.getTranslation(entry, -1));
}

// A second non-forced load, with the codes in swapped case, asks for no file loader, so the locale
// counts as already loaded; a forced load asks for exactly one more.
TEST_F(Manager, ALoadedLocaleIsNotReadAgainUnlessForced)
{
    mgr.setBundleName("Quendal");
    ASSERT_TRUE(mgr.loadLocale("ru", "RU", false).isOk());
    const int loaders = resFactory->created;
    EXPECT_TRUE(mgr.loadLocale("RU", "ru", false).isOk());
    EXPECT_EQ(resFactory->created, loaders);
    EXPECT_EQ(tr("CMainWindow", "Stop"), "Стоп");

    EXPECT_TRUE(mgr.loadLocale("ru", "RU", true).isOk());
    EXPECT_EQ(resFactory->created, loaders + 1);
}

TEST_F(Manager, EnglishShowsTheSourceTexts)
{
    mgr.setBundleName("Quendal");
    ASSERT_TRUE(mgr.loadLocale("ru", "RU", true).isOk());
    // Switching to English empties the table but keeps the three-entry list.
    EXPECT_TRUE(mgr.loadLocale("en", "US", false).isOk());
    EXPECT_EQ(mgr.getSourceCount(), 0u);
    EXPECT_EQ(tr("CMainWindow", "Stop"), "Stop");
    EXPECT_EQ(mgr.getLanguage(), "en");
    EXPECT_EQ(mgr.getTranslationCount(), 3);

    // Loaded without translations, English is read again on every call.
    const int loaders = resFactory->created;
    EXPECT_TRUE(mgr.loadLocale("en", "US", false).isOk());
    EXPECT_EQ(resFactory->created, loaders + 1);
}

// Each case still returns ok and records the requested codes as current, but leaves the table
// empty, so sources come back unchanged.
TEST_F(Manager, ListedButUnusableLocalesLoadNothing)
{
    mgr.setBundleName("Quendal");
    struct Case
    {
        const char *purpose;
        const char *language;
        const char *country;
    };
    const Case cases[] = {
        {"no locale row has the codes", "xx", "YY"},
        {"the entry is disabled", "de", "DE"},
        {"only the second locales element lists it", "fr", "FR"},
        {"not listed at all", "ja", "JP"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.purpose);
        EXPECT_TRUE(mgr.loadLocale(c.language, c.country, true).isOk());
        EXPECT_EQ(mgr.getSourceCount(), 0u);
        EXPECT_EQ(mgr.getLanguage(), c.language);
        EXPECT_EQ(mgr.getCountry(), c.country);
        EXPECT_EQ(tr("CMainWindow", "Stop"), "Stop");
    }
}

// Each case first loads Russian so the table is full, then switches to a bundle whose list is
// missing or malformed. The load returns the list's error, empties table and list, and keeps the
// language, and loadTranslationList reports the same error.
TEST_F(Manager, ListFailuresKeepTheTableAndListEmpty)
{
    struct Case
    {
        const char *bundle;
        ResultCode expected;
    };
    const Case cases[] = {
        {"Absent", EResultCode::FileNotFound},
        {"Broken", EResultCode::XmlParseFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bundle);
        mgr.setBundleName("Quendal");
        ASSERT_TRUE(mgr.loadLocale("ru", "RU", true).isOk());
        mgr.setBundleName(c.bundle);
        EXPECT_EQ(mgr.loadLocale("ru", "RU", true), c.expected);
        EXPECT_EQ(mgr.getSourceCount(), 0u);
        EXPECT_EQ(mgr.getTranslationCount(), 0);
        EXPECT_EQ(mgr.getLanguage(), "ru");
        std::vector<Translation<char>> list;
        EXPECT_EQ(mgr.loadTranslationList(list), c.expected);
    }
}

// The list already holds an English entry, written "EN", so no en-US is appended and the count
// stays at 2.
TEST_F(Manager, AListThatHasEnglishGetsNoSecondOne)
{
    mgr.setBundleName("WithEnglish");
    std::vector<Translation<char>> list;
    ASSERT_TRUE(mgr.loadTranslationList(list).isOk());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].language, "EN");
    EXPECT_EQ(mgr.getTranslationCount(), 2);
    // Its Russian entry names the same file as the main list.
    EXPECT_TRUE(mgr.loadLocale("ru", "ru", true).isOk());
    EXPECT_EQ(tr("CMainWindow", "Stop"), "Стоп");
}

TEST_F(Manager, UnloadDropsTheTableAndListButKeepsTheCodes)
{
    mgr.setBundleName("Quendal");
    ASSERT_TRUE(mgr.loadLocale("ru", "RU", true).isOk());
    EXPECT_TRUE(mgr.unload().isOk());
    EXPECT_EQ(mgr.getSourceCount(), 0u);
    EXPECT_EQ(mgr.getTranslationCount(), 0);
    EXPECT_EQ(mgr.getLanguage(), "ru");
    EXPECT_EQ(tr("CMainWindow", "Stop"), "Stop");
}

// With null factories the load fails with NoFactory before anything is recorded, so the language
// stays empty, unlike the listed-but-unusable cases, which record the codes.
TEST(ManagerWithoutFactories, RefusesToLoad)
{
    StrBundleTrMgr<char> mgr(nullptr, nullptr);
    mgr.setBundleName("Quendal");
    EXPECT_EQ(mgr.loadLocale("ru", "RU", true), ResultCode(EResultCode::NoFactory));
    EXPECT_EQ(mgr.getLanguage(), "");
    std::vector<Translation<char>> list;
    EXPECT_EQ(mgr.loadTranslationList(list), ResultCode(EResultCode::NoFactory));
}

// ---- the Qt bridge -----------------------------------------------------------

QCoreApplication &coreApplication()
{
    // Qt requires argc and argv to stay valid for the application's whole life, so both are
    // static; the application is built once, on the first call.
    static int argc = 1;
    static char name[] = "test_foundation_i18n";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

class Bridge : public ::testing::Test
{
protected:
    // Installs the translator so QCoreApplication::translate reaches the process-wide manager,
    // which every Bridge test shares; TearDown removes the translator and unloads the manager so
    // no table carries into the next test.
    void SetUp() override
    {
        coreApplication();
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        kestrow::i18n::getStrBundleMgr()->setBundleName("Quendal");
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator);
        kestrow::i18n::getStrBundleMgr()->unload();
    }

    MyTranslator translator;
};

TEST_F(Bridge, QtTranslatesThroughTheManager)
{
    auto *mgr = kestrow::i18n::getStrBundleMgr();
    // Every call returns the same manager.
    ASSERT_EQ(mgr, kestrow::i18n::getStrBundleMgr());
    EXPECT_EQ(QCoreApplication::translate("CMainWindow", "Calculate"), QString("Calculate"));

    ASSERT_TRUE(mgr->loadLocale("ru", "RU", true).isOk());
    EXPECT_EQ(QCoreApplication::translate("CMainWindow", "Stop"), QString::fromUtf8("Стоп"));
    // With a disambiguation and a count, the text is still found by context and source.
    EXPECT_EQ(
        QCoreApplication::translate("CMainWindow", "Calculate", "menu", 3), QString::fromUtf8("Вычислить"));
    EXPECT_EQ(QCoreApplication::translate("QObject", "Invalid HEX text!"),
        QString::fromUtf8("Неверный HEX-текст!"));
    // An unknown non-ASCII source comes back unchanged through the UTF-8 conversions.
    EXPECT_EQ(QCoreApplication::translate("CMainWindow", "Größe"), QString::fromUtf8("Größe"));

    // A switch shows in the next lookup; the translator stays as installed.
    ASSERT_TRUE(mgr->loadLocale("en", "US", true).isOk());
    EXPECT_EQ(QCoreApplication::translate("CMainWindow", "Stop"), QString("Stop"));
}

TEST_F(Bridge, AnEmptyTranslationShowsTheSource)
{
    // The shared manager is also a loader callback, so a test can put an entry straight into its
    // table.
    auto *manager = dynamic_cast<ILocaleResLoaderCallback<char> *>(kestrow::i18n::getStrBundleMgr());
    ASSERT_NE(manager, nullptr);
    manager->addTranslation("CMainWindow", "Stop", "");
    // Unlike mgr.translate, the translator shows the source for an empty translation; a null
    // source gives an empty QString.
    EXPECT_EQ(translator.translate("CMainWindow", "Stop"), QString("Stop"));
    EXPECT_TRUE(translator.translate("CMainWindow", nullptr).isEmpty());
    EXPECT_FALSE(translator.isEmpty());
}

} // namespace
