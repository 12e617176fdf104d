// The translation-list loader, the translation-file loader and their factories.

#include "foundation/i18n/translationloaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/foundation/i18n/i18n_test_support.h"

namespace {

using kestrow::EResultCode;
using kestrow::ResultCode;
using namespace kestrow::i18n::internal;
using quendal::test::TempFolder;
using quendal::test::writeFile;
using quendal_test::CurrentFolderScope;
using quendal_test::dataPath;
using quendal_test::RecordingLoaderCallback;

// Builds a new loader for each call, so no list carries over between cases. The list is fetched
// even when load fails, which lets the failure tests check that nothing is left in it.
std::vector<Translation<char>> loadList(const std::string &path, ResultCode &result)
{
    TranslationListLoaderXml<char> loader;
    result = loader.load("Quendal", path);
    std::vector<Translation<char>> list;
    loader.getList(list);
    return list;
}

// ---- translation list ------------------------------------------------------

TEST(TranslationListLoaderXml, ReadsTheFirstLocalesElementWithoutDisabledEntries)
{
    ResultCode result;
    const auto list = loadList(dataPath("languages/quendal.langs.xml"), result);
    EXPECT_TRUE(result.isOk());
    // ASSERT stops the test before list[0] and list[1] are read if the count is wrong.
    ASSERT_EQ(list.size(), 2u);

    EXPECT_EQ(list[0].fileType, static_cast<int>(ETranslationFileType::Translations));
    // The display name is compared as UTF-8 bytes, so the loader must pass non-ASCII attribute
    // text through unchanged.
    EXPECT_EQ(list[0].displayName, "Русский (Россия)");
    EXPECT_EQ(list[0].language, "ru"); // written " ru "
    EXPECT_EQ(list[0].country, "RU");
    EXPECT_EQ(list[0].file, "quendal_ru.tr");
    EXPECT_EQ(list[0].description, "Russian");

    // An unknown file type stays in the list as 0; a missing attribute is empty.
    EXPECT_EQ(list[1].fileType, static_cast<int>(ETranslationFileType::Unknown));
    // Entries keep their order in the file: the second one here is the entry whose file type is
    // not known.
    EXPECT_EQ(list[1].language, "xx");
    EXPECT_EQ(list[1].description, "");
}

TEST(TranslationListLoaderXml, DisabledAndFileTypeAttributes)
{
    // Each row's attributes are put into one locale element. entries is 1 if the element is kept
    // and 0 if it is dropped, and fileType is the number expected for a kept element.
    struct Case
    {
        const char *attributes;
        std::size_t entries;
        int fileType;
    };
    // "yes", "1", " TRUE " and "Ok" drop the entry, while "no" and an empty value keep it.
    // File-type words match regardless of case ("PROPERTIES" gives 1), and an unrecognized "xml"
    // gives 0 but keeps the entry.
    const Case cases[] = {
        {R"(disabled="yes")", 0, 0},
        {R"(disabled="1")", 0, 0},
        {R"(disabled=" TRUE ")", 0, 0},
        {R"(disabled="Ok")", 0, 0},
        {R"(disabled="no")", 1, 0},
        {R"(disabled="")", 1, 0},
        {R"(filetype="Translations")", 1, 16},
        {R"(filetype="PROPERTIES")", 1, 1},
        {R"(filetype="dll")", 1, 32},
        {R"(filetype="xml")", 1, 0},
    };
    const TempFolder temp;
    const std::string &folder = temp.folder();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attributes);
        // Only the attribute text varies between rows; the element always carries language ru and
        // country RU.
        const std::string path = writeFile(folder, "list.xml",
            std::string("<locales><locale language=\"ru\" country=\"RU\" ") + c.attributes + "/></locales>");
        ResultCode result;
        const auto list = loadList(path, result);
        EXPECT_TRUE(result.isOk());
        ASSERT_EQ(list.size(), c.entries);
        // A dropped element has no entry, so the file type is compared only when one entry is
        // expected.
        if (c.entries == 1) {
            EXPECT_EQ(list[0].fileType, c.fileType);
        }
    }
}

