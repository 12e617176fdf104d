/*
 * Reads the XML translation list into Translation entries and feeds translation files and
 * properties files, entry by entry, to the manager's callback. The list loader reads the file as
 * UTF-8 and widens it, parses it with pugixml, checks every name and value, then keeps the enabled
 * <locale> elements of the first <locales>. The translation-file loader hands each file to a
 * TrResReader with itself as the callback. Includes come back through onInclude into readFile,
 * which shares a set of canonical paths and the current folder for one load. The factories return
 * new loaders that the caller owns.
 */
#include "foundation/i18n/translationloaders.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include <pugixml.hpp>

#include "foundation/file/properties_reader.h"
#include "foundation/file/text_file_reader.h"
#include "foundation/io/stream_utf8_file.h"
#include "foundation/util/paths.h"
#include "foundation/util/strings.h"

namespace kestrow::i18n::internal {

namespace {

// Only a regular file: a folder cannot be read, and a device such as
// /dev/zero named by a hostile include would never end.
bool isRegularFile(const std::string &path)
{
    // The error_code overload reports a missing or unreadable path as false instead of throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string canonicalPath(const std::string &path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(path, error);
    // When canonicalisation fails, the path as given becomes the key, so the read-once set still
    // works but two spellings of that file count twice.
    return error ? path : canonical.string();
}

std::string attributeText(const pugi::xml_node &node, const char *name)
{
    // A missing attribute gives pugixml's empty value, so the field is left empty rather than
    // failing the load.
    std::string text = node.attribute(name).value();
    trim(text);
    return text;
}

bool isElement(const pugi::xml_node &node, const char *name)
{
    // strcmp makes element names case-sensitive, unlike the filetype values.
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

// A processing instruction may carry the same name: only elements count.
pugi::xml_node firstElement(const pugi::xml_node &parent, const char *name)
{
    for (const pugi::xml_node &node : parent.children()) {
        if (isElement(node, name))
            return node;
    }
    return pugi::xml_node();
}

// pugixml writes a character reference to a surrogate or past U+10FFFF as
// the ill-formed UTF-8 that the file may not hold literally. Every name and
// value of the document goes through the same check as the file's text.
class WellFormedTextCheck : public pugi::xml_tree_walker
{
public:
    bool for_each(pugi::xml_node &node) override
    {
        // Returning false ends pugixml's traversal at the first bad text; the flag tells the
        // caller why it ended.
        if (!isUtf8(node.name()) || !isUtf8(node.value()))
            return wellFormed = false;
        for (const pugi::xml_attribute &attribute : node.attributes()) {
            if (!isUtf8(attribute.name()) || !isUtf8(attribute.value()))
                return wellFormed = false;
        }
        return true;
    }
    bool wellFormed = true;

private:
    static bool isUtf8(const char *text)
    {
        // A std::range_error from utf8ToWide is what marks the text as not UTF-8.
        try {
            utf8ToWide(text);
            return true;
        } catch (const std::range_error &) {
            return false;
        }
    }
};

// Matched without case, so "DLL" or "Properties" count; any other text, empty included, gives
// Unknown, which the resource factory reads as a translation file.
int fileTypeOf(const std::string &text)
{
    if (equalsNoCase(text, "properties"))
        return static_cast<int>(ETranslationFileType::Properties);
    if (equalsNoCase(text, "translations"))
        return static_cast<int>(ETranslationFileType::Translations);
    if (equalsNoCase(text, "dll"))
        return static_cast<int>(ETranslationFileType::Dll);
    return static_cast<int>(ETranslationFileType::Unknown);
}

} // namespace

// ---- translation list ------------------------------------------------------

template<typename CharT>
ResultCode TranslationListLoaderXml<CharT>::load(const String & /*bundleName*/, const String &path)
{
    // Cleared first so that a failed or empty load leaves getList empty, never holding the
    // previous file's entries.
    list.clear();
    file::Utf8FileReader reader;
    const ResultCode opened = reader.open(path, file::ETextEncoding::Utf8);
    if (!opened.isOk())
        return opened;
    const std::string text = reader.readAll();
    reader.close();
    // An empty file is a success with an empty list.
    if (text.empty())
        return {};

    try {
        // The wide pass refuses text that is not UTF-8 before pugixml sees it.
        const std::wstring wide = utf8ToWide(text);
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(
            wide.data(), wide.size() * sizeof(wchar_t), pugi::parse_default, pugi::encoding_wchar);
        if (!parsed)
            return EResultCode::XmlParseFailed;
        WellFormedTextCheck check;
        document.traverse(check);
        if (!check.wellFormed)
            return EResultCode::XmlException;

        // Without a <locales> element this is an empty node with no children, so the loop never
        // runs and the load succeeds with an empty list.
        const pugi::xml_node locales = firstElement(document, "locales");
        for (const pugi::xml_node &node : locales.children()) {
            if (!isElement(node, "locale"))
                continue;
            // isBoolWord takes wide text, hence the conversion; an absent attribute gives empty
            // text.
            if (isBoolWord(utf8ToWide(attributeText(node, "disabled")), true))
                continue;
            Translation<CharT> entry;
            entry.fileType = fileTypeOf(attributeText(node, "filetype"));
            entry.displayName = attributeText(node, "displayname");
            entry.language = attributeText(node, "language");
            entry.country = attributeText(node, "country");
            entry.file = attributeText(node, "file");
            entry.description = attributeText(node, "description");
            list.push_back(std::move(entry));
        }
    } catch (const std::exception &) {
        // Half a list would pass for the whole one.
        list.clear();
        return EResultCode::XmlException;
    }
    return {};
}

template<typename CharT>
void TranslationListLoaderXml<CharT>::getList(std::vector<Translation<CharT>> &out)
{
    // The list is copied, replacing the caller's vector, and the loader keeps its own.
    out = list;
}

template<typename CharT>
ResultCode TranslationListLoaderFactory<CharT>::create(ITranslationListLoader<CharT> **loader)
{
    if (loader == nullptr)
        return EResultCode::NullPointer;
    *loader = new TranslationListLoaderXml<CharT>();
    return {};
}

// ---- translation files -----------------------------------------------------

template<typename CharT>
ResultCode LocaleResLoaderTrFile<CharT>::load(const String &path_, ILocaleResLoaderCallback<CharT> *callback_)
{
    // State from an earlier load on this loader is cleared so that it never reaches this one.
    callback = callback_;
    readFiles.clear();
    namedEntries.clear();

    String path = path_;
    trim(path);
    ResultCode result;
    if (path.empty())
        result = EResultCode::EmptyFileName;
    else if (!isRegularFile(path))
        result = EResultCode::FileNotFound;
    else
        result = readFile(path);

    // Reset after reading, so that no pointer to the callback outlives the call.
    callback = nullptr;
    readFiles.clear();
    namedEntries.clear();
    currentFolder.clear();
    return result;
}

template<typename CharT>
ResultCode LocaleResLoaderTrFile<CharT>::readFile(const String &path)
{
    // For example, a.tr includes b.tr and b.tr includes a.tr: the second visit to a.tr fails the
    // insert and returns {0, 0}, which ends the cycle.
    const String key = canonicalPath(path);
    if (!readFiles.insert(key).second)
        return {};

    io::IStreamUtf8File stream;
    const ResultCode opened = stream.open(key.c_str());
    if (!opened.isOk())
        return opened;

    // Saved and restored around the nested read: includes inside b.tr resolve beside b.tr, and
    // later includes of the outer file resolve beside it again.
    const String includingFolder = currentFolder;
    currentFolder = std::filesystem::path(key).parent_path().string();
    trres::TrResReader reader;
    reader.read(&stream, this);
    // stop() runs once the file is read, as the reader's owner is required to do.
    reader.stop();
    currentFolder = includingFolder;
    return {};
}

template<typename CharT>
void LocaleResLoaderTrFile<CharT>::onInclude(const String &path_)
{
    String path = path_;
    trim(path);
    if (path.empty())
        return;
    // Beside the including file, not in the process's current folder, so
    // that a translation set works wherever the program is started from.
    const String resolved = resolvePath(currentFolder, path);
    // A path that is not a regular file is skipped, and readFile's result is dropped, so one bad
    // include never fails the whole load.
    if (isRegularFile(resolved))
        (void)readFile(resolved);
}

template<typename CharT>
void LocaleResLoaderTrFile<CharT>::onUseEntry(const String &name, const String &translation)
{
    // Only names defined earlier in this same load resolve, because the map is cleared on each
    // load.
    const auto found = namedEntries.find(name);
    if (found != namedEntries.end() && callback != nullptr)
        callback->addTranslation(found->second.first, found->second.second, translation);
}

template<typename CharT>
void LocaleResLoaderTrFile<CharT>::onDefineEntry(
    const String &name, const String &context, const String &source, const String &translation)
{
    // An empty name defines nothing, but its entry is still added.
    if (!name.empty())
        namedEntries[name] = std::make_pair(context, source);
    onEntry(context, source, translation);
}

template<typename CharT>
void LocaleResLoaderTrFile<CharT>::onEntry(
    const String &context, const String &source, const String &translation)
{
    if (callback != nullptr)
        callback->addTranslation(context, source, translation);
}

// ---- properties files ------------------------------------------------------

template<typename CharT>
ResultCode LocaleResLoaderPropFile<CharT>::load(
    const String &path, ILocaleResLoaderCallback<CharT> *callback_)
{
    callback = callback_;
    file::internal::PropertiesFileReader<CharT, file::internal::TextFileReader<CharT>> reader;
    const ResultCode result = reader.read(path, this, file::ETextEncoding::Unknown);
    callback = nullptr;
    return result;
}

template<typename CharT>
ResultCode LocaleResLoaderPropFile<CharT>::setVariable(
    const String &key, const String &value, const vars::internal::SVariableOptions &)
{
    // The options are ignored: every key goes through the two-argument overload.
    return setVariable(key, value);
}

template<typename CharT>
ResultCode LocaleResLoaderPropFile<CharT>::setVariable(const String &key, const String &value)
{
    if (callback != nullptr)
        callback->addTranslation(String(), key, value);
    return {};
}

template<typename CharT>
ResultCode LocaleResLoaderPropFile<CharT>::reserved1()
{
    return {};
}

template<typename CharT>
ResultCode LocaleResLoaderPropFile<CharT>::reserved2()
{
    return {};
}

template<typename CharT>
ResultCode LocaleResLoaderFactory<CharT>::create(ILocaleResLoader<CharT> **loader, int fileType)
{
    if (loader == nullptr)
        return EResultCode::NullPointer;
    // Only Properties gets the properties loader; Translations, Dll and Unknown all get the
    // translation-file loader.
    if (fileType == static_cast<int>(ETranslationFileType::Properties))
        *loader = new LocaleResLoaderPropFile<CharT>();
    else
        *loader = new LocaleResLoaderTrFile<CharT>();
    return {};
}

// These explicit char instantiations back the extern template declarations in the header.
template class TranslationListLoaderXml<char>;
template class TranslationListLoaderFactory<char>;
template class LocaleResLoaderTrFile<char>;
template class LocaleResLoaderPropFile<char>;
template class LocaleResLoaderFactory<char>;

} // namespace kestrow::i18n::internal
