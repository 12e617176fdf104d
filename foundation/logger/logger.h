#pragma once
// One-line log records with a level and a tag. A record collects its text
// with <<, and its destructor hands the line to the process-wide sender,
// which passes it on to the registered appenders unless its level is off.
//
// Use pattern (no text is built while the level is off):
//
//     auto* sender = kestrow::logger::LogSender<char>::instance();
//     if (sender != nullptr && sender->isEnabled(kestrow::logger::LogLevelError)) {
//         auto rec = kestrow::logger::logError(sender, "tag");
//         rec << "Failed: " << kestrow::resultCodeToText(code);
//     } // sent here

#include "foundation/sync/lockable.h"
#include "foundation/util/result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace kestrow::logger {

// A plain int: a higher number is more detailed; 0 is never a record's level.
enum ELogLevel : int {
    LogLevelOff = 0,
    LogLevelFatal = 1,
    LogLevelError = 2,
    LogLevelWarning = 3,
    LogLevelInformation = 4,
    LogLevelDebug = 5,
    LogLevelTrace = 6,
};

struct LogLevelName
{
    int level;
    const char *shortName; // five letters, in log lines
    const char *longName; // in the user interface
};

inline constexpr LogLevelName LogLevelTable[] = {
    {LogLevelOff, "OFFFF", "OFF"},
    {LogLevelFatal, "FATAL", "FATAL"},
    {LogLevelError, "ERROR", "ERROR"},
    {LogLevelWarning, "WARNG", "WARNING"},
    {LogLevelInformation, "INFRM", "INFORMATION"},
    {LogLevelDebug, "DEBUG", "DEBUG"},
    {LogLevelTrace, "TRACE", "TRACE"},
};
static_assert(sizeof(LogLevelTable) / sizeof(LogLevelTable[0]) == 7);

// True when some row of LogLevelTable has this level.
bool isValidLogLevel(int level);
// The short name of the first row with this level; "" when none has it.
const char *getLogLevelShortName(int level);

// The line's text without its line feed: "[time] " (only when time > 0),
// then "[LEVEL] [pid] [tid] [tag] text". time is a FILETIME of local time;
// extra is not printed. A null tag or text counts as empty.
void formatLogLine(std::string &out, int64_t time, uint32_t processId, uint32_t threadId, int level,
    const char *tag, const char *text, int extra);

// The local wall-clock time now, as a FILETIME value (100-ns intervals since
// 1601-01-01), the form a log line carries.
int64_t getLocalFileTime();

template<typename CharT>
class LogAppender;
template<typename CharT>
class LogSender;

namespace internal {

// The unit handed from a record to the appenders.
template<typename CharT>
struct LogLine
{
    int64_t time = 0; // FILETIME of local time; 0: no time
    uint32_t processId = 0;
    uint32_t threadId = 0;
    int level = 0;
    std::basic_string<CharT> tag;
    std::basic_string<CharT> text;
    int extra = 0; // reserved, never printed
};

// The registered appenders, by ascending id. Appenders are called outside
// the map lock, so one may be removed while another thread is inside it:
// the shared pointer keeps it alive until that call returns.
template<typename CharT>
class LogAppenders
{
public:
    // Deletes an appender only when it says it may; otherwise its creator owns it.
    struct _TAppenderDeleter
    {
        void operator()(LogAppender<CharT> *appender) const;
    };
    struct _TAppenderOpt
    {
        std::shared_ptr<LogAppender<CharT>> appender;
        bool enabled = true;
    };

    LogAppenders() = default;
    virtual ~LogAppenders();
    LogAppenders(const LogAppenders &) = delete;
    LogAppenders &operator=(const LogAppenders &) = delete;

    // {5,6} for null; {5,7} for an id already present or an object already
    // registered. On success the list owns the appender (see _TAppenderDeleter).
    ResultCode add(LogAppender<CharT> *appender);
    // False when no entry has this id.
    bool enable(uint64_t id, bool enabled);
    // True when an entry has this id; its flag goes to *enabled when given.
    bool find(uint64_t id, bool *enabled = nullptr);
    void append(const LogLine<CharT> &line);
    void clear();

private:
    sync::internal::SafeData<sync::Locker, std::map<uint64_t, _TAppenderOpt>> map;
};

class ILogRecBase
{
public:
    using Manipulator = ILogRecBase &(*)(ILogRecBase &);

    virtual ~ILogRecBase() = default;

    virtual ILogRecBase &operator<<(const Result3 &value) = 0;
    virtual ILogRecBase &operator<<(const Result &value) = 0;
    virtual ILogRecBase &operator<<(const ResultCode &value) = 0;
    virtual ILogRecBase &operator<<(const void *value) = 0;
    virtual ILogRecBase &operator<<(long double value) = 0;
    virtual ILogRecBase &operator<<(double value) = 0;
    virtual ILogRecBase &operator<<(float value) = 0;
    virtual ILogRecBase &operator<<(unsigned long long value) = 0;
    virtual ILogRecBase &operator<<(long long value) = 0;
    virtual ILogRecBase &operator<<(unsigned long value) = 0;
    virtual ILogRecBase &operator<<(long value) = 0;
    virtual ILogRecBase &operator<<(unsigned int value) = 0;
    virtual ILogRecBase &operator<<(int value) = 0;
    virtual ILogRecBase &operator<<(unsigned short value) = 0;
    virtual ILogRecBase &operator<<(short value) = 0;
    virtual ILogRecBase &operator<<(bool value) = 0; // 1 or 0
    // Wide text becomes UTF-8; an invalid character becomes U+FFFD.
    virtual ILogRecBase &operator<<(const std::wstring &value) = 0;
    virtual ILogRecBase &operator<<(const wchar_t *value) = 0; // null appends nothing
    virtual ILogRecBase &operator<<(const std::string &value) = 0;
    virtual ILogRecBase &operator<<(const char *value) = 0; // null appends nothing
    virtual ILogRecBase &operator<<(Manipulator manipulator) = 0;