TEST(TranslationListLoaderXml, Failures)
{
    const TempFolder temp;
    const std::string &folder = temp.folder();
    struct Case
    {
        const char *purpose;
        std::string path;
        ResultCode expected;
    };
    // A blank path gives EmptyFileName, and a folder counts as FileNotFound. Cut-off XML gives
    // XmlParseFailed, while text that is not UTF-8, or a character reference UTF-8 cannot encode,
    // gives XmlException. An empty file and a document without a locales element both load
    // successfully with an empty list.
    const Case cases[] = {
        {"empty path", "", EResultCode::EmptyFileName},
        {"missing file", folder + "/absent.xml", EResultCode::FileNotFound},
        {"a folder", folder, EResultCode::FileNotFound},
        {"XML cut short", dataPath("languages/broken.langs.xml"), EResultCode::XmlParseFailed},
        {"not UTF-8", writeFile(folder, "latin1.xml", "<locales><locale language=\"\xE9\"/></locales>"),
            EResultCode::XmlException},
        // A reference to what UTF-8 cannot hold is refused like the literal
        // bytes, and the good entry before it does not stay behind.
        {"reference to a surrogate",
            writeFile(folder, "surrogate.xml",
                "<locales><locale language=\"en\"/><locale language=\"&#xD800;\"/></locales>"),
            EResultCode::XmlException},
        {"reference past U+10FFFF",
            writeFile(folder, "past.xml",
                "<locales><locale language=\"en\"/><locale language=\"&#x110000;\"/></locales>"),
            EResultCode::XmlException},
        {"reference in the disabled word after a good entry",
            writeFile(folder, "disabled.xml",
                "<locales><locale language=\"en\"/><locale disabled=\"&#xDFFF;\"/></locales>"),
            EResultCode::XmlException},
        {"decimal reference in an unused attribute",
            writeFile(folder, "unused.xml", "<locales><locale language=\"en\" note=\"&#56320;\"/></locales>"),
            EResultCode::XmlException},
        {"literal surrogate bytes after a good entry",
            writeFile(folder, "literal.xml",
                "<locales><locale language=\"en\"/><locale language=\"\xED\xA0\x80\"/></locales>"),
            EResultCode::XmlException},
        {"an empty file is an empty list", writeFile(folder, "empty.xml", ""), ResultCode()},
        {"no locales element", writeFile(folder, "other.xml", "<list><locale language=\"ru\"/></list>"),
            ResultCode()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.purpose);
        ResultCode result;
        const auto list = loadList(c.path, result);
        EXPECT_EQ(result, c.expected);
        // An empty list is expected for every row, including the successful ones, so a refusal
        // after a good entry must not keep that entry.
        EXPECT_TRUE(list.empty());
    }
}

// A failed load must drop the list from an earlier good load.
TEST(TranslationListLoaderXml, ALoadForgetsThePreviousList)
{
    TranslationListLoaderXml<char> loader;
    ASSERT_TRUE(loader.load("", dataPath("languages/quendal.langs.xml")).isOk());
    EXPECT_FALSE(loader.load("", dataPath("languages/absent.langs.xml")).isOk());
    // The vector starts with one element, so the empty result shows that getList replaces the
    // vector's content instead of appending to it.
    std::vector<Translation<char>> list(1);
    loader.getList(list);
    EXPECT_TRUE(list.empty());
}

// ---- translation files -----------------------------------------------------

// The Russian fixture includes ru/common.tr, which includes it back and
// itself: each file is read once, the included one first, and the damaged
// blocks (a repeated src, a missing end) are left out.
const std::vector<std::string> RussianEntries = {
    "CMainWindow|Stop|Остановить",
    "*|Copy|Копировать",
    "CMainWindow|Stop|Стоп",
    "CMainWindow|Calculate|Вычислить",
    "CMainWindow|Hash calculation was canceled|Вычисление хеша отменено",
    "QObject|Invalid HEX text!|Неверный HEX-текст!",
    "CMainWindow|Remaining time:\n%1| Осталось:\t%1 ",
    "CMainWindow|Exit|Выход",
};

