// The properties reader. Every pair it hands out, and its result, must equal
// what the plain reading below gives: split the file into lines, join the
// continued ones, cut at the first unescaped separator, then decode each part.
//
// Input: one byte of options (mark, UTF-16, key prefix, key filter, setter
// failure), the rest is the file's UTF-8 text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/file/properties_reader.h"
#include "foundation/file/text_file_reader.h"
#include "foundation/util/result.h"
#include "foundation/util/strings.h"
#include "fuzz/fuzz_support.h"

namespace {

using kestrow::EResultCode;
using kestrow::ResultCode;
using kestrow::file::ETextEncoding;
using quendal_fuzz::isAsciiBlank;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Fails on keys that begin with "f", so that the first failure must be the result.
class RecordingSetter : public kestrow::vars::internal::IVariablesSetter<char>
{
public:
    explicit RecordingSetter(bool failSome_)
        : failSome(failSome_)
    {
    }

    ResultCode setVariable(const std::string &key, const std::string &value,
        const kestrow::vars::internal::SVariableOptions &options) override
    {
        FUZZ_REQUIRE(!options.flag && options.mode == 1);
        pairs.emplace_back(key, value);
        return failSome && key[0] == 'f' ? ResultCode(EResultCode::InvalidArgument) : ResultCode();
    }
    ResultCode setVariable(const std::string &, const std::string &) override
    {
        FUZZ_REQUIRE(false); // the reader always passes the options record
        return {};
    }
    ResultCode reserved1() override { return {}; }
    ResultCode reserved2() override { return {}; }

    Pairs pairs;

private:
    bool failSome;
};

// Refuses keys that end with "x".
class Filter : public kestrow::file::IKeyFilter
{
public:
    bool accept(const std::string &key) override { return key.back() != 'x'; }
};

void trimBlanks(std::string &text)
{
    size_t begin = 0, end = text.size();
    while (begin < end && isAsciiBlank(text[begin]))
        ++begin;
    while (end > begin && isAsciiBlank(text[end - 1]))
        --end;
    text = text.substr(begin, end - begin);
}

// Decodes one part of a logical line. `previous` is the character before
// the part (the separator for a value): an escape looks at the raw
// character before it, even when that one was itself an escaped backslash.
std::string decodePart(const std::string &part, bool isKey)
{
    std::string out;
    char previous = '\0';
    for (const char c : part) {
        const bool escaped = previous == '\\';
        previous = c;
        if (c == '\\') {
            if (escaped)
                out.push_back('\\');
        } else if (!isKey && escaped && (c == 'n' || c == 'r' || c == 't')) {
            out.push_back(c == 'n' ? '\n' : c == 'r' ? '\r' : '\t');
        } else if (!isKey && escaped && (c == 'u' || c == 'U')) {
            // dropped: there are no code-point escapes
        } else if (isAsciiBlank(c) && out.empty()) {
            // leading white space of each part
        } else {
            out.push_back(c);
        }
    }
    return out;
}

struct Options
{
    std::string prefix;
    bool filtered = false;
    bool failSome = false;
};

void addPair(Pairs &pairs, ResultCode &result, const std::string &logical, const Options &options)
{
    size_t separator = 0;
    while (separator < logical.size()
        && !((logical[separator] == '=' || logical[separator] == ':')
            && (separator == 0 || logical[separator - 1] != '\\')))
        ++separator;
    std::string key = decodePart(logical.substr(0, separator), true);
    const std::string value
        = separator < logical.size() ? decodePart(logical.substr(separator + 1), false) : "";
    trimBlanks(key);
    if (key.empty())
        return;
    key.insert(0, options.prefix);
    if (options.filtered && key.back() == 'x')
        return;
    pairs.emplace_back(key, value);
    if (result.isOk() && options.failSome && key[0] == 'f')
        result = EResultCode::InvalidArgument;
}

// The text is UTF-8 after the mark; a line that is not well-formed reads
// as an empty one and makes the result a read error.
Pairs referenceRead(const std::string &text, const Options &options, ResultCode &result)
{
    Pairs pairs;
    result = {};
    std::string logical;
    bool continued = false;
    for (std::string line : quendal_fuzz::splitLines(text)) {
        if (!quendal_fuzz::isWellFormedUtf8(line)) {
            line.clear();
            if (result.isOk())
                result = EResultCode::ReadFailed;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t\n\v\f\r");
        if (first == std::string::npos || line[first] == '#' || line[first] == '!')
            continue;
        line.erase(0, first);
        size_t last = line.size() - 1;
        while (isAsciiBlank(line[last]))
            --last;
        if (line[last] == '\\' && last > 0 && line[last - 1] != '\\') {
            logical += line.substr(0, last);
            continued = true;
            continue;
        }
        logical += line;
        continued = false;
        addPair(pairs, result, logical, options);
        logical.clear();
    }
    if (continued)
        addPair(pairs, result, logical, options);
    return pairs;
}

// UTF-16 little-endian with its mark, for well-formed UTF-8 text.
std::string toUtf16(const std::string &text)
{
    const std::wstring wide = kestrow::utf8ToWide(text);
    std::string out = "\xFF\xFE";
    auto unit = [&out](uint32_t value) {
        out.push_back(static_cast<char>(value & 0xFF));
        out.push_back(static_cast<char>(value >> 8));
    };
    for (const wchar_t c : wide) {
        const auto code = static_cast<uint32_t>(c);
        if (code >= 0x10000) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            unit(code);
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    Options options;
    options.prefix = (flags & 0x04) != 0 ? "p." : "";
    options.filtered = (flags & 0x08) != 0;
    options.failSome = (flags & 0x10) != 0;

    // `body` is the UTF-8 text the reader sees after the mark.
    std::string file = text, body = text;
    const std::string utf8Mark = "\xEF\xBB\xBF";
    // UTF-16 only for text that has a UTF-16 form (and does not begin with
    // U+0000, which would make its mark read as the UTF-32 one).
    if ((flags & 0x02) != 0 && quendal_fuzz::isWellFormedUtf8(text) && (text.empty() || text[0] != '\0')) {
        file = toUtf16(text);
    } else if ((flags & 0x01) != 0) {
        file.insert(0, utf8Mark);
    } else if (text.compare(0, 3, utf8Mark) == 0) {
        body = text.substr(3);
    } else if (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0
        || text.compare(0, 4, std::string("\x00\x00\xFE\xFF", 4)) == 0) {
        return 0; // other marks: the text file reader's target covers them
    }

    ResultCode expectedResult;
    const Pairs expected = referenceRead(body, options, expectedResult);

    const std::string path = quendal_fuzz::scratch().write("file.properties", file);
    RecordingSetter setter(options.failSome);
    Filter filter;
    kestrow::file::internal::PropertiesFileReader<char, kestrow::file::internal::TextFileReader<char>> reader;
    const ResultCode result = reader.read(path, &setter, options.filtered ? &filter : nullptr, nullptr,
        !options.filtered, options.prefix, ETextEncoding::Unknown);
    FUZZ_REQUIRE(setter.pairs == expected);
    FUZZ_REQUIRE(result == expectedResult);
    return 0;
}
