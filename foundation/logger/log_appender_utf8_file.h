#pragma once
// The log appender that writes lines to a UTF-8 text file. Logging threads
// only queue a line; the appender's own writer thread formats the queued
// lines and appends them to the file in batches, so a slow disk never holds
// up the code that logs.

#include "foundation/logger/logger.h"
#include "foundation/sync/lockable.h"
#include "foundation/sync/signal.h"
#include "foundation/thread/thread.h"
#include "foundation/util/result.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kestrow::logger {

class LogAppenderUtf8File : public LogAppender<char>, public thread::IRunnable
{
public:
    // Lines beyond this many waiting are dropped.
    static constexpr size_t QueueLimit = 10000;
    // Without new lines the writer still wakes this often.
    static constexpr uint32_t WakePeriodMs = 10000;
    static constexpr int32_t WriterThreadId = 100;
    // Twenty million bytes, not 20 MiB: a bigger file is started anew.
    static constexpr int64_t MaxFileSize = 20000000;

    // Opens no file and starts no thread; lines appended now are queued.
    LogAppenderUtf8File(uint64_t id, const std::string &path);
    // stop().
    ~LogAppenderUtf8File() override;

    // Starts the writer; {0,0} without a change when it already runs.
    ResultCode start();
    // Refuses further lines, writes every line already queued, ends the
    // writer and closes the file.
    void stop();

    // Any thread. Never blocks on the file and never throws.
    void append(int64_t time, uint32_t processId, uint32_t threadId, int level, const char *tag,
        const char *text, int extra) override;
    bool isAutoDelete() override { return true; }

    // The writer thread's job; always {0,0}.
    ResultCode run(int32_t threadId, int64_t data) override;

private:
    using Line = internal::LogLine<char>;

    bool isStopped();
    // Writes batches until the queue is empty.
    void writeQueued();
    void writeLines(const std::vector<Line> &batch);
    bool isFileTooBig();

    sync::Locker stopLock;
    bool stopped = false;
    sync::Signal wakeSignal;
    thread::Thread writer;
    sync::internal::SafeData<sync::Locker, std::vector<Line>> queue;
    std::FILE *file = nullptr;
    sync::Locker fileLock;
    const std::string path;
    const int64_t maxFileSize = MaxFileSize;
    std::string lineBuffer;
};

} // namespace kestrow::logger
