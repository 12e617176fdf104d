/*
 * Tests the logging core: the level table, formatLogLine, the sender's level filter, the records
 * made by logError, logInfo and the other factories, and the sender's appender list and reference
 * counting. Fixture tests take the per-process sender in SetUp and register a LogRecorder with id
 * 50 that keeps what it receives. TearDown turns logging off, clears the list and releases the
 * sender, expecting no reference to remain, so the next test gets a fresh sender. A record is sent
 * when it goes out of scope or on flush(), and its level is checked again at that moment.
 */
#include "foundation/logger/logger.h"

#include "platform/system.h"
#include "tests/support/log_recorder.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

using namespace kestrow;
using namespace kestrow::logger;
using Line = kestrow::logger::internal::LogLine<char>;

namespace {

using Recorder = quendal::test::LogRecorder;

// Each test gets its own sender and leaves none behind.
class LoggerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sender = LogSender<char>::instance();
        ASSERT_NE(sender, nullptr);
        // The recorder lives in the fixture, so it is registered by address and the list only
        // borrows it.
        ASSERT_EQ(sender->appenders.add(&recorder), ResultCode());
    }
    void TearDown() override
    {
        // Level 0 disables every level, as IsEnabledFollowsMaxLevel shows, so nothing is sent
        // while the list is cleared.
        sender->setMaxLevel(0);
        sender->appenders.clear();
        // 0 means the last reference is gone, so the sender is destroyed and instance() in the
        // next test creates a new one.
        EXPECT_EQ(LogSender<char>::releaseInstance(), 0);
    }

    LogSender<char> *sender = nullptr;
    // Id 50 keeps the fixture's recorder apart from the ids tests register themselves (1, 3, 9,
    // 60, 61); AddRefusesNullAndDuplicates reuses 50 deliberately.
    Recorder recorder {50};
};

std::string localTimeText(const quendal::platform::LocalTime &t)
{
    char buffer[64];
    // Same fields and widths as the timestamp the formatter writes, so the two can be compared as
    // plain strings.
    std::snprintf(buffer, sizeof(buffer), "%04i.%02i.%02i %02i:%02i:%02i:%03i", t.year, t.month, t.day,
        t.hour, t.minute, t.second, t.millisecond);
    return buffer;
}

} // namespace

TEST(LogLevelTable, RowsInOrderWithFiveLetterTags)
{
    const LogLevelName expected[] = {
        {0, "OFFFF", "OFF"},
        {1, "FATAL", "FATAL"},
        {2, "ERROR", "ERROR"},
        {3, "WARNG", "WARNING"},
        {4, "INFRM", "INFORMATION"},
        {5, "DEBUG", "DEBUG"},
        {6, "TRACE", "TRACE"},
    };
    // Seven rows, levels 0 through 6, and each row's level equals its index.
    ASSERT_EQ(std::size(LogLevelTable), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(LogLevelTable[i].level, expected[i].level);
        EXPECT_STREQ(LogLevelTable[i].shortName, expected[i].shortName);
        EXPECT_STREQ(LogLevelTable[i].longName, expected[i].longName);
        // Every short name is exactly five letters, so the level column has a fixed width; OFF is
        // spelled OFFFF to fit.
        EXPECT_EQ(std::strlen(LogLevelTable[i].shortName), 5u);
        EXPECT_TRUE(isValidLogLevel(expected[i].level));
    }
    // 7 and -1 fall outside the table, and the short name of an unknown level is an empty string,
    // which formatLogLine prints as [].
    EXPECT_FALSE(isValidLogLevel(7));
    EXPECT_FALSE(isValidLogLevel(-1));
    EXPECT_STREQ(getLogLevelShortName(7), "");
}

