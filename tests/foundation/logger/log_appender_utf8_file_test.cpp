/*
 * Exercises the file appender, which queues formatted lines and has a writer thread append them to
 * a UTF-8 file. Each test builds an appender on a path inside a temporary folder and feeds it
 * through put(). It then reads the file back with readFile or readLines once the writer has caught
 * up, either by waiting on a condition or by calling stop(), which these tests expect to write
 * everything queued. Together the tests pin down the queue limit, the size above which a file is
 * started anew, folder creation, dropped output for paths that cannot be opened, the single writer
 * thread, and per-thread ordering when many threads log through the shared sender.
 */
#include "foundation/logger/log_appender_utf8_file.h"

#include "foundation/logger/logger.h"
#include "platform/system.h"
#include "tests/support/temp_folder.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace kestrow;
using namespace kestrow::logger;
namespace fs = std::filesystem;

namespace {

// Waits for a condition, never for a fixed time: the writer is woken by each
// new line, so everything here settles in milliseconds. The limit only turns
// a hang into a failure.
bool waitUntil(const std::function<bool()> &condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the deadline, so a condition that already holds returns at
    // once without any sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string readFile(const fs::path &path)
{
    // Binary mode keeps the bytes exactly as written, so a test can compare line feeds and see
    // that nothing precedes the first line.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> readLines(const fs::path &path)
{
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    // getline strips each line feed, and a file that does not exist yet gives an empty vector,
    // which the waits treat as nothing written.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Threads of this process. A sanitizer may add a helper thread of its own at
// the first thread start, so one thread is started and joined beforehand.
size_t threadCount()
{
    // The static initialiser runs once per process, so only the first call pays for the extra
    // thread start and join.
    static const bool warmedUp = [] {
        std::thread([] {}).join();
        return true;
    }();
    (void)warmedUp;
    size_t count = 0;
    // Linux lists one entry per thread of the process under /proc/self/task, so counting the
    // entries counts the threads.
    for ([[maybe_unused]] const auto &entry : fs::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// A line without time, so the expected text is exact.
void put(LogAppenderUtf8File &appender, const std::string &text)
{
    // A time of 0 makes the formatter omit the timestamp, and the fixed ids 20 and 312 come out
    // zero-padded to five digits, which lineOf reproduces.
    appender.append(0, 20, 312, LogLevelError, "t", text.c_str(), 0);
}

std::string lineOf(const std::string &text)
{
    // Must match what the appender writes for put(): ERROR is the short name of LogLevelError and
    // both ids are padded to five digits.
    return "[ERROR] [00020] [00312] [t] " + text;
}

class LogFileTest : public ::testing::Test
{
protected:
    // temp is declared first because members initialise in declaration order, and folder and path
    // read it.
    quendal::test::TempFolder temp;
    fs::path folder = temp.folder();
    fs::path path = folder / "quendal.log";
};

} // namespace

TEST_F(LogFileTest, LinesQueuedBeforeStartAreWrittenWithTheNextLine)
{
    LogAppenderUtf8File appender(1, path.string());
    // The appender list deletes auto-delete appenders itself, which the sender tests below rely on
    // when they hand it one made with new.
    EXPECT_TRUE(appender.isAutoDelete());
    EXPECT_EQ(appender.getId(), 1u);
    // Before start() the line is only queued, and it must still come out first, ahead of the line
    // put after starting.
    put(appender, "before start");
    ASSERT_EQ(appender.start(), ResultCode());
    put(appender, "after start \xC3\xA9");
    // Waiting for two lines rather than one shows that the queued line was not lost when the
    // writer started.
    ASSERT_TRUE(waitUntil([&] { return readLines(path).size() == 2; }));
    // Plain UTF-8 lines ending in a line feed, no byte-order mark.
    EXPECT_EQ(readFile(path), lineOf("before start") + "\n" + lineOf("after start \xC3\xA9") + "\n");
}

TEST_F(LogFileTest, StopWritesEveryQueuedLineThenRefusesLines)
{
    LogAppenderUtf8File appender(1, path.string());
    ASSERT_EQ(appender.start(), ResultCode());
    // 2000 lines is well under the queue limit of 10000, so none may be dropped and stop() has to
    // flush every one.
    for (int i = 0; i < 2000; ++i)
        put(appender, std::to_string(i));
    appender.stop();
    std::vector<std::string> lines = readLines(path);
    ASSERT_EQ(lines.size(), 2000u);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(lines[i], lineOf(std::to_string(i)));

    // Put while stopped, this line is refused, which is why the count after the restart is 2000
    // plus only the restarted line.
    put(appender, "after stop");
    // A restart appends to the same file and takes new lines again.
    ASSERT_EQ(appender.start(), ResultCode());
    put(appender, "restarted");
    appender.stop();
    lines = readLines(path);
    ASSERT_EQ(lines.size(), 2001u);
    EXPECT_EQ(lines.back(), lineOf("restarted"));
}

TEST_F(LogFileTest, QueueHoldsAtMostTenThousandLines)
{
    LogAppenderUtf8File appender(1, path.string());
    // i runs from 0 through 10000, so 10001 lines are offered and only the last one, 10000, is
    // over the limit and refused.
    for (int i = 0; i <= 10000; ++i)
        put(appender, std::to_string(i));
    appender.stop(); // no writer ever ran: stop writes what was accepted
    std::vector<std::string> lines = readLines(path);
    ASSERT_EQ(lines.size(), 10000u);
    EXPECT_EQ(lines.front(), lineOf("0"));
    EXPECT_EQ(lines.back(), lineOf("9999"));

    // Drained, the queue accepts lines again.
    ASSERT_EQ(appender.start(), ResultCode());
    put(appender, "again");
    ASSERT_TRUE(waitUntil([&] { return readLines(path).size() == 10001; }));
    EXPECT_EQ(readLines(path).back(), lineOf("again"));
}

// Files made sparse with truncate: the size is what counts, not the content.
TEST_F(LogFileTest, ClosedFileAboveTwentyMillionBytesIsStartedAnew)
{
    struct Case
    {
        uintmax_t size;
        bool restarted;
    } cases[] = {{20000000, false}, {20000001, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        // Removed first so the second case does not start from the file the first case left
        // behind.
        fs::remove(path);
        {
            // The empty scope closes the stream at once, so the file is resized while no handle is
            // open on it.
            std::ofstream create(path, std::ios::binary);
        }
        fs::resize_file(path, c.size);
        {
            // The appender is destroyed at the end of this scope, and the checks rely on
            // destruction having written the queued line.
            LogAppenderUtf8File appender(1, path.string());
            ASSERT_EQ(appender.start(), ResultCode());
            put(appender, "next");
        }
        const std::string line = lineOf("next") + "\n";
        if (c.restarted) {
            EXPECT_EQ(readFile(path), line);
        } else {
            // Kept, the old bytes stay and the new line starts exactly at offset c.size, for
            // example 20000000.
            ASSERT_EQ(fs::file_size(path), c.size + line.size());
            std::ifstream in(path, std::ios::binary);
            in.seekg(static_cast<std::streamoff>(c.size));
            std::string tail(line.size(), '\0');
            in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
            EXPECT_EQ(tail, line);
        }
    }
}

TEST_F(LogFileTest, OpenFileAboveTwentyMillionBytesIsEmptiedBeforeTheNextBatch)
{
    struct Case
    {
        uintmax_t size;
        bool restarted;
    } cases[] = {{20000000, false}, {20000001, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        fs::remove(path);
        LogAppenderUtf8File appender(1, path.string());
        ASSERT_EQ(appender.start(), ResultCode());
        put(appender, "first");
        // Waiting for the first line ensures the writer has the file open before the test grows
        // it.
        ASSERT_TRUE(waitUntil([&] { return fs::exists(path) && fs::file_size(path) > 0; }));
        // Grown while open, the file is measured again before the next batch; above the limit it
        // is emptied so that only second remains.
        fs::resize_file(path, c.size);
        put(appender, "second");
        appender.stop();
        const std::string line = lineOf("second") + "\n";
        if (c.restarted) {
            EXPECT_EQ(readFile(path), line);
        } else {
            // resize_file keeps the first line's bytes within c.size, so the kept file is exactly
            // c.size plus the second line.
            EXPECT_EQ(fs::file_size(path), c.size + line.size());
        }
    }
}

TEST_F(LogFileTest, MissingFolderIsCreated)
{
    // Two folder levels that do not exist yet; the appender must create all of them before it can
    // open the file.
    const fs::path nested = folder / "Kestrow" / "Quendal" / "quendal.log";
    LogAppenderUtf8File appender(1, nested.string());
    ASSERT_EQ(appender.start(), ResultCode());
    put(appender, "x");
    appender.stop();
    EXPECT_EQ(readLines(nested), std::vector<std::string> {lineOf("x")});
}

TEST_F(LogFileTest, UnopenablePathDropsBatchesQuietly)
{
    // A folder cannot be opened as a file and an empty path names none, yet start() still succeeds
    // for both and their lines are dropped without an error.
    for (const std::string &bad : {folder.string(), std::string()}) {
        LogAppenderUtf8File appender(1, bad);
        ASSERT_EQ(appender.start(), ResultCode());
        put(appender, "lost");
        put(appender, "lost too");
        appender.stop();
    }
    // Neither bad path may have created anything in the folder or replaced it.
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(LogFileTest, SecondStartStartsNoSecondThread)
{
    // Counted before any appender exists, so a running writer shows up as exactly one extra
    // thread.
    const size_t before = threadCount();
    {
        LogAppenderUtf8File appender(1, path.string());
        ASSERT_EQ(appender.start(), ResultCode());
        EXPECT_EQ(threadCount(), before + 1);
        // A second start() returns success and adds no thread.
        EXPECT_EQ(appender.start(), ResultCode());
        EXPECT_EQ(threadCount(), before + 1);
    }
    // Destroying the appender ends its writer, but the thread may leave /proc/self/task a little
    // later, hence the wait.
    EXPECT_TRUE(waitUntil([&] { return threadCount() == before; }));
}

// The way the file-logging switch registers the appender: one whose
// registration fails is destroyed, which stops its writer.
TEST_F(LogFileTest, AppenderThatCannotBeRegisteredIsStopped)
{
    LogSender<char> *sender = LogSender<char>::instance();
    ASSERT_NE(sender, nullptr);
    const fs::path firstPath = folder / "first.log";
    // Made with new and auto-delete, this appender is owned by the list from here on and holds id
    // 1.
    ASSERT_EQ(sender->appenders.add(new LogAppenderUtf8File(1, firstPath.string())), ResultCode());
    // Counted here, after the first appender (never started) is registered, so only the second
    // appender's writer is measured.
    const size_t before = threadCount();
    {
        auto second = std::make_unique<LogAppenderUtf8File>(1, path.string());
        ASSERT_EQ(second->start(), ResultCode());
        EXPECT_EQ(threadCount(), before + 1);
        // Same id 1 as the registered appender, so add refuses it with the code the duplicate test
        // in logger_test expects; unique_ptr keeps ownership and destroys it at the end of the
        // scope.
        EXPECT_EQ(sender->appenders.add(second.get()), ResultCode(5, 7));
    }
    EXPECT_TRUE(waitUntil([&] { return threadCount() == before; }));
    // clear() deletes the first appender before the sender is released, and releaseInstance
    // returning 0 shows no reference is left.
    sender->appenders.clear();
    EXPECT_EQ(LogSender<char>::releaseInstance(), 0);
}

// Every line of every thread reaches the file exactly once, each thread's
// lines in the order it logged them.
TEST_F(LogFileTest, ManyThreadsLogThroughTheSender)
{
    constexpr int Threads = 8;
    constexpr int PerThread = 1000; // all fit in the queue even if the writer lags
    LogSender<char> *sender = LogSender<char>::instance();
    ASSERT_NE(sender, nullptr);
    auto *appender = new LogAppenderUtf8File(1, path.string());
    ASSERT_EQ(appender->start(), ResultCode());
    ASSERT_EQ(sender->appenders.add(appender), ResultCode());
    // LogLevelTrace is the highest level, so the workers' info lines pass isEnabled.
    sender->setMaxLevel(LogLevelTrace);

    std::atomic<bool> go {false};
    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        workers.emplace_back([&, t] {
            // Workers spin until go is set, so they start logging at about the same moment and
            // their lines interleave in the queue.
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < PerThread; ++i) {
                // The sender is looked up again for every line, and isEnabled is checked first, so
                // no record is built when logging is off.
                LogSender<char> *s = LogSender<char>::instance();
                if (s != nullptr && s->isEnabled(LogLevelInformation))
                    logInfo(s, "worker") << "thread " << t << " line " << i;
            }
        });
    }
    go.store(true);
    for (std::thread &worker : workers)
        worker.join();
    // Switching the file off stops the appender, which writes what is queued.
    sender->setMaxLevel(0);
    sender->appenders.clear();
    EXPECT_EQ(LogSender<char>::releaseInstance(), 0);

    // The timestamp is present because the sender stamps each record with the current time; ids
    // have at least five digits since shorter ones are zero-padded. Group 8 is the process id,
    // group 10 the thread number and group 11 the line number.
    const std::regex form(
        R"(\[(\d{4})\.(\d{2})\.(\d{2}) (\d{2}):(\d{2}):(\d{2}):(\d{3})\] \[INFRM\] \[(\d{5,})\] )"
        R"(\[(\d{5,})\] \[worker\] thread (\d+) line (\d+))");
    const std::string processId = std::to_string(quendal::platform::getCurrentProcessId());
    std::vector<int> next(Threads, 0);
    const std::vector<std::string> lines = readLines(path);
    ASSERT_EQ(lines.size(), static_cast<size_t>(Threads * PerThread));
    for (const std::string &line : lines) {
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(line, parts, form)) << line;
        // Compared as numbers because the file pads the id with leading zeros.
        EXPECT_EQ(std::stoull(parts[8].str()), std::stoull(processId));
        const int t = std::stoi(parts[10].str());
        ASSERT_GE(t, 0);
        ASSERT_LT(t, Threads);
        // next[t] is the line number expected next from thread t, so any loss, duplicate or
        // reordering within one thread fails here.
        ASSERT_EQ(std::stoi(parts[11].str()), next[t]) << line;
        ++next[t];
    }
    // With the total count checked above, each thread reaching PerThread means no thread's lines
    // were lost to another.
    for (int t = 0; t < Threads; ++t)
        EXPECT_EQ(next[t], PerThread);
}
