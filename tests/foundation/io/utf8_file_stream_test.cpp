/*
 * Checks IStreamUtf8File against files written into a temporary folder for each test. The stream
 * skips a leading byte-order mark and delivers the rest unchanged. Each read ends at a line feed.
 * The reported size leaves out the mark. Opening refuses bad names, missing files, folders, a
 * second file and files too large for int-sized reads, and the tests check the state the stream is
 * left in after each refusal.
 */
#include "foundation/io/stream_utf8_file.h"
#include "tests/support/stream_drain.h"
#include "tests/support/temp_folder.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace kestrow;
using namespace kestrow::io;
using namespace std::string_literals;

namespace {

using quendal::test::drain;

// The default ResultCode, expected after opens that succeed and after reads that end at the end of
// the file.
const ResultCode Ok {};

class Utf8FileStream : public ::testing::Test
{
protected:
    quendal::test::TempFolder files;
};

} // namespace

TEST_F(Utf8FileStream, SkipsEachByteOrderMarkAndDeliversTheRestUnchanged)
{
    struct Case
    {
        const char *what;
        std::string file;
        std::string delivered;
    };
    // UTF-8, UTF-16 and UTF-32 marks in both byte orders are all dropped, and half a UTF-8 mark
    // stays as text. FF FE followed by a single NUL delivers that NUL, so those three bytes are
    // not taken as the start of the four-byte UTF-32 LE mark FF FE 00 00.
    const Case cases[] = {
        {"UTF-8 mark",
            "\xEF\xBB\xBF"
            "ab",
            "ab"},
        {"no mark", "ab", "ab"},
        {"only FF FE", "\xFF\xFE", ""},
        {"empty file", "", ""},
        {"UTF-16 BE mark",
            "\xFE\xFF"
            "x",
            "x"},
        {"UTF-16 LE mark, then a NUL", "\xFF\xFE\0"s, "\0"s},
        {"UTF-32 BE mark",
            "\0\0\xFE\xFF"
            "x"s,
            "x"},
        {"UTF-32 LE mark",
            "\xFF\xFE\0\0"
            "x"s,
            "x"},
        {"half a UTF-8 mark is text", "\xEF\xBB", "\xEF\xBB"},
        {"NUL bytes are data", "a\0b\n\0c\0"s, "a\0b\n\0c\0"s},
        {"CRLF and a last line without LF", "a\r\nb", "a\r\nb"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        IStreamUtf8File stream;
        // Every row writes to the same name "f"; the stream object is new each time, so no open
        // from a previous row is left in it.
        ASSERT_EQ(stream.open(files.write("f", c.file).c_str()), Ok);
        // The size is that of what will be delivered, without the mark: 2 for the UTF-8 mark
        // followed by "ab".
        EXPECT_EQ(stream.getSize(), static_cast<int64_t>(c.delivered.size()));
        EXPECT_EQ(stream.isAtStart(), true);
        // When the file holds nothing past its mark, the stream is already at its end right after
        // open.
        EXPECT_EQ(stream.isAtEnd(), c.delivered.empty());
        EXPECT_EQ(drain(stream, 100), c.delivered);
        EXPECT_TRUE(stream.isAtEnd());
        EXPECT_EQ(stream.getLastError(), Ok); // the end is not an error
        // A failing readByte at the end leaves its out byte as it was.
        char byte = 'z';
        EXPECT_FALSE(stream.readByte(&byte));
        EXPECT_EQ(byte, 'z');
    }
}

TEST_F(Utf8FileStream, ReadsAtMostOneLinePerRead)
{
    struct Case
    {
        std::string file;
        int len;
        std::vector<std::string> reads;
    };
    // A read stops after a line feed even when the buffer has room: "one\ntwo!\n" comes as two
    // reads. A 2-byte buffer splits "abcde\nf" into "ab", "cd", "e\n" and "f". CR and NUL bytes do
    // not end a read.
    const Case cases[] = {
        {"one\ntwo!\n", 100, {"one\n", "two!\n"}},
        {"a\r\nb", 100, {"a\r\n", "b"}},
        {"a\0b\nc"s, 100, {"a\0b\n"s, "c"}},
        {"abcde\nf", 2, {"ab", "cd", "e\n", "f"}},
        {"\n\n", 100, {"\n", "\n"}},
    };
    for (const Case &c : cases) {
        IStreamUtf8File stream;
        ASSERT_EQ(stream.open(files.write("lines", c.file).c_str()), Ok);
        std::vector<std::string> reads;
        std::vector<char> buffer(static_cast<size_t>(c.len));
        int got = 0;
        // The loop ends at the first failing read, so every delivered piece is recorded.
        while (stream.read(buffer.data(), c.len, got))
            reads.emplace_back(buffer.data(), static_cast<size_t>(got));
        EXPECT_EQ(reads, c.reads);
        got = -1;
        EXPECT_FALSE(stream.read(buffer.data(), c.len, got));
        EXPECT_EQ(got, -1); // at the end nothing is delivered and got is left alone
        EXPECT_EQ(stream.getLastError(), Ok);
    }
}

TEST_F(Utf8FileStream, DeliversEveryByteOnceInOrder)
{
    // Long and short lines, NULs and bytes of every value, across the block
    // sizes a consumer may use.
    std::mt19937 random(251);
    std::string content;
    for (int i = 0; i < 200000; ++i)
        content.push_back(random() % 97 == 0 ? '\n' : static_cast<char>(random()));
    content += std::string(5000, 'x'); // a last line longer than any buffer below
    // The UTF-8 mark is put in front, so both the size and the delivered bytes must equal the
    // content without it.
    const std::string path = files.write("big", "\xEF\xBB\xBF" + content);
    // 2047, 2048 and 2049 bracket 2048 to test splits at and around that size, and 1 and 3 split
    // nearly every line.
    for (const int block : {1, 3, 2047, 2048, 2049, 32768}) {
        IStreamUtf8File stream;
        ASSERT_EQ(stream.open(path.c_str()), Ok);
        EXPECT_EQ(stream.getSize(), static_cast<int64_t>(content.size()));
        EXPECT_EQ(drain(stream, block), content) << "block " << block;
    }
}

TEST_F(Utf8FileStream, OpenRefusesWhatItCannotRead)
{
    IStreamUtf8File stream;
    // A null or empty name gives the pair 5,5; a missing file and a folder give category 3 with
    // the errno value of the failure.
    EXPECT_EQ(stream.open(nullptr), ResultCode(5, 5));
    EXPECT_EQ(stream.open(""), ResultCode(5, 5));
    EXPECT_EQ(stream.open(files.path("missing").c_str()), ResultCode(3, ENOENT));
    EXPECT_EQ(stream.open(files.folder().c_str()), ResultCode(3, EISDIR));

    // Nothing open: reads fail with "not open".
    EXPECT_TRUE(stream.isAtEnd());
    EXPECT_FALSE(stream.isAtStart());
    EXPECT_EQ(stream.getSize(), 0);
    char buffer[8];
    int got = -1;
    // The read fails without writing got, and the last error becomes the pair 5,104.
    EXPECT_FALSE(stream.read(buffer, 8, got));
    EXPECT_EQ(got, -1);
    EXPECT_EQ(stream.getLastError(), ResultCode(5, 104));
}

TEST_F(Utf8FileStream, ASecondOpenIsRefusedAndTheFirstFileStays)
{
    IStreamUtf8File stream;
    ASSERT_EQ(stream.open(files.write("first", "first").c_str()), Ok);
    // The second open returns 5,7 and changes nothing: the size stays that of "first" and draining
    // gives exactly its five bytes.
    EXPECT_EQ(stream.open(files.write("second", "second!").c_str()), ResultCode(5, 7));
    EXPECT_EQ(stream.getSize(), 5);
    EXPECT_EQ(drain(stream, 100), "first");
}

// read counts in int, so 2^31 bytes (one more than the largest 32-bit int) is refused with 5,70
// and leaves the stream at its end.
TEST_F(Utf8FileStream, RefusesAFileTooLargeForItsReadsInsteadOfWrapping)
{
    // Sparse: takes no disk space where the file system allows it.
    const std::string path = files.write("huge", "");
    std::error_code error;
    std::filesystem::resize_file(path, (int64_t(1) << 31), error);
    // The test is skipped, not failed, when the file system cannot make the sparse file.
    if (error)
        GTEST_SKIP() << "cannot make a 2 GiB sparse file here: " << error.message();
    IStreamUtf8File stream;
    EXPECT_EQ(stream.open(path.c_str()), ResultCode(5, 70));
    EXPECT_TRUE(stream.isAtEnd());

    // One byte less is accepted, reopening the same stream object, since the refused open left
    // nothing open; the size is reported in full as 2^31 - 1.
    std::filesystem::resize_file(path, (int64_t(1) << 31) - 1, error);
    ASSERT_FALSE(error);
    EXPECT_EQ(stream.open(path.c_str()), Ok);
    EXPECT_EQ(stream.getSize(), (int64_t(1) << 31) - 1);
}