// FILETIME values (100-ns ticks since 1601-01-01) worked out with Python's
// datetime, apart from 116444736000000000, Microsoft's documented offset of
// the Unix epoch.
TEST(FormatLogLine, LineForms)
{
    struct Case
    {
        int64_t time;
        uint32_t processId, threadId;
        int level;
        const char *tag;
        const char *text;
        const char *expected;
    } cases[] = {
        {131964410070150000, 4712, 5896, 5, "mainwindow", "Start ...",
            "[2019.03.07 14:03:27:015] [DEBUG] [04712] [05896] [mainwindow] Start ..."},
        {0, 4712, 5896, 5, "mainwindow", "Start ...", "[DEBUG] [04712] [05896] [mainwindow] Start ..."},
        {0, 20, 312, 2, "", "text", "[ERROR] [00020] [00312] [] text"},
        {0, 123456, 4294967295u, 6, "t", "x", "[TRACE] [123456] [4294967295] [t] x"},
        {0, 1, 2, 4, nullptr, nullptr, "[INFRM] [00001] [00002] [] "},
        {0, 1, 2, 9, "t", "", "[] [00001] [00002] [t] "}, // no such level
        {-5, 1, 2, 3, "t", "x", "[WARNG] [00001] [00002] [t] x"}, // not above 0: no time
        {1, 1, 2, 1, "t", "x", "[1601.01.01 00:00:00:000] [FATAL] [00001] [00002] [t] x"},
        {116444736000000000, 1, 2, 1, "t", "x", "[1970.01.01 00:00:00:000] [FATAL] [00001] [00002] [t] x"},
        {132274943999990000, 1, 2, 1, "t", "x", "[2020.02.29 23:59:59:999] [FATAL] [00001] [00002] [t] x"},
        {125910720000010000, 1, 2, 1, "t", "x", "[1999.12.31 00:00:00:001] [FATAL] [00001] [00002] [t] x"},
    };
    // out starts non-empty to show formatLogLine replaces the whole string rather than appending
    // to it; the final argument 77 appears in no expected line.
    std::string out = "stale";
    for (const Case &c : cases) {
        formatLogLine(out, c.time, c.processId, c.threadId, c.level, c.tag, c.text, 77);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(FormatLogLine, CurrentLocalTimeSurvivesTheFileTimeForm)
{
    const std::string before = localTimeText(quendal::platform::getLocalTime());
    std::string out;
    formatLogLine(out, getLocalFileTime(), 1, 2, 1, "t", "x", 0);
    const std::string after = localTimeText(quendal::platform::getLocalTime());
    // The stamp starts at index 1, after the opening bracket, and has the same length as the
    // reference text, for example 23 characters for 2019.03.07 14:03:27:015.
    ASSERT_GT(out.size(), before.size() + 2);
    const std::string stamp = out.substr(1, before.size());
    // Zero-padded fields compare in time order as texts.
    EXPECT_LE(before, stamp);
    EXPECT_LE(stamp, after);
}

TEST_F(LoggerTest, IsEnabledFollowsMaxLevel)
{
    // Levels 1 through the maximum are enabled and level 0 never is; a maximum of 0 or below
    // disables all, and a maximum of 7, past the table, still enables 7.
    struct Case
    {
        int maxLevel;
        std::vector<int> enabled;
    } cases[] = {
        {0, {}},
        {4, {1, 2, 3, 4}},
        {6, {1, 2, 3, 4, 5, 6}},
        {7, {1, 2, 3, 4, 5, 6, 7}},
        {-1, {}},
    };
    for (const Case &c : cases) {
        sender->setMaxLevel(c.maxLevel);
        EXPECT_EQ(sender->getMaxLevel(), c.maxLevel);
        // Probing up to 8 covers one level past the highest maximum tried.
        for (int level = 0; level <= 8; ++level) {
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), level) != c.enabled.end();
            EXPECT_EQ(sender->isEnabled(level), expected) << "max " << c.maxLevel << " level " << level;
        }
    }
}

