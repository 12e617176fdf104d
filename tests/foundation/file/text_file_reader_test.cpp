/*
 * Tests detectTextEncoding's reading of byte order marks. Also tests the open, readLine, readAll,
 * rewind and close behaviour shared by Utf8FileReader and TextFileReader<char>, run as a typed
 * suite over both. A reader is opened on one file at a time and gives lines until readLine answers
 * false, recording the outcome in getLastError; readAll rewinds first and leaves the reader at the
 * end. TextFileReader also decodes UTF-16 and UTF-32 into UTF-8, choosing by the mark or else by
 * the default passed to open. The last tests check that malformed input is reported as a read
 * failure.
 */
#include "foundation/file/text_file_reader.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace kestrow;
using namespace kestrow::file;
using namespace std::string_literals;

namespace {

const ResultCode Ok {};
// The result of every read call on a reader that is not open.
const ResultCode NotOpen {5, 104};
// Reported for text that cannot be decoded, both by readAll and by the readLine that meets the bad
// line.
const ResultCode ReadFailed {5, 45};

// The lines readLine gives until it answers false.
std::vector<std::string> readLines(ITextFileReader<char> &reader)
{
    std::vector<std::string> lines;
    std::string line;
    while (reader.readLine(line)) {
        lines.push_back(line);
        // Caps the result at 101 lines. Every file here has far fewer, so a reader that keeps
        // answering true fails the comparison instead of hanging.
        if (lines.size() > 100)
            break; // a reader that never ends would hang the test
    }
    return lines;
}

// "€" U+20AC and "𝄞" U+1D11E (a surrogate pair in UTF-16) in each encoding.
const std::string TextUtf8 = "h\xE2\x82\xAC\xF0\x9D\x84\x9E\nz";
// The same text as TextUtf8; the s suffix keeps the embedded NUL bytes that a plain literal would
// cut off.
const std::string TextUtf16LE = "h\0\xAC\x20\x34\xD8\x1E\xDD\n\0z\0"s;
const std::string TextUtf16BE = "\0h\x20\xAC\xD8\x34\xDD\x1E\0\n\0z"s;
const std::string TextUtf32LE = "h\0\0\0\xAC\x20\0\0\x1E\xD1\x01\0\n\0\0\0z\0\0\0"s;
const std::string TextUtf32BE = "\0\0\0h\0\0\x20\xAC\0\x01\xD1\x1E\0\0\0\n\0\0\0z"s;

template<typename Reader>
class TextFileReaders : public ::testing::Test
{
protected:
    quendal::test::TempFolder files;
    // Each test gets a fresh reader of the type under test.
    Reader reader;
};

using ReaderTypes = ::testing::Types<Utf8FileReader, internal::TextFileReader<char>>;
// Every TYPED_TEST below runs once for Utf8FileReader and once for TextFileReader<char>.
TYPED_TEST_SUITE(TextFileReaders, ReaderTypes);

} // namespace

TEST(DetectTextEncoding, ClassifiesTheMarkAndRefusesBadPaths)
{
    quendal::test::TempFolder files;
    struct Case
    {
        std::string bytes;
        ETextEncoding encoding;
    };
    // A mark counts only when it is complete. FF FE reads as UTF-16 LE, and FF FE followed by 00
    // 00 as UTF-32 LE. Truncated marks, plain text and an empty file give Unknown. The mark may be
    // the whole file.
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "abc",
            ETextEncoding::Utf8},
        {"\xEF\xBB\xBF", ETextEncoding::Utf8},
        {"\xFE\xFF", ETextEncoding::Utf16BE},
        {"\xFF\xFE", ETextEncoding::Utf16LE},
        {"\xFF\xFE\0"s, ETextEncoding::Utf16LE},
        {"\xFF\xFE\0\0"s, ETextEncoding::Utf32LE},
        {"\0\0\xFE\xFF"s, ETextEncoding::Utf32BE},
        {"\0\0\xFE"s, ETextEncoding::Unknown},
        {"\xEF\xBB", ETextEncoding::Unknown},
        {"AB", ETextEncoding::Unknown},
        {"", ETextEncoding::Unknown},
    };
    for (const Case &c : cases) {
        // Preset to a value other than Unknown, so each case shows that detection writes its own
        // answer.
        ETextEncoding encoding = ETextEncoding::Utf8;
        EXPECT_EQ(detectTextEncoding(files.write("f", c.bytes), encoding), Ok);
        EXPECT_EQ(encoding, c.encoding) << c.bytes;
    }
    ETextEncoding encoding = ETextEncoding::Utf8;
    // An empty path has its own code, distinct from the one for a missing file or a folder.
    EXPECT_EQ(detectTextEncoding("", encoding), ResultCode(5, 40));
    EXPECT_EQ(detectTextEncoding(files.path("missing"), encoding), ResultCode(5, 41));
    EXPECT_EQ(detectTextEncoding(files.folder(), encoding), ResultCode(5, 41));
    // After the last failing call, the out-parameter is Unknown rather than left at its preset.
    EXPECT_EQ(encoding, ETextEncoding::Unknown);
}

