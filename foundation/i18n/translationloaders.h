#pragma once
// The loaders of the translation list (XML) and of the translation files,
// and the factories the translation manager gets them from.
//
// The list, beside the program in languages/<bundle>.langs.xml:
//
//   <locales>
//     <locale filetype="translations" displayname="Russian (Russia)"
//             language="ru" country="RU" file="quendal_ru.tr"/>
//   </locales>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/file/variables_setter.h"
#include "foundation/i18n/translation.h"
#include "foundation/i18n/trresreader.h"

namespace kestrow::i18n::internal {

template<typename CharT>
class TranslationListLoaderXml : public ITranslationListLoader<CharT>
{
public:
    using String = std::basic_string<CharT>;

    // Only the first <locales> element is read; a <locale> whose "disabled"
    // holds a true word is left out. {5, 22112} (EResultCode::XmlParseFailed)
    // when the XML does not parse, {5, 22120} (XmlException) when the text is
    // not UTF-8; the file reader's own codes otherwise. bundleName is not used.
    ResultCode load(const String &bundleName, const String &path) override;
    void getList(std::vector<Translation<CharT>> &list) override;

private:
    std::vector<Translation<CharT>> list;
};

template<typename CharT>
class TranslationListLoaderFactory : public ITranslationListLoaderFactory<CharT>
{
public:
    ResultCode create(ITranslationListLoader<CharT> **loader) override;
};

// Reads a translation file and the files it includes, each at most once per
// load, which also ends include cycles. Included files are read before the
// including file's own blocks, so those override them.
template<typename CharT>
class LocaleResLoaderTrFile : public ILocaleResLoader<CharT>,
                              public trres::internal::ITrResReadCallback<CharT>
{
public:
    using String = std::basic_string<CharT>;

    // {5, 40} (EResultCode::EmptyFileName) for an empty path, {5, 41}
    // (FileNotFound) when it names no regular file, the
    // stream's code when it cannot be opened; {0, 0} for any readable file,
    // even one without a valid block.
    ResultCode load(const String &path, ILocaleResLoaderCallback<CharT> *callback) override;

    // A relative include is found beside the file that names it; an include
    // that cannot be read is passed over.
    void onInclude(const String &path) override;
    void onUseEntry(const String &name, const String &translation) override;
    void onDefineEntry(
        const String &name, const String &context, const String &source, const String &translation) override;
    void onEntry(const String &context, const String &source, const String &translation) override;

private:
    ResultCode readFile(const String &path);

    ILocaleResLoaderCallback<CharT> *callback = nullptr;
    // Canonical paths, so that two spellings of one file count as one.
    std::set<String> readFiles;
    std::map<String, std::pair<String, String>> namedEntries;
    // Folder of the file being read: relative includes are resolved in it.
    String currentFolder;
};

// Properties files: every key a source text, its value the translation, no context.
template<typename CharT>
class LocaleResLoaderPropFile : public ILocaleResLoader<CharT>, public vars::internal::IVariablesSetter<CharT>
{
public:
    using String = std::basic_string<CharT>;

    ResultCode load(const String &path, ILocaleResLoaderCallback<CharT> *callback) override;

    ResultCode setVariable(
        const String &key, const String &value, const vars::internal::SVariableOptions &options) override;
    ResultCode setVariable(const String &key, const String &value) override;
    ResultCode reserved1() override;
    ResultCode reserved2() override;

private:
    ILocaleResLoaderCallback<CharT> *callback = nullptr;
};

template<typename CharT>
class LocaleResLoaderFactory : public ILocaleResLoaderFactory<CharT>
{
public:
    ResultCode create(ILocaleResLoader<CharT> **loader, int fileType) override;
};

extern template class TranslationListLoaderXml<char>;
extern template class TranslationListLoaderFactory<char>;
extern template class LocaleResLoaderTrFile<char>;
extern template class LocaleResLoaderPropFile<char>;
extern template class LocaleResLoaderFactory<char>;

} // namespace kestrow::i18n::internal
