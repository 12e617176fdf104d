/*
 * Implements the string-bundle translation manager. It finds the translations folder, reads the
 * bundle's list file through a list loader, and hands the manager itself to a resource loader for
 * the file that matches the requested language and country. Each shared field sits in a Guarded
 * wrapper that is locked for each access. getStrBundleMgr creates one process-wide manager lazily
 * and rethrows a creation failure on every later call.
 */
#include "foundation/i18n/strbundle.h"

#include <exception>
#include <filesystem>
#include <mutex>

#include "foundation/i18n/locale.h"
#include "foundation/i18n/translationloaders.h"
#include "foundation/util/paths.h"
#include "foundation/util/strings.h"

namespace kestrow::i18n::internal {

namespace {

constexpr const char *TranslationsFolderName = "languages";
constexpr const char *ListFileSuffix = ".langs.xml";
// The context key for entries that apply to every class; translate tries it after the caller's own
// context.
constexpr const char *AnyContext = "*";
// The way from the installed program's folder to the install's data folder,
// derived from the install folders when the build was configured.
constexpr const char *InstalledDataFolder = KESTROW_INSTALLED_DATA_FOLDER;

// Only a regular file: a folder is no list, and a device could be read forever.
bool isRegularFile(const std::string &path)
{
    // The error_code overloads keep a missing path or a permission failure from throwing, so
    // either one simply reads as false.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool isDirectory(const std::string &path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

// The folder beside the program wins whenever it exists, and the beside path is also returned when
// nothing else is found. Example: appDirectory "/opt/app/bin", dataFolder "../share" and bundle
// "Notes" give "/opt/app/bin/../share/notes/languages", which lexically_normal folds to
// "/opt/app/share/notes/languages" without touching the disk.
std::string findTranslationsFolder(
    const std::string &appDirectory, const std::string &bundleName, const std::string &dataFolder)
{
    const std::string beside = joinPath(appDirectory, TranslationsFolderName);
    if (isDirectory(beside))
        return beside;
    std::string dataName = bundleName;
    toLowerAscii(dataName);
    if (dataName.empty())
        return beside;
    // An absolute data folder replaces the program's folder in the join.
    const std::filesystem::path installed
        = (std::filesystem::path(appDirectory) / dataFolder / dataName / TranslationsFolderName)
              .lexically_normal();
    return isDirectory(installed.string()) ? installed.string() : beside;
}

// Orders names case-insensitively, comparing ASCII-lowered bytes as unsigned so bytes above 0x7F
// sort after all ASCII. A prefix sorts first, so "abc" < "ABCD", and "Abc" and "aBC" count as
// equal keys.
bool ItemNameCmp::operator()(const std::string &a, const std::string &b) const
{
    const std::size_t length = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < length; ++i) {
        const auto ca = static_cast<unsigned char>(toLowerAscii(a[i]));
        const auto cb = static_cast<unsigned char>(toLowerAscii(b[i]));
        if (ca != cb)
            return ca < cb;
    }
    return a.size() < b.size();
}

template<typename CharT>
StrBundleTrMgr<CharT>::StrBundleTrMgr(
    std::shared_ptr<ITranslationListLoaderFactory<CharT>> listLoaderFactory_,
    std::shared_ptr<ILocaleResLoaderFactory<CharT>> resLoaderFactory_)
    : listLoaderFactory(std::move(listLoaderFactory_))
    , resLoaderFactory(std::move(resLoaderFactory_))
{
}

template<typename CharT>
typename StrBundleTrMgr<CharT>::String StrBundleTrMgr<CharT>::translate(
    const CharT *context, const CharT *source)
{
    // A null source gives an empty string, not a copy of anything.
    if (source == nullptr)
        return String();
    const String sourceText(source);
    std::lock_guard<Guarded<SourceMap>> guard(translations);
    const auto found = translations.value.find(sourceText);
    // A source without entries, or with an empty context map, comes back unchanged.
    if (found == translations.value.end() || found->second.empty())
        return sourceText;

    // A class's own context first, then the entries meant for any context,
    // then those written without one.
    const ContextMap &contexts = found->second;
    const bool noContext = context == nullptr || context[0] == '\0';
    // With context "MainWindow" the keys tried are "MainWindow", "*" and ""; with no context they
    // are "", "*" and "*", so the third try repeats the second.
    const String tries[3] = {noContext ? String() : String(context), String(AnyContext),
        noContext ? String(AnyContext) : String()};
    for (const String &key : tries) {
        const auto hit = contexts.find(key);
        if (hit != contexts.end())
            return hit->second;
    }
    return sourceText;
}

template<typename CharT>
int StrBundleTrMgr<CharT>::getTranslationCount()
{
    std::lock_guard<Guarded<std::vector<Translation<CharT>>>> guard(translationList);
    return static_cast<int>(translationList.value.size());
}

template<typename CharT>
bool StrBundleTrMgr<CharT>::getTranslation(Translation<CharT> &translation, int index)
{
    std::lock_guard<Guarded<std::vector<Translation<CharT>>>> guard(translationList);
    // A negative or too-large index leaves the caller's record as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= translationList.value.size())
        return false;
    translation = translationList.value[static_cast<std::size_t>(index)];
    return true;
}

template<typename CharT>
ResultCode StrBundleTrMgr<CharT>::setBundleName(const String &name)
{
    std::lock_guard<Guarded<String>> guard(bundleName);
    // Only a name that differs beyond letter case drops the loaded texts and list, so setting
    // "Notes" after "notes" keeps them.
    if (!equalsNoCase(name, bundleName.value)) {
        bundleName.value = name;
        clearTranslations();
        clearTranslationList();
    }
    return {};
}

template<typename CharT>
ResultCode StrBundleTrMgr<CharT>::loadLocale(const String &language_, const String &country_, bool force)
{
    // Without both factories the call returns at once, and nothing is cleared.
    if (!listLoaderFactory || !resLoaderFactory)
        return EResultCode::NoFactory;
    // The load is skipped only when the same bundle, language and country are already loaded with
    // at least one text; force reloads regardless.
    if (!force && isLocaleLoaded(getBundleName(), language_, country_))
        return {};

    // Clearing comes first, so a failed load leaves no earlier texts behind and translate then
    // returns source texts.
    clearTranslations();
    clearTranslationList();

    // Every listed file is read as a translation file, whatever its type says.
    std::shared_ptr<ILocaleResLoader<CharT>> loader;
    ResultCode result = createLocaleResLoader(loader, static_cast<int>(ETranslationFileType::Translations));
    if (!result.isOk())
        return result;

    std::vector<Translation<CharT>> list;
    // If the list cannot be read, no file is loaded, yet language and country are still recorded
    // and the list's error is returned.
    result = loadTranslationList(list);
    if (result.isOk()) {
        const String folder = getTranslationsFolder();
        for (const Translation<CharT> &entry : list) {
            Locale<CharT> row;
            // An entry is used only when both its codes match the request and the pair is found in
            // the locale table.
            if (!equalsNoCase(entry.language, language_) || !equalsNoCase(entry.country, country_)
                || !findLocaleByCode(row, entry.language, entry.country))
                continue;
            // A file that fails leaves the next matching entry its chance.
            if (loader->load(resolvePath(folder, entry.file), this).isOk())
                break;
        }
    }

    // The request is recorded after loading so that isLocaleLoaded can compare against it; with
    // zero texts loaded that check still fails, and the next call loads again.
    language.lock();
    language.value = language_;
    language.unlock();
    country.lock();
    country.value = country_;
    country.unlock();
    return result;
}

template<typename CharT>
ResultCode StrBundleTrMgr<CharT>::unload()
{
    clearTranslations();
    clearTranslationList();
    return {};
}

template<typename CharT>
ResultCode StrBundleTrMgr<CharT>::loadTranslationList(std::vector<Translation<CharT>> &list)
{
    if (!listLoaderFactory)
        return EResultCode::NoFactory;
    std::shared_ptr<ITranslationListLoader<CharT>> loader;
    ResultCode result = createTranslationListLoader(loader);
    if (!result.isOk())
        return result;

    const String path = getTranslationListPath();
    // A missing list, or a path that is not a regular file, returns FileNotFound before the loader
    // is asked.
    if (!isRegularFile(path))
        return EResultCode::FileNotFound;
    result = loader->load(getBundleName(), path);
    if (!result.isOk())
        return result;

    // Cleared before getList so that entries from the caller's earlier use are not kept.
    list.clear();
    loader->getList(list);
    Locale<CharT> english;
    getDefaultLocale(english);
    bool hasEnglish = false;
    for (const Translation<CharT> &entry : list) {
        if (equalsNoCase(entry.language, english.languageCode)
            && equalsNoCase(entry.country, english.countryCode))
            hasEnglish = true;
    }
    // English is always on offer: it needs no file, the source texts are English.
    if (!hasEnglish) {
        Translation<CharT> entry;
        entry.fileType = static_cast<int>(ETranslationFileType::Translations);
        entry.displayName = english.displayName;
        entry.language = english.languageCode;
        entry.country = english.countryCode;
        list.push_back(entry);
    }
    std::lock_guard<Guarded<std::vector<Translation<CharT>>>> guard(translationList);
    translationList.value = list;
    return {};
}

template<typename CharT>
typename StrBundleTrMgr<CharT>::String StrBundleTrMgr<CharT>::getBundleName()
{
    return bundleName.get();
}

template<typename CharT>
typename StrBundleTrMgr<CharT>::String StrBundleTrMgr<CharT>::getLanguage()
{
    return language.get();
}

template<typename CharT>
typename StrBundleTrMgr<CharT>::String StrBundleTrMgr<CharT>::getCountry()
{
    return country.get();
}

template<typename CharT>
std::size_t StrBundleTrMgr<CharT>::getSourceCount()
{
    std::lock_guard<Guarded<SourceMap>> guard(translations);
    return translations.value.size();
}

template<typename CharT>
void StrBundleTrMgr<CharT>::addTranslation(
    const String &context, const String &source, const String &translation)
{
    std::lock_guard<Guarded<SourceMap>> guard(translations);
    const auto found = translations.value.find(source);
    if (found != translations.value.end()) {
        // A known source gets this context's entry set, replacing any earlier translation for the
        // same context.
        found->second[context] = translation;
    } else if (translations.value.size() < SourceLimit) {
        translations.value[source][context] = translation;
    }
}

template<typename CharT>
bool StrBundleTrMgr<CharT>::isLocaleLoaded(
    const String &bundleName_, const String &language_, const String &country_)
{
    // Each getter takes its own lock in turn; the bundle, language and country must all match,
    // ignoring letter case.
    if (!equalsNoCase(bundleName_, getBundleName()) || !equalsNoCase(language_, getLanguage())
        || !equalsNoCase(country_, getCountry()))
        return false;
    return getSourceCount() > 0;
}

template<typename CharT>
typename StrBundleTrMgr<CharT>::String StrBundleTrMgr<CharT>::getTranslationsFolder()
{
    return findTranslationsFolder(getAppDirectory(), getBundleName(), InstalledDataFolder);
}

template<typename CharT>
typename StrBundleTrMgr<CharT>::String StrBundleTrMgr<CharT>::getTranslationListPath()
{
    // File names are case-sensitive here: the list is always named in lower case.
    String fileName = getBundleName();
    // Example: bundle "Notes" gives "notes.langs.xml" inside the translations folder.
    toLowerAscii(fileName);
    fileName += ListFileSuffix;
    String path = getTranslationsFolder();
    appendPathComponent(path, fileName);
    return path;
}

template<typename CharT>
ResultCode StrBundleTrMgr<CharT>::createLocaleResLoader(
    std::shared_ptr<ILocaleResLoader<CharT>> &loader, int fileType)
{
    if (!resLoaderFactory)
        return EResultCode::NoFactory;
    ILocaleResLoader<CharT> *created = nullptr;
    // The factory returns a raw pointer. On failure, whatever it created is deleted here; on
    // success, ownership moves into the shared pointer.
    const ResultCode result = resLoaderFactory->create(&created, fileType);
    if (!result.isOk()) {
        delete created;
        return result;
    }
    loader.reset(created);
    return {};
}

template<typename CharT>
ResultCode StrBundleTrMgr<CharT>::createTranslationListLoader(
    std::shared_ptr<ITranslationListLoader<CharT>> &loader)
{
    if (!listLoaderFactory)
        return EResultCode::NoFactory;
    ITranslationListLoader<CharT> *created = nullptr;
    const ResultCode result = listLoaderFactory->create(&created);
    if (!result.isOk()) {
        delete created;
        return result;
    }
    loader.reset(created);
    return {};
}

template<typename CharT>
void StrBundleTrMgr<CharT>::clearTranslations()
{
    std::lock_guard<Guarded<SourceMap>> guard(translations);
    translations.value.clear();
}

template<typename CharT>
void StrBundleTrMgr<CharT>::clearTranslationList()
{
    std::lock_guard<Guarded<std::vector<Translation<CharT>>>> guard(translationList);
    translationList.value.clear();
}

// Only the char manager is instantiated, because the member definitions live in this file.
template class StrBundleTrMgr<char>;

std::shared_ptr<IStrBundleMgr<char>> createStrBundleMgr()
{
    return std::make_shared<StrBundleTrMgr<char>>(std::make_shared<TranslationListLoaderFactory<char>>(),
        std::make_shared<LocaleResLoaderFactory<char>>());
}

} // namespace kestrow::i18n::internal

namespace kestrow::i18n {

namespace {

std::shared_ptr<internal::IStrBundleMgr<char>> processManager;
std::once_flag processManagerOnce;
std::exception_ptr processManagerError;

} // namespace

internal::IStrBundleMgr<char> *getStrBundleMgr()
{
    // An exception is caught and stored instead of escaping, so the once-flag still counts as done
    // and every later call rethrows the same error without trying again.
    std::call_once(processManagerOnce, [] {
        try {
            processManager = internal::createStrBundleMgr();
        } catch (...) {
            processManagerError = std::current_exception();
        }
    });
    if (processManagerError)
        std::rethrow_exception(processManagerError);
    // The manager lives for the whole process; callers get a pointer they do not own.
    return processManager.get();
}

} // namespace kestrow::i18n