TEST_F(LoggerTest, FactoriesMakeTheirLevelAndOnlyEnabledOnesAreSent)
{
    // Maximum 4 lets error (2) and info (4) through and drops debug (5) and trace (6), so exactly
    // two lines arrive.
    sender->setMaxLevel(4);
    logError(sender, "e") << "error";
    logInfo(sender, "i") << "info";
    logDebug(sender, "d") << "debug";
    logTrace(sender, "t") << "trace";
    const std::vector<Line> lines = recorder.taken();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, 2);
    EXPECT_EQ(lines[0].tag, "e");
    EXPECT_EQ(lines[0].text, "error");
    EXPECT_EQ(lines[1].level, 4);
    EXPECT_EQ(lines[1].tag, "i");
    EXPECT_EQ(lines[0].processId, static_cast<uint32_t>(quendal::platform::getCurrentProcessId()));
    EXPECT_EQ(lines[0].threadId, static_cast<uint32_t>(quendal::platform::getCurrentThreadId()));
    // A positive time shows the record was stamped with the current time, unlike put() in the
    // appender tests, which passes 0.
    EXPECT_GT(lines[0].time, 0);
    EXPECT_EQ(lines[0].extra, 0);

    sender->setMaxLevel(0);
    logError(sender, "e") << "off";
    EXPECT_EQ(recorder.taken().size(), 2u);
}

TEST_F(LoggerTest, LevelIsTestedAgainWhenTheRecordIsSent)
{
    sender->setMaxLevel(6);
    {
        auto rec = logDebug(sender, "t");
        rec << "made at 6";
        // Lowered before the record leaves scope, so the check made when it is sent rejects level
        // 5 and nothing reaches the recorder.
        sender->setMaxLevel(4);
    }
    EXPECT_TRUE(recorder.taken().empty());
}

TEST_F(LoggerTest, InsertionsFormValuesAsTheStreamDoes)
{
    sender->setMaxLevel(6);
    const char *nullText = nullptr;
    const wchar_t *nullWide = nullptr;
    {
        auto rec = logError(sender, "t");
        rec << Result(ResultCode(5, 630)) << " " << ResultCode(5, 630) << " "
            << Result3 {ResultCode(1, 2), ResultCode(3, 4), ResultCode()} << " ";
        // hex() changes how later numbers are formed, including the code part of a ResultCode: 630
        // becomes 276 and 255 becomes ff.
        rec.hex();
        rec << ResultCode(5, 630) << " " << 255 << " ";
        rec.dec();
        // true and false print as 1 and 0 with no space between them, giving 10 in the expected
        // text.
        rec << 255 << " " << true << false << " " << -7LL << " " << 8ULL << " " << static_cast<short>(-3)
            << " " << static_cast<unsigned short>(65535) << " " << 4000000000u << " " << -9L << " " << 10UL;
        // Null narrow and wide texts add nothing; the leading space comes from the std::string
        // itself.
        rec << nullText << nullWide << std::string(" s") << " " << 1.5 << " " << 2.25f << " ";
        // fixed() gives six decimals, so 0.5 becomes 0.500000; endl() puts a line feed inside the
        // text, and scientific() then forms 1.0 as 1.000000e+00.
        rec.fixed();
        rec << 0.5;
        rec.endl();
        rec.scientific();
        rec << 1.0L;
    }
    const std::vector<std::string> texts = recorder.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0],
        "5/630,0/0 5/630 1/2,3/4,0/0 5/276 ff 255 10 -7 8 -3 65535 4000000000 -9 10 s 1.5 2.25 "
        "0.500000\n1.000000e+00");
}

