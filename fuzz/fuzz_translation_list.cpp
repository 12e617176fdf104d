// The translation list (XML). A list written from known entries, among
// comments, other elements, nested and disabled entries and a second
// <locales>, loads as exactly those entries. Any other file loads as
// pugixml reads its UTF-8 text directly, fails as not UTF-8 when it is not,
// or as not XML when pugixml refuses it.
//
// Input: the first byte chooses the mode; the rest is the file (raw mode)
// or the choices the list is written from.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/file/text_encoding.h"
#include "foundation/i18n/translation.h"
#include "foundation/i18n/translationloaders.h"
#include "foundation/util/result.h"
#include "fuzz/fuzz_support.h"

namespace {

using kestrow::EResultCode;
using kestrow::ResultCode;
using kestrow::i18n::internal::ETranslationFileType;
using Entry = kestrow::i18n::internal::Translation<char>;

std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos)
        return "";
    // Cuts the same six blank characters that isAsciiBlank accepts from both ends, and an empty or
    // all-blank text gives "". For example, "  ab \t" finds first = 2 and last = 3, so substr(2,
    // 2) gives "ab".
    return text.substr(first, text.find_last_not_of(" \t\n\v\f\r") - first + 1);
}

std::string lowered(std::string text)
{
    // Only ASCII A to Z are lowered. Every other byte, including each byte of a multibyte UTF-8
    // sequence, stays as it is, so "Ok" becomes "ok".
    for (char &c : text)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

bool isDisabledWord(const std::string &value)
{
    const std::string word = lowered(trimmed(value));
    // " TRUE " trims and lowers to "true", so it disables the entry. "no", "maybe", "" and a
    // missing attribute (read as "") keep the entry.
    return word == "1" || word == "ok" || word == "yes" || word == "ofcouse" || word == "true";
}

int fileTypeOf(const std::string &value)
{
    const std::string word = lowered(trimmed(value));
    // Compares against lowered words, so " DLL " and "dll" both give Dll, while "tr" and "" fall
    // through to Unknown.
    if (word == "properties")
        return static_cast<int>(ETranslationFileType::Properties);
    if (word == "translations")
        return static_cast<int>(ETranslationFileType::Translations);
    if (word == "dll")
        return static_cast<int>(ETranslationFileType::Dll);
    return static_cast<int>(ETranslationFileType::Unknown);
}

bool sameEntries(const std::vector<Entry> &a, const std::vector<Entry> &b)
{
    if (a.size() != b.size())
        return false;
    // Compares entries position by position after checking the counts, so the loaded list must
    // have the same entries in the same order.
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].fileType != b[i].fileType || a[i].displayName != b[i].displayName
            || a[i].language != b[i].language || a[i].country != b[i].country || a[i].file != b[i].file
            || a[i].description != b[i].description)
            return false;
    }
    return true;
}

ResultCode load(const std::string &file, std::vector<Entry> &list)
{
    // Every call overwrites the same scratch file.
    const std::string path = quendal_fuzz::scratch().write("list.langs.xml", file);
    kestrow::i18n::internal::TranslationListLoaderXml<char> loader;
    const ResultCode result = loader.load("quendal", path);
    // The list is taken even when load fails, so the caller can check that a failed load leaves it
    // empty.
    loader.getList(list);
    return result;
}

// An attribute value as written in the XML, and the text it stands for.
struct Piece
{
    const char *written;
    const char *meant;
};

