// The text file readers. Utf8FileReader hands out the bytes after the mark
// unchanged; TextFileReader decodes UTF-8, UTF-16 and UTF-32 and must agree
// with the plain decoder below, for the whole file and line by line.
//
// Input: one byte picks the default encoding and the mode, the rest is the
// file (raw mode) or code points that are written in the picked encoding
// behind its mark (round-trip mode, so that valid text of every form is
// reached, not only what random bytes happen to be).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/file/text_encoding.h"
#include "foundation/file/text_file_reader.h"
#include "foundation/util/result.h"
#include "fuzz/fuzz_support.h"

namespace {

using kestrow::EResultCode;
using kestrow::ResultCode;
using kestrow::file::ETextEncoding;
using quendal_fuzz::appendUtf8;
using quendal_fuzz::isWellFormedUtf8;

constexpr ETextEncoding Encodings[] = {ETextEncoding::Unknown, ETextEncoding::Utf8, ETextEncoding::Utf16BE,
    ETextEncoding::Utf16LE, ETextEncoding::Utf32BE, ETextEncoding::Utf32LE};

size_t unitOf(ETextEncoding encoding)
{
    switch (encoding) {
    case ETextEncoding::Utf16BE:
    case ETextEncoding::Utf16LE:
        return 2;
    case ETextEncoding::Utf32BE:
    case ETextEncoding::Utf32LE:
        return 4;
    default:
        return 1;
    }
}

bool isBig(ETextEncoding encoding)
{
    return encoding == ETextEncoding::Utf16BE || encoding == ETextEncoding::Utf32BE;
}

uint32_t unitAt(const std::string &bytes, size_t at, size_t unit, bool big)
{
    uint32_t value = 0;
    for (size_t k = 0; k < unit; ++k)
        value = (value << 8) | static_cast<uint8_t>(bytes[at + (big ? k : unit - 1 - k)]);
    return value;
}

// The mark and its length, from the standard's list of marks.
struct Mark
{
    ETextEncoding encoding;
    size_t length;
};

Mark referenceMark(const std::string &file)
{
    auto startsWith = [&file](const char *mark, size_t length) {
        return file.size() >= length && file.compare(0, length, mark, length) == 0;
    };
    if (startsWith("\x00\x00\xFE\xFF", 4))
        return {ETextEncoding::Utf32BE, 4};
    if (startsWith("\xFF\xFE\x00\x00", 4))
        return {ETextEncoding::Utf32LE, 4};
    if (startsWith("\xEF\xBB\xBF", 3))
        return {ETextEncoding::Utf8, 3};
    if (startsWith("\xFE\xFF", 2))
        return {ETextEncoding::Utf16BE, 2};
    if (startsWith("\xFF\xFE", 2))
        return {ETextEncoding::Utf16LE, 2};
    return {ETextEncoding::Unknown, 0};
}

// UTF-8 of the bytes in the encoding; nothing when they are not well-formed.
std::optional<std::string> referenceDecode(const std::string &bytes, ETextEncoding encoding)
{
    const size_t unit = unitOf(encoding);
    if (unit == 1)
        return isWellFormedUtf8(bytes) ? std::optional<std::string>(bytes) : std::nullopt;
    if (bytes.size() % unit != 0)
        return std::nullopt;
    const bool big = isBig(encoding);
    std::string text;
    for (size_t at = 0; at < bytes.size(); at += unit) {
        uint32_t code = unitAt(bytes, at, unit, big);
        if (unit == 2 && code >= 0xD800 && code <= 0xDBFF) {
            at += unit;
            if (at >= bytes.size())
                return std::nullopt;
            const uint32_t low = unitAt(bytes, at, unit, big);
            if (low < 0xDC00 || low > 0xDFFF)
                return std::nullopt;
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return std::nullopt;
        }
        appendUtf8(text, code);
    }
    return text;
}

// The bytes between line feed units; a cut-off last unit stays in the last line.
std::vector<std::string> referenceRawLines(const std::string &bytes, ETextEncoding encoding)
{
    const size_t unit = unitOf(encoding);
    const bool big = isBig(encoding);
    std::vector<std::string> lines(1);
    size_t at = 0;
    for (; at + unit <= bytes.size(); at += unit) {
        if (unitAt(bytes, at, unit, big) == '\n')
            lines.emplace_back();
        else
            lines.back().append(bytes, at, unit);
    }
    lines.back().append(bytes, at, std::string::npos);
    return lines;
}

void appendUnit(std::string &out, uint32_t value, size_t unit, bool big)
{
    for (size_t k = 0; k < unit; ++k) {
        const size_t shift = 8 * (big ? unit - 1 - k : k);
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

std::string encodeAs(const std::vector<uint32_t> &codes, ETextEncoding encoding)
{
    const size_t unit = unitOf(encoding);
    const bool big = isBig(encoding);
    std::string out;
    for (const uint32_t code : codes) {
        if (unit == 1) {
            appendUtf8(out, code);
        } else if (unit == 2 && code >= 0x10000) {
            appendUnit(out, 0xD800 + ((code - 0x10000) >> 10), unit, big);
            appendUnit(out, 0xDC00 + ((code - 0x10000) & 0x3FF), unit, big);
        } else {
            appendUnit(out, code, unit, big);
        }
    }
    return out;
}

std::string markOf(ETextEncoding encoding)
{
    switch (encoding) {
    case ETextEncoding::Utf8:
        return "\xEF\xBB\xBF";
    case ETextEncoding::Utf16BE:
        return "\xFE\xFF";
    case ETextEncoding::Utf16LE:
        return "\xFF\xFE";
    case ETextEncoding::Utf32BE:
        return std::string("\x00\x00\xFE\xFF", 4);
    case ETextEncoding::Utf32LE:
        return std::string("\xFF\xFE\x00\x00", 4);
    default:
        return "";
    }
}

void checkUtf8FileReader(const std::string &path, const std::string &file)
{
    const Mark mark = referenceMark(file);
    const std::string body = file.substr(mark.length);
    kestrow::file::Utf8FileReader reader;
    FUZZ_REQUIRE(reader.open(path, ETextEncoding::Utf16LE).isOk());
    FUZZ_REQUIRE(reader.getDetectedEncoding() == mark.encoding);
    FUZZ_REQUIRE(reader.readAll() == body);
    FUZZ_REQUIRE(reader.getLastError().isOk());

    FUZZ_REQUIRE(reader.rewind().isOk());
    const std::vector<std::string> expected = quendal_fuzz::splitLines(body);
    std::string line;
    for (const std::string &want : expected) {
        FUZZ_REQUIRE(reader.readLine(line));
        FUZZ_REQUIRE(line == want);
        FUZZ_REQUIRE(reader.getLastError().isOk());
    }
    FUZZ_REQUIRE(!reader.readLine(line));
}

void checkTextFileReader(const std::string &path, const std::string &file, ETextEncoding defaultEncoding)
{
    const Mark mark = referenceMark(file);
    const std::string body = file.substr(mark.length);
    // The mark decides; without one the default does.
    const ETextEncoding used = mark.encoding != ETextEncoding::Unknown ? mark.encoding : defaultEncoding;
    // Without a mark only a UTF-16 default changes how the bytes are read.
    const bool utf16Default = used == ETextEncoding::Utf16BE || used == ETextEncoding::Utf16LE;
    const ETextEncoding decodedAs
        = mark.encoding != ETextEncoding::Unknown || utf16Default ? used : ETextEncoding::Utf8;

    kestrow::file::internal::TextFileReader<char> reader;
    FUZZ_REQUIRE(reader.open(path, defaultEncoding).isOk());
    FUZZ_REQUIRE(reader.getDetectedEncoding() == mark.encoding);
    FUZZ_REQUIRE(reader.getEncoding() == used);

    const std::optional<std::string> whole = referenceDecode(body, decodedAs);
    const std::string all = reader.readAll();
    if (whole) {
        FUZZ_REQUIRE(all == *whole);
        FUZZ_REQUIRE(reader.getLastError().isOk());
    } else {
        FUZZ_REQUIRE(all.empty());
        FUZZ_REQUIRE(reader.getLastError() == ResultCode(EResultCode::ReadFailed));
    }

    FUZZ_REQUIRE(reader.rewind().isOk());
    std::string line;
    for (const std::string &raw : referenceRawLines(body, decodedAs)) {
        FUZZ_REQUIRE(reader.readLine(line));
        const std::optional<std::string> want = referenceDecode(raw, decodedAs);
        FUZZ_REQUIRE(line == want.value_or(""));
        FUZZ_REQUIRE(reader.getLastError() == (want ? ResultCode() : ResultCode(EResultCode::ReadFailed)));
    }
    FUZZ_REQUIRE(!reader.readLine(line));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const ETextEncoding encoding = Encodings[(data[0] & 0x7F) % std::size(Encodings)];
    const bool roundTrip = (data[0] & 0x80) != 0;
    std::string file(reinterpret_cast<const char *>(data + 1), size - 1);

    if (roundTrip) {
        // Three bytes a code point, folded into Unicode without surrogates.
        std::vector<uint32_t> codes;
        std::string expected;
        for (size_t at = 1; at + 3 <= size; at += 3) {
            uint32_t code
                = (uint32_t {data[at]} << 16 | uint32_t {data[at + 1]} << 8 | data[at + 2]) % 0x10F800;
            if (code >= 0xD800)
                code += 0x800;
            codes.push_back(code);
            appendUtf8(expected, code);
        }
        // With a mark, or with the default alone carrying the encoding; a
        // UTF-32 default without a mark reads UTF-8, so UTF-32 needs its mark.
        const bool withMark = (data[0] & 0x40) != 0 || encoding == ETextEncoding::Utf32BE
            || encoding == ETextEncoding::Utf32LE;
        const ETextEncoding written = encoding == ETextEncoding::Unknown ? ETextEncoding::Utf8 : encoding;
        file = encodeAs(codes, written);
        if (withMark)
            file.insert(0, markOf(written));
        // Text that begins like a mark is read as one (FF FE 00 00 is
        // UTF-32, also when UTF-16 U+0000 follows its mark): not a round trip.
        if (referenceMark(file).encoding == (withMark ? written : ETextEncoding::Unknown)) {
            const std::string path = quendal_fuzz::scratch().write("roundtrip.txt", file);
            kestrow::file::internal::TextFileReader<char> reader;
            FUZZ_REQUIRE(reader.open(path, encoding).isOk());
            FUZZ_REQUIRE(reader.readAll() == expected);
            FUZZ_REQUIRE(reader.getLastError().isOk());
        }
    }

    const std::string path = quendal_fuzz::scratch().write("text.txt", file);
    checkUtf8FileReader(path, file);
    checkTextFileReader(path, file, encoding);
    return 0;
}