    virtual void endl() = 0;
    virtual void dec() = 0;
    virtual void hex() = 0;
    virtual void fixed() = 0;
    virtual void scientific() = 0;
    // Sends the text collected since the last send (the destructor calls it).
    virtual void flush() = 0;
};

template<typename CharT>
class ILogSenderBase
{
public:
    virtual ~ILogSenderBase() = default;
    virtual int64_t addRef() = 0;
    virtual int64_t release() = 0;
    virtual bool isEnabled(int level) = 0;
    virtual void append(const LogLine<CharT> &line) = 0;
};

// Every insertion but the text ones asks the sender first and does nothing
// when the record's level is off.
template<typename CharT>
class LogRec_Impl : public ILogRecBase
{
public:
    LogRec_Impl(LogSender<CharT> *sender, int level, const std::basic_string<CharT> &tag);
    ~LogRec_Impl() override;
    LogRec_Impl(const LogRec_Impl &) = delete;
    LogRec_Impl &operator=(const LogRec_Impl &) = delete;

    using ILogRecBase::operator<<;
    ILogRecBase &operator<<(const Result3 &value) override;
    ILogRecBase &operator<<(const Result &value) override;
    ILogRecBase &operator<<(const ResultCode &value) override;
    ILogRecBase &operator<<(const void *value) override;
    ILogRecBase &operator<<(long double value) override;
    ILogRecBase &operator<<(double value) override;
    ILogRecBase &operator<<(float value) override;
    ILogRecBase &operator<<(unsigned long long value) override;
    ILogRecBase &operator<<(long long value) override;
    ILogRecBase &operator<<(unsigned long value) override;
    ILogRecBase &operator<<(long value) override;
    ILogRecBase &operator<<(unsigned int value) override;
    ILogRecBase &operator<<(int value) override;
    ILogRecBase &operator<<(unsigned short value) override;
    ILogRecBase &operator<<(short value) override;
    ILogRecBase &operator<<(bool value) override;
    ILogRecBase &operator<<(Manipulator manipulator) override;

    void endl() override;
    void dec() override;
    void hex() override;
    void fixed() override;
    void scientific() override;
    void flush() override;

protected:
    bool enabled();
    template<typename T>
    ILogRecBase &insert(const T &value);
    void putCode(const ResultCode &code);

    LogSender<CharT> *sender;
    LogLine<CharT> line;
    std::basic_stringstream<CharT> text;
    // Whether the stream holds text not yet sent; a record with no text at
    // all still sends one (empty) line.
    bool unsent = true;
};

} // namespace internal

// The record type the factories return. Text insertions always append,
// without asking the sender.
template<typename CharT>
class LogRec : public internal::LogRec_Impl<CharT>
{
public:
    using internal::LogRec_Impl<CharT>::LogRec_Impl;
    using internal::LogRec_Impl<CharT>::operator<<;

    internal::ILogRecBase &operator<<(const std::wstring &value) override;
    internal::ILogRecBase &operator<<(const wchar_t *value) override;
    internal::ILogRecBase &operator<<(const std::string &value) override;
    internal::ILogRecBase &operator<<(const char *value) override;
};

// An appender writes lines somewhere; it is identified by its id.
template<typename CharT>
class LogAppender
{
public:
    explicit LogAppender(uint64_t id)
        : id(id)
    {
    }
    virtual ~LogAppender() = default;
    LogAppender(const LogAppender &) = delete;
    LogAppender &operator=(const LogAppender &) = delete;

    // May be called from several threads at once; must not throw.
    virtual void append(int64_t time, uint32_t processId, uint32_t threadId, int level, const CharT *tag,
        const CharT *text, int extra)
        = 0;
    // True when the appender list may delete it once nobody uses it.
    virtual bool isAutoDelete() = 0;

    uint64_t getId() const { return id; }

private:
    const uint64_t id;
};

// The process-wide sender. Each living record holds a reference, so the
// sender outlives the records made from it.
template<typename CharT>
class LogSender : public internal::ILogSenderBase<CharT>
{
public:
    // Creates the sender on first use (logging off, no appenders).
    static LogSender *instance();
    // Gives up the reference that instance() holds; the sender goes when the
    // last record has gone too. Returns the count left (0 without a sender).
    static int64_t releaseInstance();

    int64_t addRef() override;
    int64_t release() override;
    // True when maxLevel is not 0, level is not 0 and level <= maxLevel.
    bool isEnabled(int level) override;
    void append(const internal::LogLine<CharT> &line) override;

    // maxLevel under the process-wide level lock; 0 turns logging off.
    void setMaxLevel(int level);
    int getMaxLevel();

    internal::LogAppenders<CharT> appenders;

private:
    LogSender() = default;
    ~LogSender() override = default;

    int maxLevel = 0;
    int64_t refCount = 1;
    // Whether the reference made for instance() is still held.
    bool instanceRef = true;
};

LogRec<char> logError(LogSender<char> *sender, const std::string &tag);
LogRec<char> logInfo(LogSender<char> *sender, const std::string &tag);
LogRec<char> logDebug(LogSender<char> *sender, const std::string &tag);
LogRec<char> logTrace(LogSender<char> *sender, const std::string &tag);

extern template class internal::LogAppenders<char>;
extern template class internal::LogRec_Impl<char>;
extern template class LogRec<char>;
extern template class LogSender<char>;

} // namespace kestrow::logger
