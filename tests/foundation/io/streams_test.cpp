/*
 * Checks the in-memory input streams and the byte output stream against one set of read rules.
 * expectReads drives a stream through a list of reads and checks each answer, byte count and
 * content, and that no error is recorded. The text, hex-text and byte streams differ in what
 * getSize reports as reading goes on. A factory table then runs all three through the same
 * argument checks for read and readByte. The last test covers what OStreamBytes collects and how
 * it spells it in hex.
 */
#include "foundation/io/stream_bytes.h"
#include "foundation/io/stream_text.h"
#include "tests/support/stream_drain.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace kestrow;
using namespace kestrow::io;
using namespace std::string_literals;

namespace {

using quendal::test::drain;

// Ok is a default ResultCode, and expectReads checks it after every read, failed ends of input
// included; InvalidArgument is the pair the streams report for bad arguments.
const ResultCode Ok {};
const ResultCode InvalidArgument {5, 5};

// One expected read: len is asked for, answer is what read must return, got is the count it must
// report, and bytes is what must land in the buffer.
struct ReadStep
{
    int len;
    bool answer;
    int got;
    std::string bytes;
};

// Runs the reads in order and checks each answer, count and the bytes.
void expectReads(internal::IIStream<char> &stream, const std::vector<ReadStep> &steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        const ReadStep &step = steps[i];
        char buffer[64] = {};
        int got = -1;
        // The buffer is 64 bytes, so no step may ask for more than that.
        EXPECT_EQ(stream.read(buffer, step.len, got), step.answer) << "read " << i;
        // A read that fails may leave got as it was, so got is checked only when the read succeeds
        // or the step expects 0; at the end of a text the stream writes 0.
        if (step.answer || step.got == 0) {
            EXPECT_EQ(got, step.got) << "read " << i;
        }
        // Only the first got bytes are compared, so a failed read (got still -1) must deliver an
        // empty string.
        EXPECT_EQ(std::string(buffer, got > 0 ? got : 0), step.bytes) << "read " << i;
        EXPECT_EQ(stream.getLastError(), Ok) << "read " << i;
    }
}

std::vector<uint8_t> toBytes(const std::string &text)
{
    return {text.begin(), text.end()};
}

} // namespace

// IStreamText keeps reporting the full text size after reads: getSize is still 3 once all of "abc"
// is consumed, unlike IStreamBytes.
TEST(IStreamText, ReadsInChunksAndKeepsItsSize)
{
    internal::IStreamText<char> stream;
    const char *text = "abc";
    EXPECT_EQ(stream.setText(text), Ok);
    EXPECT_TRUE(stream.isAtStart());
    expectReads(stream, {{2, true, 2, "ab"}});
    EXPECT_FALSE(stream.isAtStart());
    EXPECT_FALSE(stream.isAtEnd());
    expectReads(stream, {{2, true, 1, "c"}});
    EXPECT_TRUE(stream.isAtEnd());
    expectReads(stream, {{2, false, 0, ""}});
    EXPECT_EQ(stream.getSize(), 3);

    // A new text starts over.
    stream.setText("xy");
    // setText resets the position, so "xy" is read from its start in one read of up to 10 bytes.
    expectReads(stream, {{10, true, 2, "xy"}});
}

TEST(IStreamText, StopsAtTheFirstNulAndHandlesANullText)
{
    // The literal suffix s keeps the embedded NUL in the string, but c_str hands the stream a C
    // string, so only "ab" is seen.
    const std::string withNul = "ab\0cd"s;
    internal::IStreamText<char> stream;
    stream.setText(withNul.c_str());
    EXPECT_EQ(stream.getSize(), 2);
    expectReads(stream, {{10, true, 2, "ab"}, {10, false, 0, ""}});

    // A null text leaves the stream at its end and not at its start, with size 0.
    stream.setText(nullptr);
    EXPECT_TRUE(stream.isAtEnd());
    EXPECT_FALSE(stream.isAtStart());
    EXPECT_EQ(stream.getSize(), 0);
    char byte = 'z';
    int got = 7;
    EXPECT_FALSE(stream.read(&byte, 1, got));
    EXPECT_EQ(got, 7); // untouched: the stream has no content
    EXPECT_EQ(stream.getLastError(), Ok);
}

