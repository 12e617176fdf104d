// The translation-file reader: what it reports for well-formed, damaged and
// odd input.

#include "foundation/i18n/trresreader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/foundation/i18n/i18n_test_support.h"

namespace {

using kestrow::ResultCode;
using kestrow::trres::TrResReader;
using quendal_test::bytesStream;
using quendal_test::OneByteStream;
using quendal_test::RecordingReadCallback;

// One table row: the text to read, the include paths expected in order, and the entries expected
// as "context|source|translation".
struct ReaderCase
{
    const char *purpose;
    std::string text;
    std::vector<std::string> includes;
    std::vector<std::string> entries; // "context|source|translation"
};

// Names the failing row in gtest's output.
void PrintTo(const ReaderCase &c, std::ostream *out)
{
    *out << c.purpose;
}

// Wraps the fields in @begin and @end and ends with a line feed, so blocks built this way can be
// joined one after another.
std::string block(const std::string &body)
{
    return "@begin " + body + " @end\n";
}

// The rows pin down the reader's rules. Field keywords may come in any order, values are trimmed,
// and backslash escapes are undone except in the context. Quotes keep edge blanks, a damaged block
// is dropped while the next is read, and includes count only before the first block.
const ReaderCase ReaderCases[] = {
    {"one block", block("@context CMainWindow @src Stop @tr Стоп"), {}, {"CMainWindow|Stop|Стоп"}},
    {"fields in the order tr, src, context", block("@tr Стоп @src Stop @context CMainWindow"), {},
        {"CMainWindow|Stop|Стоп"}},
    {"values span lines and are trimmed",
        "@begin\n  @context\tCMainWindow \r\n  @src   Stop  \n  @tr Стоп\n@end", {},
        {"CMainWindow|Stop|Стоп"}},
    {"escaped line feed inside a value", block("@context C @src Line\\nNext @tr x"), {}, {"C|Line\nNext|x"}},
    {"a trailing escaped line feed is trimmed away", block("@context C @src Hello\\n @tr x"), {},
        {"C|Hello|x"}},
    {"quotes keep the trailing line feed", block("@context C @src \"Hello\\n\" @tr x"), {}, {"C|Hello\n|x"}},
    {"quotes keep edge blanks, once", block("@context C @src \"\" a \"\" @tr \"x\""), {}, {"C|\" a \"|x"}},
    {"a lone quote stays", block("@context C @src \" @tr x"), {}, {"C|\"|x"}},
    {"escaped percent, tab and carriage return", block("@context C @src 50\\% done @tr a\\tb\\rc"), {},
        {"C|50% done|a\tb\rc"}},
    {"\\u is a tab, its digits stay", block("@context C @src x\\u0041 @tr x"), {}, {"C|x\t0041|x"}},
    {"two backslashes give one", block("@context C @src a\\\\b @tr x"), {}, {"C|a\\b|x"}},
    {"three backslashes give two", block("@context C @src a\\\\\\b @tr x"), {}, {"C|a\\\\b|x"}},
    {"escaped at sign does not end the value", block("@context C @src mail\\@end.org @tr x"), {},
        {"C|mail@end.org|x"}},
    {"an at sign after two backslashes does not end the value either",
        block("@context C @src a\\\\@end b @tr x"), {}, {"C|a\\@end b|x"}},
    {"an at sign that starts no keyword is text", block("@context C @src a@b @tr @home"), {},
        {"C|a@b|@home"}},
    {"the context keeps its backslashes", block("@context A\\@end B\\n @src s @tr t"), {},
        {"A\\@end B\\n|s|t"}},
    {"an empty translation", block("@context C @src s @tr"), {}, {"C|s|"}},
    {"a duplicate field drops the block, the next is read",
        block("@context C @src a @src b @tr x") + block("@context C @src c @tr y"), {}, {"C|c|y"}},
    {"a missing field drops the block", block("@context C @src a") + block("@context C @src c @tr y"), {},
        {"C|c|y"}},
    {"a missing end in the middle drops only that block",
        "@begin @context C @src a @tr x\n" + block("@context C @src c @tr y"), {}, {"C|c|y"}},
    {"a missing end at the last block drops it",
        block("@context C @src a @tr x") + "@begin @context C @src c @tr y\n", {}, {"C|a|x"}},
    {"a context cut off by the end of input", "@begin @context C", {}, {}},
    {"comments between blocks; a # in a value is text",
        "# head\n" + block("@context C @src #1 @tr x") + "# between @begin @context C @src z @tr z @end\n"
            + block("@context C @src b @tr y"),
        {}, {"C|#1|x", "C|b|y"}},
    {"junk before the first block is skipped", "garbage @ text\n" + block("@context C @src s @tr t"), {},
        {"C|s|t"}},
    {"includes first, in order, a backslashed quote stays in the path",
        "# list\n@include \"a.tr\"\n  @include \"dir/b\\\"q.tr\"\n" + block("@context C @src s @tr t"),
        {"a.tr", "dir/b\\\"q.tr"}, {"C|s|t"}},
    {"an include after a block is text", block("@context C @src s @tr t") + "@include \"late.tr\"\n", {},
        {"C|s|t"}},
    {"an include without its closing quote takes the rest of the input",
        "@include \"open.tr\n" + block("@context C @src s @tr t"), {}, {}},
    {"no block at all", "# nothing here\n", {}, {}},
    {"empty input", "", {}, {}},
    {"keywords are lower case only", "@BEGIN @context C @src s @tr t @end\n", {}, {}},
};

class ReaderTable : public ::testing::TestWithParam<ReaderCase>
{
};

TEST_P(ReaderTable, ReportsIncludesAndBlocks)
{
    // Each case is read twice, whole and then one byte per read, so the results must not depend on
    // where reads split the input.
    const ReaderCase &c = GetParam();
    // The same text delivered whole and one byte per read.
    for (int chunked = 0; chunked < 2; ++chunked) {
        SCOPED_TRACE(chunked ? "one byte per read" : "whole");
        auto whole = bytesStream(c.text);
        OneByteStream drip(c.text);
        RecordingReadCallback callback;
        TrResReader reader;
        // The two stream pointers have different types, so the drip stream is cast to the
        // interface to give the conditional operator a common type.
        const ResultCode result = reader.read(
            chunked ? static_cast<kestrow::io::internal::IIStream<char> *>(&drip) : whole.get(), &callback);
        // stop is called after each read, and each pass uses a new reader, so a stopped reader is
        // never read from again.
        reader.stop();
        EXPECT_TRUE(result.isOk());
        EXPECT_EQ(callback.includes, c.includes);
        // Rows that drop blocks still expect a successful result: damaged input is skipped, not
        // reported as an error.
        EXPECT_EQ(callback.entries, c.entries);
    }
}

// Each instance is named by its row index, because the purpose text holds characters gtest does
// not allow in test names.
INSTANTIATE_TEST_SUITE_P(Cases, ReaderTable, ::testing::ValuesIn(ReaderCases),
    [](const ::testing::TestParamInfo<ReaderCase> &info) { return "case" + std::to_string(info.index); });

TEST(TrResReader, WithoutAStreamIsAnInvalidArgument)
{
    TrResReader reader;
    RecordingReadCallback callback;
    // A null stream is refused with InvalidArgument.
    EXPECT_EQ(reader.read(nullptr, &callback), ResultCode(kestrow::EResultCode::InvalidArgument));
}

TEST(TrResReader, WithoutACallbackReadsToTheEnd)
{
    auto stream = bytesStream(block("@context C @src s @tr t"));
    TrResReader reader;
    // With no callback the entries go nowhere, but the reader still consumes the whole stream and
    // succeeds.
    EXPECT_TRUE(reader.read(stream.get(), nullptr).isOk());
    EXPECT_TRUE(stream->isAtEnd());
}

// A reader stopped from its own callback reports nothing more.
TEST(TrResReader, StopEndsTheReporting)
{
    struct StoppingCallback : RecordingReadCallback
    {
        TrResReader *reader = nullptr;
        void onEntry(const std::string &c, const std::string &s, const std::string &t) override
        {
            RecordingReadCallback::onEntry(c, s, t);
            // Stopping from inside onEntry ends the read after the first block: the second block
            // is never reported, yet read still returns success.
            reader->stop();
        }
    };
    auto stream = bytesStream(block("@context C @src a @tr x") + block("@context C @src b @tr y"));
    TrResReader reader;
    StoppingCallback callback;
    callback.reader = &reader;
    EXPECT_TRUE(reader.read(stream.get(), &callback).isOk());
    EXPECT_EQ(callback.entries, std::vector<std::string> {"C|a|x"});
    // The stopped state stays set after read returns.
    EXPECT_TRUE(reader.isStopped());
}

} // namespace
