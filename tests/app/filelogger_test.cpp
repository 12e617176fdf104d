// The file logging switch: the one file appender (id 1) in the product's
// data folder, reused while registered, re-created after being switched off.

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/filelogger.h"
#include "app_test_support.h"
#include "foundation/logger/logger.h"

using namespace kestrow::logger;

namespace {

// This is the log path every test passes to the switch, under the data folder given by the test
// support.
QString logPath()
{
    return quendal_test::dataHome() + QStringLiteral("/Kestrow/Quendal/quendal.log");
}

// Counts the occurrences of text in the log file, or returns -1 when the file cannot be opened. A
// missing file can then be told from a file without the text.
int countLines(const QString &text)
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return QString::fromUtf8(file.readAll()).count(text);
}

class FileLogger : public ::testing::Test
{
protected:
    // Each test starts with no old log file, so the counts see only its own records. The trace
    // level is on so that the start record is written.
    void SetUp() override
    {
        QFile::remove(logPath());
        sender()->setMaxLevel(LogLevelTrace);
    }
    // The sender is one shared instance. Clearing its appenders and turning it off keeps one
    // test's appender from writing during the next test.
    void TearDown() override
    {
        sender()->appenders.clear();
        sender()->setMaxLevel(LogLevelOff);
    }
    static LogSender<char> *sender() { return LogSender<char>::instance(); }
};

} // namespace

TEST_F(FileLogger, SwitchingOnCreatesTheFolderAndWritesTheStartRecord)
{
    thisapp::setFileLoggerEnabled(true, logPath());
    // find() tells whether an appender with this id is registered.
    EXPECT_TRUE(sender()->appenders.find(thisapp::FileLoggerAppenderId));
    // Switching off stops the writer, which writes what is queued first.
    thisapp::setFileLoggerEnabled(false, logPath());
    EXPECT_FALSE(sender()->appenders.find(thisapp::FileLoggerAppenderId));

    QFile file(logPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("[TRACE]")));
    EXPECT_TRUE(text.contains(QStringLiteral("[mainwindow] File logger was started.")));
}

TEST_F(FileLogger, SwitchingOnAgainReusesTheRegisteredAppender)
{
    thisapp::setFileLoggerEnabled(true, logPath());
    thisapp::setFileLoggerEnabled(true, logPath());
    // The appender is disabled but stays registered. Switching on again must find it and enable it
    // again rather than add a second one, so only one start record is written over the three
    // calls.
    sender()->appenders.enable(thisapp::FileLoggerAppenderId, false);
    thisapp::setFileLoggerEnabled(true, logPath());
    bool enabled = false;
    EXPECT_TRUE(sender()->appenders.find(thisapp::FileLoggerAppenderId, &enabled));
    EXPECT_TRUE(enabled);
    thisapp::setFileLoggerEnabled(false, logPath());
    EXPECT_EQ(countLines(QStringLiteral("File logger was started.")), 1);
}

TEST_F(FileLogger, OffThenOnStartsANewAppenderThatAppends)
{
    // Switching off unregisters the appender. Switching on again creates a new one, which appends
    // its own start record to the same file, giving two records in all.
    thisapp::setFileLoggerEnabled(true, logPath());
    thisapp::setFileLoggerEnabled(false, logPath());
    thisapp::setFileLoggerEnabled(true, logPath());
    thisapp::setFileLoggerEnabled(false, logPath());
    EXPECT_EQ(countLines(QStringLiteral("File logger was started.")), 2);
}

TEST_F(FileLogger, WithTraceOffTheFileHasNoStartRecord)
{
    // Debug is below trace, so the start record is filtered out.
    sender()->setMaxLevel(LogLevelDebug);
    thisapp::setFileLoggerEnabled(true, logPath());
    thisapp::setFileLoggerEnabled(false, logPath());
    // EXPECT_LE accepts both -1, where no file was written, and 0, where a file exists without the
    // record.
    EXPECT_LE(countLines(QStringLiteral("File logger was started.")), 0);
}