TEST(CountHexBytes, AcceptsPairsOfDigitsBetweenBlanks)
{
    struct Case
    {
        const char *text;
        bool valid;
        int64_t count;
    };
    // The count is the number of complete hex pairs: " 0a\tB1  FF\n" gives 3, "0a1" gives 1 with
    // the odd digit dropped, and a blank inside a pair still joins it. A non-hex letter or a byte
    // of 0x80 or more makes the text invalid, while an empty or null text is valid with 0.
    const Case cases[] = {
        {" 0a\tB1  FF\n", true, 3}, {"0G", false, 0},
        {"0a1", true, 1}, // a last digit without a partner is ignored
        {"0 a", true, 1}, // blanks may split a pair
        {"", true, 0}, {nullptr, true, 0},
        {"\xC2\xA0"
         "00",
            false, 0}, // bytes >= 0x80 are not white space
    };
    for (const Case &c : cases) {
        int64_t count = -1;
        EXPECT_EQ(countHexBytes(count, c.text), c.valid) << (c.text ? c.text : "null");
        // The count is checked only for valid text, because the tests do not fix what it holds
        // after a refusal.
        if (c.valid) {
            EXPECT_EQ(count, c.count) << (c.text ? c.text : "null");
        }
    }
}

TEST(IStreamHexText, DeliversTheSpelledBytes)
{
    internal::IStreamHexText<char> stream;
    // "0a b1" spells two bytes, 0x0A and 0xB1; the blank between pairs is skipped.
    EXPECT_EQ(stream.setText("0a b1"), Ok);
    EXPECT_EQ(stream.getSize(), 2);
    expectReads(stream, {{10, true, 2, "\x0A\xB1"}, {10, false, 0, ""}});

    // A text with a non-hex pair is refused with InvalidArgument and empties the stream, so the
    // earlier content does not stay readable.
    EXPECT_EQ(stream.setText("0a zz"), InvalidArgument);
    EXPECT_EQ(stream.getSize(), 0);
    EXPECT_TRUE(stream.isAtEnd());
}

TEST(IStreamBytes, EachReadConsumesWhatItReturns)
{
    // IStreamBytes reports the bytes still unread: 5 at first, 2 after reading three, 0 at the
    // end.
    IStreamBytes stream;
    stream.setBytes(toBytes("12345"));
    EXPECT_EQ(stream.getSize(), 5);
    EXPECT_TRUE(stream.isAtStart());
    expectReads(stream, {{3, true, 3, "123"}});
    EXPECT_EQ(stream.getSize(), 2);
    expectReads(stream, {{3, true, 2, "45"}, {3, false, 0, ""}});
    EXPECT_EQ(stream.getSize(), 0);
    EXPECT_TRUE(stream.isAtEnd());
    EXPECT_FALSE(stream.isAtStart());
}

TEST(IStreamBytes, SetBytesReplacesTheContentAndRestarts)
{
    IStreamBytes stream;
    stream.setBytes(toBytes("abcdef"));
    expectReads(stream, {{4, true, 4, "abcd"}});
    // setBytes replaces the two unread bytes "ef" with the new content and starts reading again
    // from its first byte.
    stream.setBytes(toBytes("XYZ"));
    EXPECT_EQ(stream.getSize(), 3);
    expectReads(stream, {{10, true, 3, "XYZ"}, {10, false, 0, ""}});
}