TYPED_TEST(TextFileReaders, OpenRefusesBadPathsAndASecondOpen)
{
    auto &reader = this->reader;
    EXPECT_EQ(reader.open("", ETextEncoding::Unknown), ResultCode(5, 40));
    EXPECT_EQ(reader.open(this->files.path("missing"), ETextEncoding::Unknown), ResultCode(5, 41));
    EXPECT_EQ(reader.open(this->files.folder(), ETextEncoding::Unknown), ResultCode(5, 41));
    EXPECT_FALSE(reader.isOpen());

    const std::string path = this->files.write("a",
        "\xEF\xBB\xBF"
        "x");
    ASSERT_EQ(reader.open(path, ETextEncoding::Unknown), Ok);
    EXPECT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.getFileName(), path);
    EXPECT_EQ(reader.getDetectedEncoding(), ETextEncoding::Utf8);
    EXPECT_EQ(reader.getEncoding(), ETextEncoding::Utf8);
    // A second open is refused and leaves the first file in place: the name is unchanged, and
    // readAll still gives its text without the mark.
    EXPECT_EQ(reader.open(this->files.write("b", "y"), ETextEncoding::Unknown), ResultCode(5, 54));
    EXPECT_EQ(reader.getFileName(), path);
    EXPECT_EQ(reader.readAll(), "x");
}

// A device or a FIFO never ends (or blocks): reading one would grow the text
// until memory runs out.
TYPED_TEST(TextFileReaders, OpensOnlyRegularFiles)
{
    const std::string fifo = this->files.path("fifo");
    // Creates a FIFO readable and writable by the owner only; the test cannot go on without it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string &path : {std::string("/dev/zero"), fifo}) {
        // Refused with the same code as a missing file, before any read that could block or never
        // end.
        EXPECT_EQ(this->reader.open(path, ETextEncoding::Unknown), ResultCode(5, 41)) << path;
        EXPECT_FALSE(this->reader.isOpen()) << path;
        ETextEncoding encoding = ETextEncoding::Utf8;
        EXPECT_EQ(detectTextEncoding(path, encoding), ResultCode(5, 41)) << path;
    }
}

TYPED_TEST(TextFileReaders, AClosedReaderReadsNothing)
{
    auto &reader = this->reader;
    std::string line = "kept";
    // While closed, readLine answers false, leaves the caller's string untouched and records
    // NotOpen.
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_EQ(line, "kept");
    EXPECT_EQ(reader.getLastError(), NotOpen);
    EXPECT_EQ(reader.readAll(), "");
    EXPECT_EQ(reader.getLastError(), NotOpen);
    EXPECT_EQ(reader.rewind(), NotOpen);

    ASSERT_EQ(reader.open(this->files.write("a", "\xFF\xFE"), ETextEncoding::Unknown), Ok);
    EXPECT_EQ(reader.getDetectedEncoding(), ETextEncoding::Utf16LE);
    // close resets the name, the detected encoding and the last error.
    reader.close();
    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(reader.getFileName(), "");
    EXPECT_EQ(reader.getDetectedEncoding(), ETextEncoding::Unknown);
    EXPECT_EQ(reader.getLastError(), Ok);
}

