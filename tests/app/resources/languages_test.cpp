// The program's own languages: the list offers Russian, and the Russian file
// has an entry for every text the code translates. The texts are collected
// from the code as it stands with Qt's lupdate, not typed again here.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "foundation/i18n/strbundle.h"
#include "foundation/i18n/translationloaders.h"

namespace {

using TextKey = std::pair<std::string, std::string>; // context, source

// Records every entry the loader reports, keyed by context and source text; if a key appears
// twice, the later translation overwrites the earlier one.
class EntryCollector : public kestrow::i18n::internal::ILocaleResLoaderCallback<char>
{
public:
    void addTranslation(
        const std::string &context, const std::string &source, const std::string &translation) override
    {
        entries[{context, source}] = translation;
    }
    std::map<TextKey, std::string> entries;
};

QString languagesFolder()
{
    // The folder is fixed at build time by the QUENDAL_LANGUAGES_DIR macro.
    return QStringLiteral(QUENDAL_LANGUAGES_DIR);
}

// Every (context, source) that lupdate finds in app/.
std::set<TextKey> collectSourceTexts(QString &error)
{
    std::set<TextKey> texts;
    // QTemporaryDir removes the folder, and the .ts file in it, when the function returns on any
    // path.
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("quendal.ts"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUENDAL_LUPDATE),
        {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-extensions"),
            QStringLiteral("h,cpp"), QStringLiteral(QUENDAL_APP_SOURCE_DIR), QStringLiteral("-ts"), ts});
    // The wait is capped at 120 seconds. A timeout, a failed start or a nonzero exit code gives an
    // empty set, with lupdate's error output in error.
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
        error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError());
        return texts;
    }
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("no .ts file");
        return texts;
    }
    QXmlStreamReader xml(&file);
    std::string context;
    // In a .ts file each context's name element comes before its message source elements. So when
    // a source is read, context still holds the name of the context it belongs to.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText().toStdString();
        else if (xml.name() == QLatin1String("source"))
            texts.insert({context, xml.readElementText().toStdString()});
    }
    // A parse error keeps whatever texts were collected before it, but error is set, and the
    // caller checks error before using the set.
    if (xml.hasError())
        error = xml.errorString();
    return texts;
}

TEST(ProgramLanguages, RussianFileTranslatesEveryTextOfTheCode)
{
    QString error;
    const std::set<TextKey> texts = collectSourceTexts(error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The windows and dialogs are there: a scan that found nothing proves nothing.
    ASSERT_GT(texts.size(), 50u);

    EntryCollector collector;
    kestrow::i18n::internal::LocaleResLoaderTrFile<char> loader;
    const kestrow::ResultCode result = loader.load(
        QDir(languagesFolder()).filePath(QStringLiteral("quendal_ru.tr")).toStdString(), &collector);
    // Translations are read from the quendal_ru.tr file that the program ships, not from the
    // lupdate output.
    ASSERT_TRUE(result.isOk());

    auto translated = [&collector](const TextKey &text) {
        const auto found = collector.entries.find(text);
        // A key that is absent from the file counts as untranslated, and so does a key present
        // with an empty translation.
        return found != collector.entries.end() && !found->second.empty();
    };
    // All gaps are gathered into one message, so a single failing run lists every text still
    // lacking Russian.
    std::string missing;
    for (const TextKey &text : texts)
        if (!translated(text))
            missing += "  " + text.first + " | " + text.second + "\n";
    EXPECT_TRUE(missing.empty()) << "No Russian text for:\n" << missing;
}

TEST(ProgramLanguages, ListOffersRussianAndTheManagerLoadsIt)
{
    // A separately created manager is used; the bundle name must be set before the translation
    // list or a locale can be loaded from it.
    auto manager = kestrow::i18n::internal::createStrBundleMgr();
    ASSERT_TRUE(manager->setBundleName("Quendal").isOk());
    std::vector<kestrow::i18n::internal::Translation<char>> list;
    ASSERT_TRUE(manager->loadTranslationList(list).isOk());
    bool russian = false;
    for (const auto &entry : list)
        russian = russian || (entry.language == "ru" && entry.country == "RU");
    EXPECT_TRUE(russian);

    ASSERT_TRUE(manager->loadLocale("ru", "RU", true).isOk());
    // Two known texts, looked up by their dialog contexts, show that the loaded locale really
    // translates.
    EXPECT_EQ(manager->translate("COptionsDialog", "Options"), "Параметры");
    EXPECT_EQ(manager->translate("CAboutDialog", "%1 home page:"), "Домашняя страница %1:");
}

} // namespace
