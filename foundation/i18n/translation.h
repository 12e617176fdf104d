#pragma once
// The translation list (which languages are offered, and in which file) and
// the loaders that read it and the translation files.

#include <string>
#include <vector>

#include "foundation/util/result.h"

namespace kestrow::i18n::internal {

enum class ETranslationFileType : int {
    Unknown = 0,
    Properties = 1,
    Translations = 16,
    Dll = 32,
};

// One entry of the translation list; texts are UTF-8.
template<typename CharT>
struct Translation
{
    using String = std::basic_string<CharT>;

    int fileType = static_cast<int>(ETranslationFileType::Unknown);
    String displayName;
    String language; // "ru"
    String country; // "RU"
    String file; // relative to the translations folder, or absolute
    String description;
};

// Receives every entry a resource loader reads.
template<typename CharT>
class ILocaleResLoaderCallback
{
public:
    using String = std::basic_string<CharT>;

    virtual ~ILocaleResLoaderCallback() = default;
    virtual void addTranslation(const String &context, const String &source, const String &translation) = 0;
};

template<typename CharT>
class ITranslationListLoader
{
public:
    using String = std::basic_string<CharT>;

    virtual ~ITranslationListLoader() = default;
    virtual ResultCode load(const String &bundleName, const String &path) = 0;
    // The entries of the last load, in file order.
    virtual void getList(std::vector<Translation<CharT>> &list) = 0;
};

template<typename CharT>
class ITranslationListLoaderFactory
{
public:
    virtual ~ITranslationListLoaderFactory() = default;
    // The caller owns the new loader.
    virtual ResultCode create(ITranslationListLoader<CharT> **loader) = 0;
};

template<typename CharT>
class ILocaleResLoader
{
public:
    using String = std::basic_string<CharT>;

    virtual ~ILocaleResLoader() = default;
    virtual ResultCode load(const String &path, ILocaleResLoaderCallback<CharT> *callback) = 0;
};

template<typename CharT>
class ILocaleResLoaderFactory
{
public:
    virtual ~ILocaleResLoaderFactory() = default;
    // The caller owns the new loader. Properties files get their own loader;
    // every other file type is read as a translation file.
    virtual ResultCode create(ILocaleResLoader<CharT> **loader, int fileType) = 0;
};

} // namespace kestrow::i18n::internal