TYPED_TEST(TextFileReaders, ReadLineAndReadAllOfUtf8Files)
{
    struct Case
    {
        const char *what;
        std::string file;
        std::vector<std::string> lines;
        std::string all;
    };
    // A final line feed gives a trailing empty line. CR stays part of its line, an empty file
    // reads as one empty line, and NUL bytes pass through. Both types detect a file of only FF FE
    // as UTF-16 LE and read it as empty.
    const Case cases[] = {
        {"ends with a line feed", "a\nb\n", {"a", "b", ""}, "a\nb\n"},
        {"CRLF, last line without LF", "a\r\nb", {"a\r", "b"}, "a\r\nb"},
        {"empty file", "", {""}, ""},
        {"only FF FE", "\xFF\xFE", {""}, ""},
        {"UTF-8 mark",
            "\xEF\xBB\xBF"
            "x\n\xC3\xA4",
            {"x", "\xC3\xA4"}, "x\n\xC3\xA4"},
        {"no mark", "AB", {"AB"}, "AB"},
        {"NUL bytes", "a\0b\n\0"s, {"a\0b"s, "\0"s}, "a\0b\n\0"s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto &reader = this->reader;
        ASSERT_EQ(reader.open(this->files.write("f", c.file), ETextEncoding::Unknown), Ok);
        EXPECT_EQ(readLines(reader), c.lines);
        EXPECT_EQ(reader.getLastError(), Ok);
        EXPECT_EQ(reader.readAll(), c.all); // rewinds first
        EXPECT_EQ(reader.getLastError(), Ok);
        std::string line = "kept";
        EXPECT_FALSE(reader.readLine(line)); // readAll reached the end
        EXPECT_EQ(line, "kept");
        // rewind returns to the start, so the second pass must give exactly the lines of the
        // first.
        EXPECT_EQ(reader.rewind(), Ok);
        EXPECT_EQ(readLines(reader), c.lines);
        reader.close();
    }
}

TEST(Utf8FileReader, ReadAllKeepsEveryByteOfALargeFile)
{
    quendal::test::TempFolder files;
    std::string content;
    for (int i = 0; content.size() < 300000; ++i)
        content += std::string(static_cast<size_t>(i % 3000), static_cast<char>(i)) + "\n";
    Utf8FileReader reader;
    ASSERT_EQ(reader.open(files.write("big", "\xEF\xBB\xBF" + content), ETextEncoding::Utf16LE), Ok);
    EXPECT_EQ(reader.getEncoding(), ETextEncoding::Utf8); // the default is ignored
    EXPECT_EQ(reader.readAll(), content);
}

TEST(TextFileReader, DecodesByTheMarkOrTheDefault)
{
    quendal::test::TempFolder files;
    struct Case
    {
        const char *what;
        std::string file;
        ETextEncoding defaultEncoding;
        ETextEncoding detected;
        ETextEncoding used;
    };
    // Without a mark, detected is Unknown and the default decides. With one, the mark wins, even
    // over a UTF-16 default. Every case must decode to the same UTF-8 text.
    const Case cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF" + TextUtf8, ETextEncoding::Utf16LE, ETextEncoding::Utf8,
            ETextEncoding::Utf8},
        {"UTF-16 LE mark", "\xFF\xFE" + TextUtf16LE, ETextEncoding::Unknown, ETextEncoding::Utf16LE,
            ETextEncoding::Utf16LE},
        {"UTF-16 BE mark", "\xFE\xFF" + TextUtf16BE, ETextEncoding::Unknown, ETextEncoding::Utf16BE,
            ETextEncoding::Utf16BE},
        {"UTF-32 LE mark", "\xFF\xFE\0\0"s + TextUtf32LE, ETextEncoding::Unknown, ETextEncoding::Utf32LE,
            ETextEncoding::Utf32LE},
        {"UTF-32 BE mark", "\0\0\xFE\xFF"s + TextUtf32BE, ETextEncoding::Unknown, ETextEncoding::Utf32BE,
            ETextEncoding::Utf32BE},
        {"no mark, UTF-8", TextUtf8, ETextEncoding::Unknown, ETextEncoding::Unknown, ETextEncoding::Unknown},
        {"no mark, UTF-16 LE", TextUtf16LE, ETextEncoding::Utf16LE, ETextEncoding::Unknown,
            ETextEncoding::Utf16LE},
        {"no mark, UTF-16 BE", TextUtf16BE, ETextEncoding::Utf16BE, ETextEncoding::Unknown,
            ETextEncoding::Utf16BE},
        // Only 20 and 21 choose another decoding: the UTF-32 values read UTF-8.
        {"no mark, default UTF-32 BE", TextUtf8, ETextEncoding::Utf32BE, ETextEncoding::Unknown,
            ETextEncoding::Utf32BE},
        {"no mark, default UTF-32 LE", TextUtf8, ETextEncoding::Utf32LE, ETextEncoding::Unknown,
            ETextEncoding::Utf32LE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        internal::TextFileReader<char> reader;
        ASSERT_EQ(reader.open(files.write("f", c.file), c.defaultEncoding), Ok);
        EXPECT_EQ(reader.getDetectedEncoding(), c.detected);
        EXPECT_EQ(reader.getEncoding(), c.used);
        // Output is always UTF-8, so every encoding must give back TextUtf8 byte for byte.
        EXPECT_EQ(reader.readAll(), TextUtf8);
        EXPECT_EQ(reader.getLastError(), Ok);
        // Return to the start so the line-by-line pass sees the whole text again.
        reader.rewind();
        EXPECT_EQ(readLines(reader), (std::vector<std::string> {"h\xE2\x82\xAC\xF0\x9D\x84\x9E", "z"}));
        EXPECT_EQ(reader.getLastError(), Ok);
    }
}