TEST(LocaleResLoaderTrFile, FollowsRelativeIncludesBesideTheIncludingFile)
{
    // The current folder holds no "ru/common.tr": it must be found beside
    // quendal_ru.tr.
    const TempFolder cwd;
    // With the current folder switched to an empty temporary one, a lookup relative to it finds
    // nothing. The full list can only appear if the include is resolved next to quendal_ru.tr.
    CurrentFolderScope elsewhere(cwd.folder());
    LocaleResLoaderTrFile<char> loader;
    RecordingLoaderCallback callback;
    EXPECT_TRUE(loader.load(dataPath("languages/quendal_ru.tr"), &callback).isOk());
    // Comparing the whole vector checks the order and that the include cycle repeats no entry.
    EXPECT_EQ(callback.entries, RussianEntries);
}

TEST(LocaleResLoaderTrFile, ARelativePathToLoadIsTakenFromTheCurrentFolder)
{
    CurrentFolderScope inData(dataPath("languages"));
    LocaleResLoaderTrFile<char> loader;
    RecordingLoaderCallback callback;
    // The blanks around the name are trimmed before it is resolved against the current folder.
    EXPECT_TRUE(loader.load("  quendal_ru.tr ", &callback).isOk());
    EXPECT_EQ(callback.entries, RussianEntries);
}

TEST(LocaleResLoaderTrFile, AbsoluteIncludesAndSelfIncludes)
{
    const TempFolder temp;
    const std::string &folder = temp.folder();
    writeFile(folder, "shared.tr", "@begin @context C @src a @tr shared @end");
    // main.tr includes shared.tr by absolute path and itself as "./main.tr" and as
    // folder/../<folder name>/main.tr. It also includes a missing file and a name made of blanks,
    // then adds its own block.
    const std::string main = writeFile(folder, "main.tr",
        "@include \"" + folder + "/shared.tr\"\n@include \"./main.tr\"\n@include \"" + folder + "/../"
            + std::filesystem::path(folder).filename().string()
            + "/main.tr\"\n@include \"missing.tr\"\n@include \"  \"\n"
              "@begin @context C @src b @tr main @end");
    LocaleResLoaderTrFile<char> loader;
    RecordingLoaderCallback callback;
    EXPECT_TRUE(loader.load(main, &callback).isOk());
    // Two entries and a successful result show that both spellings of main.tr count as the file
    // already being read. The missing and blank includes are skipped without failing the load, and
    // the included file's entry comes before the including file's.
    EXPECT_EQ(callback.entries, (std::vector<std::string> {"C|a|shared", "C|b|main"}));

    // A second load reads everything again.
    callback.entries.clear();
    // The record of files already read is reset for each load, so the same two entries come again.
    EXPECT_TRUE(loader.load(main, &callback).isOk());
    EXPECT_EQ(callback.entries.size(), 2u);
}

TEST(LocaleResLoaderTrFile, RefusesWhatIsNoReadableFile)
{
    const TempFolder temp;
    const std::string &folder = temp.folder();
    struct Case
    {
        const char *purpose;
        std::string path;
        ResultCode expected;
    };
    // A path of blanks counts as empty, so names are trimmed before the check. A folder and a
    // device both count as FileNotFound. A file with only a comment loads successfully with no
    // entries.
    const Case cases[] = {
        {"empty", "", EResultCode::EmptyFileName},
        {"blanks only", " \t ", EResultCode::EmptyFileName},
        {"missing", folder + "/absent.tr", EResultCode::FileNotFound},
        {"a folder", folder, EResultCode::FileNotFound},
        {"a device", "/dev/null", EResultCode::FileNotFound},
        {"no block is still a file", writeFile(folder, "empty.tr", "# nothing\n"), ResultCode()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.purpose);
        LocaleResLoaderTrFile<char> loader;
        RecordingLoaderCallback callback;
        EXPECT_EQ(loader.load(c.path, &callback), c.expected);
        // No row may report an entry, not even the file that loads successfully.
        EXPECT_TRUE(callback.entries.empty());
    }
}

