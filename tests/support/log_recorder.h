#pragma once
// An appender that keeps the records it is handed, for tests that check what
// was logged. records() gives them as "level [tag] text".

#include "foundation/logger/logger.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace quendal::test {

class LogRecorder : public kestrow::logger::LogAppender<char>
{
public:
    using Line = kestrow::logger::internal::LogLine<char>;

    // `journal` notes the id of each appender as it is called (to see their
    // order), `deleted` the recorder's own deletion.
    explicit LogRecorder(uint64_t id = 0x7E57, bool autoDelete = false,
        std::vector<uint64_t> *journal = nullptr, bool *deleted = nullptr)
        : LogAppender<char>(id)
        , autoDelete(autoDelete)
        , journal(journal)
        , deleted(deleted)
    {
    }
    ~LogRecorder() override
    {
        if (deleted != nullptr)
            *deleted = true;
    }

    void append(int64_t time, uint32_t processId, uint32_t threadId, int level, const char *tag,
        const char *text, int extra) override
    {
        std::lock_guard<std::mutex> guard(mutex);
        Line line;
        line.time = time;
        line.processId = processId;
        line.threadId = threadId;
        line.level = level;
        line.tag = tag;
        line.text = text;
        line.extra = extra;
        lines.push_back(line);
        if (journal != nullptr)
            journal->push_back(getId());
    }
    bool isAutoDelete() override { return autoDelete; }

    std::vector<Line> taken()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return lines;
    }
    std::vector<std::string> texts()
    {
        std::vector<std::string> out;
        for (const Line &line : taken())
            out.push_back(line.text);
        return out;
    }
    // The records so far as "level [tag] text", and forgets them.
    std::vector<std::string> takeRecords()
    {
        std::lock_guard<std::mutex> guard(mutex);
        std::vector<std::string> out;
        for (const Line &line : lines)
            out.push_back(std::to_string(line.level) + " [" + line.tag + "] " + line.text);
        lines.clear();
        return out;
    }

private:
    std::mutex mutex;
    std::vector<Line> lines;
    bool autoDelete;
    std::vector<uint64_t> *journal;
    bool *deleted;
};

} // namespace quendal::test
