// Hostile input: random and truncated translation files and lists must be
// read to the end without a crash or a hang, and never invent entries.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "foundation/i18n/translationloaders.h"
#include "foundation/i18n/trresreader.h"
#include "tests/foundation/i18n/i18n_test_support.h"

namespace {

using kestrow::EResultCode;
using kestrow::ResultCode;
using namespace kestrow::i18n::internal;
using quendal::test::TempFolder;
using quendal::test::writeFile;
using quendal_test::bytesStream;
using quendal_test::dataPath;
using quendal_test::RecordingReadCallback;

// A fixed seed makes every run draw the same texts, so the case number in a failure trace names a
// text that can be drawn again.
constexpr std::uint32_t Seed = 20240611;
constexpr int RandomCases = 3000;

// Reads the fixture in binary mode so carriage returns and multibyte text arrive as stored; a file
// that does not open gives an empty string, which the callers reject with ASSERT_FALSE.
std::string readFixture(const std::string &relative)
{
    std::ifstream in(dataPath(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Restarts the search one character after each hit, so overlapping hits count: "aaa" holds "aa"
// twice.
std::size_t countOf(const std::string &text, const std::string &word)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

// Pieces that the format gives meaning to, so that random text reaches the
// parser's corners and not only its skip loop.
std::string randomText(std::mt19937 &random, const char *const *pieces, std::size_t pieceCount)
{
    // A length of zero can be drawn, so the empty text is among the cases; at most 60 pieces are
    // joined.
    std::uniform_int_distribution<int> length(0, 60);
    std::uniform_int_distribution<int> kind(0, 3);
    // pieceCount must be at least 1, since the top of the range is pieceCount - 1.
    std::uniform_int_distribution<std::size_t> piece(0, pieceCount - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text;
    for (int i = length(random); i > 0; --i) {
        // One draw in four adds a raw byte from 0 to 255; the other three add a whole piece.
        if (kind(random) == 0)
            text.push_back(static_cast<char>(byte(random)));
        else
            text += pieces[piece(random)];
    }
    return text;
}

// Each text must read to the end with an ok result, and the reader may report no more entries than
// the text has "@begin" keywords.
void expectReadable(const std::string &text)
{
    auto stream = bytesStream(text);
    RecordingReadCallback callback;
    kestrow::trres::TrResReader reader;
    // ASSERT_TRUE here leaves only this helper, so the callers check HasFailure themselves.
    ASSERT_TRUE(reader.read(stream.get(), &callback).isOk());
    reader.stop();
    EXPECT_TRUE(stream->isAtEnd());
    // Every block starts with its own begin keyword.
    EXPECT_LE(callback.entries.size(), countOf(text, "@begin"));
}

TEST(I18nFuzz, TranslationReaderSurvivesRandomText)
{
    static const char *const Pieces[] = {
        "@begin",
        "@end",
        "@context",
        "@src",
        "@tr",
        "@include",
        "@",
        "\\",
        "\"",
        "#",
        " ",
        "\n",
        "\r",
        "\t",
        "CMainWindow",
        "Stop",
        "Стоп",
        "\\n",
        "@b",
        "@en",
    };
    std::mt19937 random(Seed);
    for (int i = 0; i < RandomCases; ++i) {
        const std::string text = randomText(random, Pieces, std::size(Pieces));
        SCOPED_TRACE(::testing::Message() << "case " << i);
        expectReadable(text);
        // Stops at the first failing case rather than reporting the same fault thousands of times.
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(I18nFuzz, TranslationReaderSurvivesEveryTruncation)
{
    const std::string file = readFixture("languages/quendal_ru.tr");
    ASSERT_FALSE(file.empty());
    // Every prefix from empty to whole is tried, so the cut falls inside each keyword, escape and
    // multibyte character of the fixture.
    for (std::size_t length = 0; length <= file.size(); ++length) {
        SCOPED_TRACE(::testing::Message() << "length " << length);
        expectReadable(file.substr(0, length));
        if (::testing::Test::HasFailure())
            return;
    }
}

// Every call rewrites the same file in the shared folder; a broken document may fail only with one
// of the two XML codes, and the list may hold no more entries than the text has "<locale"
// openings.
void expectListLoads(const std::string &folder, const std::string &text)
{
    const std::string path = writeFile(folder, "fuzz.langs.xml", text);
    TranslationListLoaderXml<char> loader;
    const ResultCode result = loader.load("", path);
    EXPECT_TRUE(result.isOk() || result == ResultCode(EResultCode::XmlParseFailed)
        || result == ResultCode(EResultCode::XmlException))
        << result.category << "/" << result.code;
    std::vector<Translation<char>> list;
    loader.getList(list);
    EXPECT_LE(list.size(), countOf(text, "<locale"));
}

TEST(I18nFuzz, ListLoaderSurvivesTruncationsAndMutations)
{
    const std::string file = readFixture("languages/quendal.langs.xml");
    ASSERT_FALSE(file.empty());
    const TempFolder temp;
    const std::string &folder = temp.folder();
    // Steps by three, so about a third of the cut points are tried.
    for (std::size_t length = 0; length <= file.size(); length += 3) {
        SCOPED_TRACE(::testing::Message() << "length " << length);
        expectListLoads(folder, file.substr(0, length));
        if (::testing::Test::HasFailure())
            return;
    }

    std::mt19937 random(Seed);
    // Relies on the ASSERT_FALSE above: for an empty fixture file.size() - 1 would wrap to the
    // largest size_t.
    std::uniform_int_distribution<std::size_t> position(0, file.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> edits(1, 8);
    for (int i = 0; i < 1000; ++i) {
        // Each mutation starts from a fresh copy and overwrites 1 to 8 positions, which may
        // repeat.
        std::string text = file;
        for (int e = edits(random); e > 0; --e)
            text[position(random)] = static_cast<char>(byte(random));
        SCOPED_TRACE(::testing::Message() << "mutation " << i);
        expectListLoads(folder, text);
        if (::testing::Test::HasFailure())
            return;
    }
}

} // namespace
