/*
 * Drives PropertiesFileReader, layered on TextFileReader<char>, over files written to a temporary
 * folder, and checks the key/value pairs it hands to a setter. RecordingSetter stores each pair in
 * order and checks the options record the reader passes. It can answer with scripted result codes
 * and run an action after each pair, which lets a test stop the reader mid-file. The cases cover
 * parsing rules, encodings, key filters, text transforms and prefixes, and how setter, decoding
 * and argument failures reach the caller.
 */
#include "foundation/file/properties_reader.h"
#include "tests/support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace kestrow;
using namespace kestrow::file;
using namespace std::string_literals;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using Reader = internal::PropertiesFileReader<char, internal::TextFileReader<char>>;

const ResultCode Ok {};

class RecordingSetter : public vars::internal::IVariablesSetter<char>
{
public:
    ResultCode setVariable(const std::string &key, const std::string &value,
        const vars::internal::SVariableOptions &options) override
    {
        // Every pair must arrive with these option values; the two-argument overload below fails
        // the test if the reader calls it instead.
        EXPECT_FALSE(options.flag);
        EXPECT_EQ(options.mode, 1);
        pairs.emplace_back(key, value);
        if (onPair)
            onPair();
        // pairs already holds the new pair, so the n-th pair gets answers[n - 1]; with three
        // answers, the fourth pair falls through to a default success.
        return answers.size() >= pairs.size() ? answers[pairs.size() - 1] : ResultCode();
    }
    ResultCode setVariable(const std::string &, const std::string &) override
    {
        ADD_FAILURE() << "the reader passes the options record";
        return {};
    }
    ResultCode reserved1() override { return {}; }
    ResultCode reserved2() override { return {}; }

    Pairs pairs;
    std::vector<ResultCode> answers; // one per pair; success after the last
    std::function<void()> onPair;
};

class RefuseAll : public IKeyFilter
{
public:
    bool accept(const std::string &) override { return false; }
};

class AcceptPrefixed : public IKeyFilter
{
public:
    // rfind from position 0 can only match at the start, so this accepts exactly the keys
    // beginning with "p.k".
    bool accept(const std::string &key) override { return key.rfind("p.k", 0) == 0; }
};

// Upper-cases letters; a key of "drop" becomes blank.
class Shout : public ITextTransform
{
public:
    void apply(std::string &text) override
    {
        // The blank replacement survives the upper-casing loop, so the reader gets a key of
        // blanks, which the transform case shows it drops.
        if (text == "drop")
            text = "  ";
        for (char &c : text)
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
};

class PropertiesReader : public ::testing::Test
{
protected:
    // Unknown leaves the decoding to a byte order mark if there is one; the expected result
    // defaults to success.
    Pairs readText(const std::string &content, ResultCode expected = Ok)
    {
        RecordingSetter setter;
        Reader reader;
        EXPECT_EQ(
            reader.read(files.write("p.properties", content), &setter, ETextEncoding::Unknown), expected);
        return setter.pairs;
    }

    quendal::test::TempFolder files;
};

} // namespace