TEST_F(LoggerTest, WideTextBecomesUtf8AndInvalidCharactersBecomeReplacementCharacters)
{
    sender->setMaxLevel(6);
    std::wstring invalid = L"a";
    invalid += static_cast<wchar_t>(0xD800); // a lone surrogate
    invalid += L"b";
    invalid += static_cast<wchar_t>(0x110000); // beyond Unicode
    {
        auto rec = logError(sender, "t");
        rec << L"\u00e9\u20ac\U0001F600" << std::wstring(L"|") << invalid;
    }
    const std::vector<std::string> texts = recorder.texts();
    ASSERT_EQ(texts.size(), 1u);
    // Each invalid character becomes the same three-byte sequence, and the valid characters around
    // it are kept as they are.
    EXPECT_EQ(texts[0],
        "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80|a\xEF\xBF\xBD"
        "b\xEF\xBF\xBD");
}

TEST_F(LoggerTest, NumbersWaitForTheLevelWhileTextsDoNot)
{
    // At 4 the debug record is below the limit when the numbers, the ResultCode and endl() are
    // inserted, so they are dropped while the text is kept; raising the level to 5 before the
    // scope ends lets the record be sent.
    sender->setMaxLevel(4);
    {
        auto rec = logDebug(sender, "t");
        rec << "text " << 42 << ResultCode(1, 1);
        rec.endl();
        sender->setMaxLevel(5);
    }
    const std::vector<std::string> texts = recorder.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "text ");
}

TEST_F(LoggerTest, ManipulatorIsCalledWithTheRecord)
{
    sender->setMaxLevel(6);
    {
        auto rec = logError(sender, "t");
        // A manipulator is called with the record and returns it, so its own insertions join the
        // line.
        rec << [](internal::ILogRecBase &r) -> internal::ILogRecBase & { return r << "from manipulator"; };
    }
    EXPECT_EQ(recorder.texts(), std::vector<std::string> {"from manipulator"});
}

TEST_F(LoggerTest, RecordIsSentOnceAndAnEmptyRecordStillSendsALine)
{
    sender->setMaxLevel(6);
    {
        auto rec = logError(sender, "t");
        rec << "first";
        // flush() sends what was collected; the destructor then sends nothing further, because
        // nothing was added after the flush.
        rec.flush();
    }
    {
        auto rec = logError(sender, "t");
        rec << "a";
        rec.flush();
        // Text added after a flush starts a new line, which is sent when the record is destroyed.
        rec << "b";
    }
    // A record that got no text and was never flushed still sends one empty line.
    logTrace(sender, "empty");
    EXPECT_EQ(recorder.texts(), (std::vector<std::string> {"first", "a", "b", ""}));
}

TEST(LogRec, WithoutSenderNothingHappens)
{
    // With a null sender every insertion, manipulator and flush does nothing; the test only
    // requires that none of them fails.
    auto rec = logError(nullptr, "t");
    rec << "text" << 5 << ResultCode(5, 6);
    rec.hex();
    rec.flush();
}

TEST_F(LoggerTest, AppendersAreCalledInIdOrderWhileEnabled)
{
    std::vector<uint64_t> journal;
    // Each recorder writes its id to journal when it receives a line; added out of id order to
    // show the list calls them sorted by id.
    Recorder nine(9, false, &journal);
    Recorder three(3, false, &journal);
    ASSERT_EQ(sender->appenders.add(&nine), ResultCode());
    ASSERT_EQ(sender->appenders.add(&three), ResultCode());
    sender->appenders.clear(); // the fixture's recorder would join the journal otherwise
    ASSERT_EQ(sender->appenders.add(&nine), ResultCode());
    ASSERT_EQ(sender->appenders.add(&three), ResultCode());
    sender->setMaxLevel(6);

    logInfo(sender, "t") << "one";
    EXPECT_EQ(journal, (std::vector<uint64_t> {3, 9}));

    bool enabled = true;
    // enable returns true for a registered id; a disabled appender stays in the list, as find
    // shows, but receives no lines.
    EXPECT_TRUE(sender->appenders.enable(3, false));
    EXPECT_TRUE(sender->appenders.find(3, &enabled));
    EXPECT_FALSE(enabled);
    logInfo(sender, "t") << "two";
    EXPECT_EQ(journal, (std::vector<uint64_t> {3, 9, 9}));

    EXPECT_TRUE(sender->appenders.enable(3, true));
    EXPECT_TRUE(sender->appenders.find(3, &enabled));
    EXPECT_TRUE(enabled);
    // Id 4 was never added, so both enable and find return false for it.
    EXPECT_FALSE(sender->appenders.enable(4, true));
    EXPECT_FALSE(sender->appenders.find(4, &enabled));
    EXPECT_TRUE(sender->appenders.find(9));

    sender->appenders.clear();
    logInfo(sender, "t") << "three"; // accepted, goes nowhere
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_FALSE(sender->appenders.find(9));
}

