// The translation-file reader. What it reports (includes and blocks, in
// order) must not depend on how its input is cut: whole reads, one byte at
// a time, pieces of random size and the line-sized reads of the UTF-8 file
// stream all give the same. A file written from a list of includes and
// blocks reads back as exactly that list.
//
// Input: the last bytes choose the mode and seed the piece sizes, the rest
// is the file (raw mode) or the list the file is written from.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/i18n/trresreader.h"
#include "foundation/io/stream_bytes.h"
#include "foundation/io/stream_utf8_file.h"
#include "fuzz/fuzz_support.h"

namespace {

using Events = std::vector<std::string>;

class RecordingCallback : public kestrow::trres::internal::ITrResReadCallback<char>
{
public:
    void onInclude(const std::string &path) override { events.push_back("include " + path); }
    void onUseEntry(const std::string &, const std::string &) override { FUZZ_REQUIRE(false); }
    void onDefineEntry(
        const std::string &, const std::string &, const std::string &, const std::string &) override
    {
        FUZZ_REQUIRE(false);
    }
    void onEntry(
        const std::string &context, const std::string &source, const std::string &translation) override
    {
        // The unit separator cannot be confused: it is one field's byte or another's.
        events.push_back("entry " + context + '\x1F' + source + '\x1F' + translation);
    }

    Events events;
};

// Delivers pieces of 1 to `largest` bytes, never more than asked.
class PieceStream : public kestrow::io::internal::IIStream<char>
{
public:
    PieceStream(std::string text_, uint32_t seed, int largest_)
        : text(std::move(text_))
        , random(seed)
        , largest(largest_)
    {
    }
    bool isAtStart() override { return position == 0; }
    bool isAtEnd() override { return position >= text.size(); }
    bool read(char *dst, int len, int &got) override
    {
        got = 0;
        if (len <= 0)
            return true;
        if (isAtEnd())
            return false;
        const int piece = std::uniform_int_distribution<int>(1, largest)(random);
        const size_t count
            = std::min({static_cast<size_t>(len), static_cast<size_t>(piece), text.size() - position});
        text.copy(dst, count, position);
        position += count;
        got = static_cast<int>(count);
        return true;
    }
    bool readByte(char *out) override
    {
        int got = 0;
        return read(out, 1, got);
    }
    int64_t getSize() override { return static_cast<int64_t>(text.size() - position); }
    kestrow::ResultCode getLastError() override { return {}; }

private:
    std::string text;
    size_t position = 0;
    std::minstd_rand random;
    int largest;
};

Events readWith(kestrow::io::internal::IIStream<char> &stream)
{
    RecordingCallback callback;
    kestrow::trres::TrResReader reader;
    FUZZ_REQUIRE(reader.read(&stream, &callback).isOk());
    reader.stop();
    return callback.events;
}

Events readWhole(const std::string &text)
{
    kestrow::io::IStreamBytes stream;
    stream.setBytes(std::vector<uint8_t>(text.begin(), text.end()));
    return readWith(stream);
}

size_t countOf(const std::string &text, const std::string &word)
{
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// Field text without the bytes the format gives meaning to inside a value
// ("@", "\", quotes), so that it reads back as written, trimmed.
std::string plainValue(FuzzedDataProvider &input)
{
    static const char *const pieces[] = {"a", "B", "7", " ", "\t", ".", "#", ":", "=", "!", "(", "\xC3\xA9",
        "\xD0\x96", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "&", "<", "begin", "end", "tr", "src", "\n", "\r"};
    std::string value;
    for (int n = input.ConsumeIntegralInRange(0, 6); n > 0; --n)
        value += pieces[input.ConsumeIntegralInRange<size_t>(0, std::size(pieces) - 1)];
    return value;
}

std::string blanks(FuzzedDataProvider &input, int least)
{
    static const char choices[] = " \t\r\n";
    std::string text(static_cast<size_t>(least), ' ');
    for (int n = input.ConsumeIntegralInRange(0, 2); n > 0; --n)
        text.push_back(choices[input.ConsumeIntegralInRange(0, 3)]);
    return text;
}

void trimBlanks(std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text = text.substr(first, text.find_last_not_of(" \t\n\v\f\r") - first + 1);
}

// Writes a file from includes and blocks (fields in any order, comments
// between blocks) and answers what reading it must report.
Events writeFile(FuzzedDataProvider &input, std::string &file)
{
    Events expected;
    for (int n = input.ConsumeIntegralInRange(0, 3); n > 0; --n) {
        if (input.ConsumeBool())
            file += "# a comment with @begin in it\n" + blanks(input, 0);
        std::string path;
        for (int k = input.ConsumeIntegralInRange(0, 8); k > 0; --k)
            path.push_back(static_cast<char>(input.ConsumeIntegralInRange('!', '~')));
        if (path.find_first_of("\"\\") != std::string::npos)
            path = "common.tr";
        file += "@include" + blanks(input, 1) + "\"" + path + "\"\n";
        expected.push_back("include " + path);
    }
    for (int n = input.ConsumeIntegralInRange(0, 6); n > 0; --n) {
        if (input.ConsumeBool())
            file += blanks(input, 0) + "# comment @end @src\n";
        std::string values[3] = {plainValue(input), plainValue(input), plainValue(input)};
        static const char *const keywords[3] = {"@context", "@src", "@tr"};
        static const int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        const int *order = orders[input.ConsumeIntegralInRange(0, 5)];
        file += "@begin" + blanks(input, 1);
        for (int k = 0; k < 3; ++k)
            file += std::string(keywords[order[k]]) + blanks(input, 1) + values[order[k]] + blanks(input, 1);
        file += "@end" + blanks(input, 0);
        for (std::string &value : values)
            trimBlanks(value);
        expected.push_back("entry " + values[0] + '\x1F' + values[1] + '\x1F' + values[2]);
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool written = input.ConsumeBool();
    const uint32_t seed = input.ConsumeIntegral<uint32_t>();
    const int largest = input.ConsumeIntegralInRange(1, 40);

    std::string text;
    Events expected;
    if (written)
        expected = writeFile(input, text);
    else
        text = input.ConsumeRemainingBytesAsString();

    const Events whole = readWhole(text);
    if (written)
        FUZZ_REQUIRE(whole == expected);
    // Never more blocks or includes than their keywords.
    size_t includes = 0;
    for (const std::string &event : whole)
        includes += event.compare(0, 8, "include ") == 0 ? 1 : 0;
    FUZZ_REQUIRE(includes <= countOf(text, "@include"));
    FUZZ_REQUIRE(whole.size() - includes <= countOf(text, "@begin"));

    PieceStream oneByte(text, seed, 1);
    FUZZ_REQUIRE(readWith(oneByte) == whole);
    PieceStream pieces(text, seed, largest);
    FUZZ_REQUIRE(readWith(pieces) == whole);

    // The file stream skips a mark and reads at most a line at a time.
    const std::string path = quendal_fuzz::scratch().write("file.tr", text);
    kestrow::io::IStreamUtf8File file;
    FUZZ_REQUIRE(file.open(path.c_str()).isOk());
    const size_t mark = static_cast<size_t>(kestrow::file::byteOrderMarkLength(
        kestrow::file::classifyByteOrderMark(reinterpret_cast<const uint8_t *>(text.data()), text.size())));
    FUZZ_REQUIRE(readWith(file) == (mark == 0 ? whole : readWhole(text.substr(mark))));
    return 0;
}