TEST_F(PropertiesReader, ParsesKeysValuesEscapesAndContinuations)
{
    struct Case
    {
        const char *what;
        std::string file;
        Pairs pairs;
    };
    // An even run of backslashes escapes itself and does not continue the line. The escapes \t, \n
    // and \r act only in values. A backslash before u is dropped with no Unicode decoding. The
    // UTF-16 row needs the s suffix to keep its NUL bytes.
    const Case cases[] = {
        {"blanks around =", "a = b", {{"a", "b"}}},
        {"colon", "a:b", {{"a", "b"}}},
        {"no separator", "just a key", {{"just a key", ""}}},
        {"escaped = stays in the key", "a\\=b = c", {{"a=b", "c"}}},
        {"escaped : stays in the key", "a\\:b:c", {{"a:b", "c"}}},
        {"second separator is value", "a=b=c:d", {{"a", "b=c:d"}}},
        {"continuation", "k = x\\\n  y", {{"k", "xy"}}},
        {"blank before the backslash kept", "k = x \\\n  y", {{"k", "x y"}}},
        {"two backslashes do not continue", "k = x\\\\\nn = 1", {{"k", "x\\"}, {"n", "1"}}},
        {"lone backslash does not continue", "\\\nk = v", {{"k", "v"}}},
        {"continuation skips blank and comment lines", "k = a\\\n\n# c\n  b", {{"k", "ab"}}},
        {"continued at the end of the file", "k = x\\", {{"k", "x"}}},
        {"tab escape in the value", "k = a\\tb", {{"k", "a\tb"}}},
        {"n and r escapes in the value", "k = \\n\\r", {{"k", "\n\r"}}},
        {"escapes in the key are letters", "a\\tb = v", {{"atb", "v"}}},
        {"two backslashes then n", "k = \\\\n", {{"k", "\\\n"}}},
        {"u dropped after a backslash", "k = \\u0041 u", {{"k", "0041 u"}}},
        {"empty key yields nothing", "=v\nnext=1", {{"next", "1"}}},
        {"comments and blank lines", "# c\n   ! c\n\n  \n", {}},
        {"value keeps trailing blanks", "k = v  ", {{"k", "v  "}}},
        {"key is trimmed", "  spaced key   =v", {{"spaced key", "v"}}},
        {"CRLF", "a=b\r\nc=d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"UTF-8 mark",
            "\xEF\xBB\xBF"
            "k=\xC3\xA4",
            {{"k", "\xC3\xA4"}}},
        {"UTF-16 LE mark",
            "\xFF\xFE"
            "k\0=\0v\0\n\0"s,
            {{"k", "v"}}},
        {"empty file", "", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readText(c.file), c.pairs) << c.what;
}

TEST_F(PropertiesReader, DecodesAFileWithoutMarkByTheGivenEncoding)
{
    RecordingSetter setter;
    Reader reader;
    // There is no mark, so these bytes decode only because Utf16BE is passed as the encoding to
    // use.
    const std::string path = files.write("p", "\0k\0=\0v"s);
    EXPECT_EQ(reader.read(path, &setter, ETextEncoding::Utf16BE), Ok);
    EXPECT_EQ(setter.pairs, (Pairs {{"k", "v"}}));
}

TEST_F(PropertiesReader, PrefixFilterAndTransformShapeWhatIsDelivered)
{
    const std::string path = files.write("p", "a=b\nkx=1\ndrop=2\n");
    struct Case
    {
        const char *what;
        IKeyFilter *filter;
        ITextTransform *transform;
        bool acceptAll;
        std::string prefix;
        Pairs pairs;
    };
    RefuseAll refuseAll;
    AcceptPrefixed acceptPrefixed;
    Shout shout;
    // The prefix is added before the filter runs. acceptAll lets every key through whatever the
    // filter answers. The transform changes values too ("b" becomes "B"), and a key it makes blank
    // is skipped.
    const Case cases[] = {
        {"prefix", nullptr, nullptr, true, "p.", {{"p.a", "b"}, {"p.kx", "1"}, {"p.drop", "2"}}},
        {"filter refuses all", &refuseAll, nullptr, false, "", {}},
        {"acceptAll overrides the filter", &refuseAll, nullptr, true, "",
            {{"a", "b"}, {"kx", "1"}, {"drop", "2"}}},
        {"filter sees the prefixed key", &acceptPrefixed, nullptr, false, "p.", {{"p.kx", "1"}}},
        {"transform; a blank key is dropped", nullptr, &shout, true, "", {{"A", "B"}, {"KX", "1"}}},
    };
    for (const Case &c : cases) {
        RecordingSetter setter;
        Reader reader;
        EXPECT_EQ(
            reader.read(path, &setter, c.filter, c.transform, c.acceptAll, c.prefix, ETextEncoding::Unknown),
            Ok)
            << c.what;
        EXPECT_EQ(setter.pairs, c.pairs) << c.what;
    }
}

TEST_F(PropertiesReader, ReportsTheFirstSetterFailureAfterDeliveringEveryPair)
{
    RecordingSetter setter;
    // Two of the first three pairs fail, yet d is still delivered, and the read reports the first
    // failure, not the last.
    setter.answers = {ResultCode(5, 7), Ok, ResultCode(5, 8)};
    Reader reader;
    EXPECT_EQ(reader.read(files.write("p", "a=1\nb=2\nc=3\nd=4"), &setter, ETextEncoding::Unknown),
        ResultCode(5, 7));
    EXPECT_EQ(setter.pairs, (Pairs {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}));
}

TEST_F(PropertiesReader, AnUndecodableLineIsAnErrorNotSilence)
{
    // The 0xFF byte makes line b undecodable. That line is skipped, c still arrives, and the
    // result is the code text_file_reader_test names ReadFailed.
    EXPECT_EQ(readText("a=1\nb=\xFF\nc=3\n", ResultCode(5, 45)), (Pairs {{"a", "1"}, {"c", "3"}}));
}

TEST_F(PropertiesReader, RefusesBadArgumentsAndPassesOpenFailuresOn)
{
    RecordingSetter setter;
    Reader reader;
    // An empty path and a null setter give one code. A missing file and a folder both give the
    // open-failure code that TextFileReader::open returns. No pair is delivered in any of these.
    EXPECT_EQ(reader.read("", &setter, ETextEncoding::Unknown), ResultCode(5, 5));
    EXPECT_EQ(reader.read(files.write("p", "a=b"), nullptr, ETextEncoding::Unknown), ResultCode(5, 5));
    EXPECT_EQ(reader.read(files.path("missing"), &setter, ETextEncoding::Unknown), ResultCode(5, 41));
    EXPECT_EQ(reader.read(files.folder(), &setter, ETextEncoding::Unknown), ResultCode(5, 41));
    EXPECT_TRUE(setter.pairs.empty());
}

TEST_F(PropertiesReader, StopEndsTheReadBeforeTheNextLine)
{
    RecordingSetter setter;
    Reader reader;
    // stop is called from inside the setter, so the read ends after a=1 and still reports success.
    setter.onPair = [&reader] { reader.stop(); };
    EXPECT_EQ(reader.read(files.write("p", "a=1\nb=2\nc=3\\"), &setter, ETextEncoding::Unknown), Ok);
    EXPECT_EQ(setter.pairs, (Pairs {{"a", "1"}}));

    // The next read starts afresh.
    setter.onPair = nullptr;
    setter.pairs.clear();
    // c=3 ends in a backslash at the end of the file, which still yields a pair, so all three
    // pairs arrive.
    EXPECT_EQ(reader.read(files.path("p"), &setter, ETextEncoding::Unknown), Ok);
    EXPECT_EQ(setter.pairs.size(), 3u);
}