TEST_F(LoggerTest, AddRefusesNullAndDuplicatesAndKeepsTheFirst)
{
    Recorder sameId(50);
    // Null and a duplicate give different codes; a duplicate is detected by id, so sameId is
    // refused just like the recorder itself.
    EXPECT_EQ(sender->appenders.add(nullptr), ResultCode(5, 6));
    EXPECT_EQ(sender->appenders.add(&recorder), ResultCode(5, 7));
    EXPECT_EQ(sender->appenders.add(&sameId), ResultCode(5, 7));
    sender->setMaxLevel(6);
    logInfo(sender, "t") << "x";
    // Only the first registration is kept, so one line reaches recorder and none reaches sameId.
    EXPECT_EQ(recorder.texts().size(), 1u);
    EXPECT_TRUE(sameId.texts().empty());
}

TEST_F(LoggerTest, ListDeletesOnlyAutoDeleteAppenders)
{
    bool autoDeleted = false;
    bool keptDeleted = false;
    // The last constructor argument is a flag the recorder sets when it is destroyed, letting the
    // test see which appenders clear() deleted.
    auto *owned = new Recorder(60, true, nullptr, &autoDeleted);
    // kept lives on the stack, so the list must not delete it, and clear() leaves it alone because
    // it is not auto-delete.
    Recorder kept(61, false, nullptr, &keptDeleted);
    ASSERT_EQ(sender->appenders.add(owned), ResultCode());
    ASSERT_EQ(sender->appenders.add(&kept), ResultCode());
    sender->appenders.clear();
    EXPECT_TRUE(autoDeleted);
    EXPECT_FALSE(keptDeleted);
}

TEST(LogSender, RecordsKeepTheSenderAliveAndReleaseTakesOneReferenceOnly)
{
    LogSender<char> *sender = LogSender<char>::instance();
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(LogSender<char>::instance(), sender);
    // A new sender starts at level 0, so the trace record below is never sent to the appender.
    EXPECT_EQ(sender->getMaxLevel(), 0);
    bool appenderDeleted = false;
    ASSERT_EQ(sender->appenders.add(new Recorder(1, true, nullptr, &appenderDeleted)), ResultCode());
    {
        auto rec = logTrace(sender, "t");
        EXPECT_EQ(LogSender<char>::releaseInstance(), 1); // the record's reference is left
        // A second release at shutdown must not spend the record's reference.
        EXPECT_EQ(LogSender<char>::releaseInstance(), 1);
        EXPECT_FALSE(appenderDeleted);
    }
    // The last reference went with the record: the sender and its appenders are gone.
    EXPECT_TRUE(appenderDeleted);
    // With no sender left, releaseInstance has nothing to release and returns 0.
    EXPECT_EQ(LogSender<char>::releaseInstance(), 0);

    // instance() now builds a new sender with level 0 and an empty list.
    LogSender<char> *fresh = LogSender<char>::instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getMaxLevel(), 0);
    EXPECT_FALSE(fresh->appenders.find(1));
    // addRef and release return the new count; the reference taken by instance() makes them 2 and
    // then 1.
    EXPECT_EQ(fresh->addRef(), 2);
    EXPECT_EQ(fresh->release(), 1);
    EXPECT_EQ(LogSender<char>::releaseInstance(), 0);
}