TEST(IStreamBytes, DeliversEveryByteOnceInOrderWhateverTheBlockSize)
{
    // A fixed seed makes the 100000 pseudo-random bytes the same on each run, so a failing block
    // size can be reproduced.
    std::mt19937 random(251);
    std::string input(100000, '\0');
    for (char &c : input)
        c = static_cast<char>(random());
    // The block sizes run from single bytes to sizes either side of 32768 and one larger than the
    // whole input; each must give the input back unchanged and leave the size at 0.
    for (const int block : {1, 7, 4096, 32767, 32768, 32769, 200000}) {
        IStreamBytes stream;
        stream.setBytes(toBytes(input));
        EXPECT_EQ(stream.getSize(), static_cast<int64_t>(input.size()));
        EXPECT_EQ(drain(stream, block), input) << "block " << block;
        EXPECT_EQ(stream.getSize(), 0);
    }
}

// The opening rules of read and readByte, the same for every input stream.
TEST(InputStreams, ShareTheRulesOfReadAndReadByte)
{
    using Factory = std::function<std::unique_ptr<internal::IIStream<char>>()>;
    // The text is static so the capture-less lambdas below can use it.
    static const char *text = "ab";
    // Every factory makes a stream holding the two bytes "ab"; for the hex stream "6162" spells
    // those bytes.
    const std::pair<const char *, Factory> streams[] = {
        {"IStreamText",
            [] {
                auto s = std::make_unique<internal::IStreamText<char>>();
                s->setText(text);
                return s;
            }},
        {"IStreamHexText",
            [] {
                auto s = std::make_unique<internal::IStreamHexText<char>>();
                s->setText("6162");
                return s;
            }},
        {"IStreamBytes",
            [] {
                auto s = std::make_unique<IStreamBytes>();
                s->setBytes(toBytes("ab"));
                return s;
            }},
    };
    for (const auto &[name, make] : streams) {
        SCOPED_TRACE(name);
        auto stream = make();
        char buffer[4] = {};
        int got = 9;
        // A read of zero bytes succeeds and reports 0 even before any byte is consumed.
        EXPECT_TRUE(stream->read(buffer, 0, got));
        EXPECT_EQ(got, 0);
        got = 9;
        EXPECT_TRUE(stream->read(nullptr, -1, got)); // the length is tested first
        EXPECT_EQ(got, 0);
        got = 9;
        // A null buffer with a positive length fails, leaves got untouched and records
        // InvalidArgument; readByte with a null out does the same.
        EXPECT_FALSE(stream->read(nullptr, 1, got));
        EXPECT_EQ(got, 9);
        EXPECT_EQ(stream->getLastError(), InvalidArgument);
        EXPECT_FALSE(stream->readByte(nullptr));
        EXPECT_EQ(stream->getLastError(), InvalidArgument);

        char byte = 0;
        EXPECT_TRUE(stream->readByte(&byte)); // a null out consumed nothing
        EXPECT_EQ(byte, 'a');
        // A successful read clears the InvalidArgument left by the failed calls above.
        EXPECT_EQ(stream->getLastError(), Ok);
        EXPECT_TRUE(stream->readByte(&byte));
        EXPECT_EQ(byte, 'b');
        byte = 'z';
        // At the end readByte fails without touching its out byte and records no error.
        EXPECT_FALSE(stream->readByte(&byte));
        EXPECT_EQ(byte, 'z');
        EXPECT_EQ(stream->getLastError(), Ok);
    }
}

// write answers the number of bytes taken: 2 for the pair, 1 for writeByte, 0 for a zero length. A
// null source with length 3 takes nothing and records InvalidArgument, yet the three bytes written
// earlier stay. toHexString spells them in upper case as "00FF1A".
TEST(OStreamBytes, CollectsWrittenBytes)
{
    OStreamBytes stream;
    EXPECT_EQ(stream.write("\x00\xFF"s.data(), 2), 2);
    EXPECT_EQ(stream.writeByte('\x1a'), 1);
    EXPECT_EQ(stream.write("x", 0), 0);
    EXPECT_EQ(stream.getLastError(), Ok);
    EXPECT_EQ(stream.write(nullptr, 3), 0);
    EXPECT_EQ(stream.getLastError(), InvalidArgument);
    EXPECT_EQ(stream.getBytes(), (std::vector<uint8_t> {0x00, 0xFF, 0x1A}));
    EXPECT_EQ(stream.toHexString(), "00FF1A");
}
