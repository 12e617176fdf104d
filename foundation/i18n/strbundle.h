#pragma once
// The process-wide translation manager: the translated texts of the current
// language, the translation list, and the names that locate them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/i18n/translation.h"
#include "foundation/sync/lockable.h"
#include "foundation/util/result.h"

namespace kestrow::i18n::internal {

template<typename CharT>
class IStrBundle
{
public:
    virtual ~IStrBundle() = default;
    // The translation of source in context; the source itself when there is
    // none; "" for a null source.
    virtual std::basic_string<CharT> translate(const CharT *context, const CharT *source) = 0;
};

template<typename CharT>
class ITranslationListProvider
{
public:
    virtual ~ITranslationListProvider() = default;
    virtual int getTranslationCount() = 0;
    virtual bool getTranslation(Translation<CharT> &translation, int index) = 0;
};

template<typename CharT>
class IStrBundleMgr : public IStrBundle<CharT>, public ITranslationListProvider<CharT>
{
public:
    using String = std::basic_string<CharT>;

    virtual ResultCode setBundleName(const String &name) = 0;
    virtual ResultCode loadLocale(const String &language, const String &country, bool force) = 0;
    virtual ResultCode unload() = 0;
    virtual ResultCode loadTranslationList(std::vector<Translation<CharT>> &list) = 0;
    virtual String getBundleName() = 0;
    virtual String getLanguage() = 0;
    virtual String getCountry() = 0;
    virtual std::size_t getSourceCount() = 0;
};

// Orders texts with ASCII letters compared without case, so that sources
// and contexts are found whatever their case.
struct ItemNameCmp
{
    bool operator()(const std::string &a, const std::string &b) const;
};

template<typename CharT>
class StrBundleTrMgr : public IStrBundleMgr<CharT>, public ILocaleResLoaderCallback<CharT>
{
public:
    using String = std::basic_string<CharT>;

    // Bounds the table's memory against a runaway translation file.
    static constexpr std::size_t SourceLimit = 25000;

    StrBundleTrMgr(std::shared_ptr<ITranslationListLoaderFactory<CharT>> listLoaderFactory,
        std::shared_ptr<ILocaleResLoaderFactory<CharT>> resLoaderFactory);

    String translate(const CharT *context, const CharT *source) override;
    int getTranslationCount() override;
    bool getTranslation(Translation<CharT> &translation, int index) override;

    // A new name (compared without case) empties the table and the list.
    ResultCode setBundleName(const String &name) override;
    // Reads the translation list, then the first listed file of that language
    // and country that loads. A locale without a usable file still counts as
    // loaded, with an empty table: the source texts show.
    ResultCode loadLocale(const String &language, const String &country, bool force) override;
    ResultCode unload() override;
    // {5, 41} (EResultCode::FileNotFound) without the list file. The list always ends up holding en-US.
    ResultCode loadTranslationList(std::vector<Translation<CharT>> &list) override;
    String getBundleName() override;
    String getLanguage() override;
    String getCountry() override;
    std::size_t getSourceCount() override;

    void addTranslation(const String &context, const String &source, const String &translation) override;

    bool isLocaleLoaded(const String &bundleName, const String &language, const String &country);
    // findTranslationsFolder for the program's folder, the bundle name and
    // the data folder of the install this program was built for.
    String getTranslationsFolder();
    // <translations folder>/<bundle name in lower case>.langs.xml
    String getTranslationListPath();
    ResultCode createLocaleResLoader(std::shared_ptr<ILocaleResLoader<CharT>> &loader, int fileType);
    ResultCode createTranslationListLoader(std::shared_ptr<ITranslationListLoader<CharT>> &loader);

private:
    using ContextMap = std::map<String, String, ItemNameCmp>;
    using SourceMap = std::map<String, ContextMap, ItemNameCmp>;
    template<typename T>
    using Guarded = sync::internal::SafeData<sync::Locker, T>;

    void clearTranslations();
    void clearTranslationList();

    std::shared_ptr<ITranslationListLoaderFactory<CharT>> listLoaderFactory;
    std::shared_ptr<ILocaleResLoaderFactory<CharT>> resLoaderFactory;
    Guarded<SourceMap> translations;
    Guarded<std::vector<Translation<CharT>>> translationList;
    Guarded<String> bundleName;
    Guarded<String> language;
    Guarded<String> country;
};

extern template class StrBundleTrMgr<char>;

// The manager with the standard loaders.
std::shared_ptr<IStrBundleMgr<char>> createStrBundleMgr();

// "languages" in appDirectory when that folder is there (the program as
// built, or installed in a folder of its own); else, when it is there,
// "<bundle name in lower case>/languages" in dataFolder, where an install puts
// it (dataFolder relative to appDirectory, as "../share", or absolute); else
// the first, so that errors name the folder the program looks in first.
std::string findTranslationsFolder(
    const std::string &appDirectory, const std::string &bundleName, const std::string &dataFolder);

} // namespace kestrow::i18n::internal

namespace kestrow::i18n {

// The one manager of the process, made on first use and kept until exit.
internal::IStrBundleMgr<char> *getStrBundleMgr();

} // namespace kestrow::i18n