// Entity and character references are paired with the UTF-8 bytes they stand for, and raw
// multibyte UTF-8 is written as itself. " " and "&#9;" make blanks that the trimming removes when
// they fall at either end.
constexpr Piece Pieces[] = {{"a", "a"}, {"Z", "Z"}, {"0", "0"}, {" ", " "}, {"&amp;", "&"}, {"&lt;", "<"},
    {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#233;", "\xC3\xA9"}, {"&#x20AC;", "\xE2\x82\xAC"},
    {"&#9;", "\t"}, {"\xD0\x96", "\xD0\x96"}, {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}, {"(", "("},
    {"-", "-"}, {".tr", ".tr"}, {"yes", "yes"}};

// Writes an attribute with probability one half; answers the value meant.
std::string attribute(FuzzedDataProvider &input, std::string &xml, const char *name)
{
    // When the attribute is not written, "" is returned. That matches what the reference reads for
    // a missing attribute, node.attribute(...).value().
    if (!input.ConsumeBool())
        return "";
    std::string written, meant;
    // If zero pieces are chosen, the attribute is still written, as name="", and it means "".
    for (int n = input.ConsumeIntegralInRange(0, 5); n > 0; --n) {
        const Piece &piece = Pieces[input.ConsumeIntegralInRange<size_t>(0, std::size(Pieces) - 1)];
        written += piece.written;
        meant += piece.meant;
    }
    xml += std::string(" ") + name + "=\"" + written + "\"";
    return meant;
}

std::string chosenAttribute(
    FuzzedDataProvider &input, std::string &xml, const char *name, const std::vector<const char *> &choices)
{
    if (!input.ConsumeBool())
        return "";
    // choices must not be empty, because the upper bound is size() - 1.
    const char *value = choices[input.ConsumeIntegralInRange<size_t>(0, choices.size() - 1)];
    xml += std::string(" ") + name + "=\"" + value + "\"";
    return value;
}

std::string writeLocale(FuzzedDataProvider &input, std::vector<Entry> *expected)
{
    std::string xml = "<locale";
    Entry entry;
    const std::string disabled = chosenAttribute(
        input, xml, "disabled", {"yes", " TRUE ", "1", "Ok", "ofcouse", "no", "0", "false", "maybe", ""});
    entry.fileType = fileTypeOf(
        chosenAttribute(input, xml, "filetype", {"translations", "Properties", " DLL ", "tr", "", "dll"}));
    // The expected value is trimmed the same way as in referenceLoad. For example, the pieces " ",
    // "a", "&#9;" mean " a\t" and are expected as "a".
    entry.displayName = trimmed(attribute(input, xml, "displayname"));
    entry.language = trimmed(attribute(input, xml, "language"));
    entry.country = trimmed(attribute(input, xml, "country"));
    entry.file = trimmed(attribute(input, xml, "file"));
    entry.description = trimmed(attribute(input, xml, "description"));
    // The extra attribute is written but never expected, so an unknown attribute must not change
    // the entry.
    attribute(input, xml, "other");
    // Whether the element is self-closing or has a comment inside, it must load the same way.
    xml += input.ConsumeBool() ? "/>" : "><!-- inside --></locale>";
    // A null expected is used for nested locales and for the second list: they are written but
    // must not be loaded. The disabled test runs on the same chosen value that the loader sees.
    if (expected != nullptr && !isDisabledWord(disabled))
        expected->push_back(entry);
    return xml;
}

std::string writeList(FuzzedDataProvider &input, std::vector<Entry> &expected)
{
    std::string xml;
    // The optional UTF-8 mark, the declaration and the commented-out list come before <locales>,
    // and none of them adds an entry.
    if (input.ConsumeBool())
        xml += "\xEF\xBB\xBF";
    if (input.ConsumeBool())
        xml += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (input.ConsumeBool())
        xml += "<!-- <locales><locale displayname=\"commented\"/></locales> -->\n";
    xml += "<locales>\n";
    for (int n = input.ConsumeIntegralInRange(0, 8); n > 0; --n) {
        // Picks 4 and 5 both reach default, so two of the six picks write a real locale.
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
            xml += "<!-- a comment -->";
            break;
        case 1:
            // A processing instruction named locale is not an element, so it must not be loaded.
            xml += "<?locale not an element?>";
            break;
        case 2: // not a direct child: left out
            xml += "<group>" + writeLocale(input, nullptr) + "</group>";
            break;
        case 3:
            xml += "<other displayname=\"x\"/>";
            break;
        default:
            xml += writeLocale(input, &expected);
            break;
        }
        xml += input.ConsumeBool() ? "\n  " : "";
    }
    xml += "</locales>\n";
    // Only the first list counts.
    if (input.ConsumeBool())
        xml += "<locales>" + writeLocale(input, nullptr) + "</locales>";
    return xml;
}

// What the loader must give for any file: read by pugixml from its UTF-8.
ResultCode referenceLoad(const std::string &file, std::vector<Entry> &list)
{
    // The list is cleared first, so every early return leaves it empty.
    list.clear();
    const auto *bytes = reinterpret_cast<const uint8_t *>(file.data());
    // The mark length comes from the library's own mark classification, so the reference strips
    // exactly what that classification recognises.
    const size_t mark = static_cast<size_t>(
        kestrow::file::byteOrderMarkLength(kestrow::file::classifyByteOrderMark(bytes, file.size())));
    const std::string text = file.substr(mark);
    // An empty file, or a file that is only a mark, counts as a successful load with no entries.
    if (text.empty())
        return {};
    // Text that is not UTF-8 fails before pugixml runs, so XmlParseFailed is only given for
    // well-formed UTF-8 that pugixml refuses.
    if (!quendal_fuzz::isWellFormedUtf8(text))
        return EResultCode::XmlException;
    pugi::xml_document document;
    // encoding_utf8 stops pugixml from guessing the encoding from the bytes.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return EResultCode::XmlParseFailed;
    pugi::xml_node locales;
    for (const pugi::xml_node &node : document.children()) {
        // Only the first top-level locales element is used. If there is none, locales stays a null
        // node, its children are empty, and the result is success with no entries.
        if (node.type() == pugi::node_element && std::string(node.name()) == "locales") {
            locales = node;
            break;
        }
    }
    for (const pugi::xml_node &node : locales.children()) {
        // Only direct locale element children are read. Nested locales inside <group>, <other>
        // elements and comments are skipped.
        if (node.type() != pugi::node_element || std::string(node.name()) != "locale")
            continue;
        if (isDisabledWord(node.attribute("disabled").value()))
            continue;
        Entry entry;
        entry.fileType = fileTypeOf(node.attribute("filetype").value());
        entry.displayName = trimmed(node.attribute("displayname").value());
        entry.language = trimmed(node.attribute("language").value());
        entry.country = trimmed(node.attribute("country").value());
        entry.file = trimmed(node.attribute("file").value());
        entry.description = trimmed(node.attribute("description").value());
        list.push_back(entry);
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    std::vector<Entry> expected, loaded;
    // In written mode, the load must succeed and give exactly the entries that were written. In
    // raw mode, both the result code and the list must match referenceLoad.
    if (input.ConsumeBool()) {
        const std::string file = writeList(input, expected);
        FUZZ_REQUIRE(load(file, loaded).isOk());
        FUZZ_REQUIRE(sameEntries(loaded, expected));
        return 0;
    }
    const std::string file = input.ConsumeRemainingBytesAsString();
    const ResultCode expectedResult = referenceLoad(file, expected);
    const ResultCode result = load(file, loaded);
    FUZZ_REQUIRE(result == expectedResult);
    // A failed load leaves the list empty.
    FUZZ_REQUIRE(sameEntries(loaded, result.isOk() ? expected : std::vector<Entry>()));
    return 0;
}