TEST(LocaleResLoaderTrFile, NamedEntriesReachTheCallback)
{
    LocaleResLoaderTrFile<char> loader;
    const TempFolder temp;
    const std::string &folder = temp.folder();
    // The named entries live only during a load; drive them from inside one.
    struct Driving : RecordingLoaderCallback
    {
        LocaleResLoaderTrFile<char> *loader = nullptr;
        bool once = false;
        // Calls onDefineEntry and onUseEntry during the first reported entry, while a load is
        // running. onDefineEntry reports its entry through this same method, so once stops that
        // nested call from defining again.
        void addTranslation(const std::string &c, const std::string &s, const std::string &t) override
        {
            RecordingLoaderCallback::addTranslation(c, s, t);
            if (once)
                return;
            once = true;
            loader->onDefineEntry("stop", "CMainWindow", "Stop", "Стоп");
            loader->onUseEntry("stop", "Остановить");
            loader->onUseEntry("unknown", "x");
        }
    } driving;
    driving.loader = &loader;
    EXPECT_TRUE(
        loader.load(writeFile(folder, "one.tr", "@begin @context C @src s @tr t @end"), &driving).isOk());
    // Defining "stop" reports the entry itself. Using it reports the same context and source with
    // the new translation, and the unknown name reports nothing.
    EXPECT_EQ(driving.entries,
        (std::vector<std::string> {"C|s|t", "CMainWindow|Stop|Стоп", "CMainWindow|Stop|Остановить"}));
}

TEST(LocaleResLoaderPropFile, KeysAreSourcesWithoutContext)
{
    const TempFolder temp;
    const std::string &folder = temp.folder();
    // The file mixes a comment line, a key with " = " around it and a key with ":", so both
    // separators are exercised and the blanks around " = " are trimmed.
    const std::string path = writeFile(folder, "ru.properties", "# comment\nStop = Стоп\nExit:Выход\n");
    LocaleResLoaderPropFile<char> loader;
    RecordingLoaderCallback callback;
    EXPECT_TRUE(loader.load(path, &callback).isOk());
    // Each key becomes the source with an empty context, hence the leading "|".
    EXPECT_EQ(callback.entries, (std::vector<std::string> {"|Stop|Стоп", "|Exit|Выход"}));
    // The same loader is used again after a good load; a missing file still gives FileNotFound.
    EXPECT_EQ(loader.load(folder + "/absent.properties", &callback), ResultCode(EResultCode::FileNotFound));
}

// ---- factories -------------------------------------------------------------

TEST(LoaderFactories, MakeTheLoaderForTheFileType)
{
    TranslationListLoaderFactory<char> listFactory;
    // Both factories refuse a null out pointer with NullPointer before creating anything.
    EXPECT_EQ(listFactory.create(nullptr), ResultCode(EResultCode::NullPointer));
    ITranslationListLoader<char> *list = nullptr;
    ASSERT_TRUE(listFactory.create(&list).isOk());
    // The created loader belongs to the caller, and the unique_ptr deletes it at the end of the
    // test.
    std::unique_ptr<ITranslationListLoader<char>> ownedList(list);
    EXPECT_NE(dynamic_cast<TranslationListLoaderXml<char> *>(list), nullptr);

    LocaleResLoaderFactory<char> resFactory;
    EXPECT_EQ(resFactory.create(nullptr, 16), ResultCode(EResultCode::NullPointer));
    // Only type 1 yields the properties loader. Every other value tried, 0 and the unlisted 99
    // included, yields the .tr loader.
    for (int fileType : {0, 1, 16, 32, 99}) {
        SCOPED_TRACE(fileType);
        ILocaleResLoader<char> *loader = nullptr;
        ASSERT_TRUE(resFactory.create(&loader, fileType).isOk());
        std::unique_ptr<ILocaleResLoader<char>> owned(loader);
        if (fileType == 1)
            EXPECT_NE(dynamic_cast<LocaleResLoaderPropFile<char> *>(loader), nullptr);
        else
            EXPECT_NE(dynamic_cast<LocaleResLoaderTrFile<char> *>(loader), nullptr);
    }
}

} // namespace