TEST(TextFileReader, MalformedTextIsAReadErrorNotSuccess)
{
    quendal::test::TempFolder files;
    struct Case
    {
        const char *what;
        std::string file;
        ETextEncoding defaultEncoding;
    };
    // Each file's first line reads "ok" after any mark, and the second is malformed. The
    // odd-byte-count case has no mark and is decoded only through its Utf16LE default.
    const Case cases[] = {
        {"invalid UTF-8 byte", "ok\n\xFF\n", ETextEncoding::Unknown},
        {"UTF-8 surrogate", "ok\n\xED\xA0\x80\n", ETextEncoding::Unknown},
        {"UTF-16 lone high surrogate",
            "\xFF\xFE"
            "o\0k\0\n\0\x34\xD8\n\0"s,
            ETextEncoding::Unknown},
        {"UTF-16 lone low surrogate",
            "\xFF\xFE"
            "o\0k\0\n\0\x1E\xDD\n\0"s,
            ETextEncoding::Unknown},
        {"UTF-16 odd byte count", "o\0k\0\n\0x"s, ETextEncoding::Utf16LE},
        {"UTF-32 past Unicode", "\0\0\xFE\xFF\0\0\0o\0\0\0k\0\0\0\n\0\x11\0\0"s, ETextEncoding::Unknown},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        internal::TextFileReader<char> reader;
        ASSERT_EQ(reader.open(files.write("f", c.file), c.defaultEncoding), Ok);
        // One bad line fails the whole readAll, which returns nothing rather than the text before
        // it.
        EXPECT_EQ(reader.readAll(), "");
        EXPECT_EQ(reader.getLastError(), ReadFailed);

        // Line by line, the good line comes through and the bad one is reported.
        reader.rewind();
        std::string line;
        ASSERT_TRUE(reader.readLine(line));
        EXPECT_EQ(line, "ok");
        EXPECT_EQ(reader.getLastError(), Ok);
        // readLine still answers true for the bad line, but gives an empty string and sets
        // ReadFailed.
        ASSERT_TRUE(reader.readLine(line));
        EXPECT_EQ(line, "");
        EXPECT_EQ(reader.getLastError(), ReadFailed);
    }
}
