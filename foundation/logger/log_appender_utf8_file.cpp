#include "foundation/logger/log_appender_utf8_file.h"

#include "foundation/util/paths.h"
#include "platform/system.h"

#include <filesystem>
#include <mutex>

namespace kestrow::logger {

LogAppenderUtf8File::LogAppenderUtf8File(uint64_t id, const std::string &path)
    : LogAppender<char>(id)
    , path(path)
{
    {
        std::lock_guard<sync::Locker> guard(stopLock);
        stopped = false;
    }
    wakeSignal.reset();
    writer.setId(WriterThreadId);
    writer.setRunnable(this);
}

LogAppenderUtf8File::~LogAppenderUtf8File()
{
    stop();
}

ResultCode LogAppenderUtf8File::start()
{
    if (writer.isRunning())
        return {};
    {
        std::lock_guard<sync::Locker> guard(stopLock);
        stopped = false;
    }
    wakeSignal.reset();
    return writer.start();
}

void LogAppenderUtf8File::stop()
{
    {
        std::lock_guard<sync::Locker> guard(stopLock);
        stopped = true;
    }
    wakeSignal.set();
    writer.wait();
    // Lines queued while no writer ran (never started, or its start failed)
    // are accepted lines too.
    writeQueued();
    std::lock_guard<sync::Locker> guard(fileLock);
    if (file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
}

bool LogAppenderUtf8File::isStopped()
{
    std::lock_guard<sync::Locker> guard(stopLock);
    return stopped;
}

void LogAppenderUtf8File::append(int64_t time, uint32_t processId, uint32_t threadId, int level,
    const char *tag, const char *text, int extra)
{
    try {
        if (isStopped())
            return;
        {
            std::lock_guard<decltype(queue)> guard(queue);
            if (queue.value.size() >= QueueLimit)
                return;
        }
        Line line;
        line.time = time;
        line.processId = processId;
        line.threadId = threadId;
        line.level = level;
        line.tag = tag != nullptr ? tag : "";
        line.text = text != nullptr ? text : "";
        line.extra = extra;
        {
            std::lock_guard<decltype(queue)> guard(queue);
            // Tested again in the same hold as the push: the limit is then
            // exact, and a line is either refused or queued before stop()
            // drains the queue for the last time.
            if (queue.value.size() >= QueueLimit || isStopped())
                return;
            queue.value.push_back(std::move(line));
        }
        wakeSignal.set();
    } catch (...) {
        // Out of memory: the line is lost, the caller is not.
    }
}

ResultCode LogAppenderUtf8File::run(int32_t /*threadId*/, int64_t /*data*/)
{
    for (;;) {
        bool stopping = isStopped();
        if (!stopping) {
            wakeSignal.waitFor(WakePeriodMs);
            // Reset before taking the lines: a line queued after this point
            // sets the signal again, so none waits a whole period.
            wakeSignal.reset();
            stopping = isStopped();
        }
        // Even when stopping: lines already queued are written before the writer ends.
        writeQueued();
        if (stopping)
            break;
    }
    return {};
}

void LogAppenderUtf8File::writeQueued()
{
    for (;;) {
        std::vector<Line> batch;
        {
            std::lock_guard<decltype(queue)> guard(queue);
            batch.swap(queue.value);
        }
        if (batch.empty())
            return;
        try {
            writeLines(batch);
        } catch (...) {
            // Out of memory while formatting: the rest of this batch is lost,
            // but the writer lives on, and stop() runs in a destructor.
        }
    }
}

bool LogAppenderUtf8File::isFileTooBig()
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status) || std::filesystem::is_directory(status))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return false;
    return size > static_cast<std::uintmax_t>(maxFileSize);
}

void LogAppenderUtf8File::writeLines(const std::vector<Line> &batch)
{
    std::lock_guard<sync::Locker> guard(fileLock);
    if (batch.empty())
        return;
    const bool tooBig = isFileTooBig();
    if (file != nullptr) {
        if (tooBig) {
            std::fclose(file);
            // "wb" empties it. No byte-order mark: the lines are UTF-8 as they are.
            file = std::fopen(path.c_str(), "wb");
            if (file == nullptr)
                return;
        }
    } else {
        const std::string folder = getDirectoryPart(path);
        if (!folder.empty() && !quendal::platform::isDirectory(folder))
            quendal::platform::createDirectories(folder);
        if (tooBig && !path.empty()) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
        file = std::fopen(path.c_str(), "ab");
        if (file == nullptr)
            return; // the next batch tries again
    }
    for (const Line &line : batch) {
        formatLogLine(lineBuffer, line.time, line.processId, line.threadId, line.level, line.tag.c_str(),
            line.text.c_str(), line.extra);
        lineBuffer += '\n';
        if (std::fputs(lineBuffer.c_str(), file) < 0)
            break;
    }
    std::fflush(file);
    lineBuffer.clear();
}

} // namespace kestrow::logger
