/*
 * Builds log records and routes them to appenders. A record holds a reference to its sender and
 * collects text only while its level is enabled. On flush it stamps the time and hands the line to
 * the sender, which copies the enabled appenders out of its map and calls each one outside the
 * lock. There is one counted, process-wide sender per character type behind senderLock, and the
 * last release deletes it. Times are 100-ns ticks built from local clock fields and turned back
 * into calendar fields by plain arithmetic for the line prefix.
 */
#include "foundation/logger/logger.h"

#include "foundation/util/strings.h"
#include "platform/system.h"

#include <cstdio>
#include <mutex>
#include <new>
#include <stdexcept>

namespace kestrow::logger {

namespace {

// Both locks must outlive every static object that might still log at exit,
// so they are made once and never destroyed.
sync::Locker &senderLock()
{
    static auto *lock = new sync::Locker;
    return *lock;
}

sync::Locker &levelLock()
{
    static auto *lock = new sync::Locker;
    return *lock;
}

template<typename CharT>
LogSender<CharT> *&currentSender()
{
    // There is one pointer per character type. It is read and written only under senderLock, and
    // release resets it to null when the instance it names is deleted.
    static LogSender<CharT> *sender = nullptr;
    return sender;
}

// FILETIME counts 100-ns intervals from 1601-01-01; these are the days from
// then to 1970-01-01.
constexpr int64_t DaysFrom1601To1970 = 134774;
constexpr int64_t TicksPerMillisecond = 10000;
constexpr int64_t MillisecondsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// days_from_civil), so the conversion needs no time zone.
int64_t daysFromCivil(int64_t year, int month, int day)
{
    // Years are counted from March, so a leap day falls at the end of a year and January and
    // February belong to the previous year. Example: for the epoch day, month 1 gives year 1969,
    // era 4, yearOfEra 369, dayOfYear 306 and dayOfEra 135080, and 4*146097 + 135080 - 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

quendal::platform::LocalTime civilFromFileTime(int64_t fileTime)
{
    // Ticks are truncated to whole milliseconds before they are split into days since the epoch
    // and milliseconds within the day.
    const int64_t milliseconds = fileTime / TicksPerMillisecond;
    const int64_t days = milliseconds / MillisecondsPerDay - DaysFrom1601To1970;
    int64_t inDay = milliseconds % MillisecondsPerDay;

    // This is the inverse of daysFromCivil. Example: days 0 gives z 719468, era 4, dayOfEra
    // 135080, yearOfEra 369, dayOfYear 306 and mp 10, hence day 1, month 1 and year 369 + 1600 + 1
    // = 1970.
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;

    quendal::platform::LocalTime parts;
    parts.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    parts.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    parts.year = static_cast<int>(yearOfEra + era * 400 + (parts.month <= 2 ? 1 : 0));
    parts.millisecond = static_cast<int>(inDay % 1000);
    inDay /= 1000;
    parts.second = static_cast<int>(inDay % 60);
    inDay /= 60;
    parts.minute = static_cast<int>(inDay % 60);
    parts.hour = static_cast<int>(inDay / 60);
    return parts;
}

// Never throws: a character the converter refuses becomes U+FFFD, and a
// failure of any other kind loses the text rather than the caller's flow.
void appendWide(std::string &out, const wchar_t *text, size_t length)
{
    try {
        // The whole string is converted first. Only when that throws range_error is each character
        // converted alone, so a refused character costs only itself.
        const std::wstring wide(text, length);
        try {
            out += wideToUtf8(wide);
            return;
        } catch (const std::range_error &) {
        }
        for (const wchar_t c : wide) {
            try {
                out += wideToUtf8(std::wstring(1, c));
            } catch (const std::range_error &) {
                out += "\xEF\xBF\xBD";
            }
        }
    } catch (...) {
    }
}

} // namespace

bool isValidLogLevel(int level)
{
    // A linear scan of LogLevelTable: a level is valid only if some row names it.
    for (const LogLevelName &row : LogLevelTable) {
        if (row.level == level)
            return true;
    }
    return false;
}

const char *getLogLevelShortName(int level)
{
    for (const LogLevelName &row : LogLevelTable) {
        if (row.level == level)
            return row.shortName;
    }
    // An unknown level gives an empty name, so formatLogLine writes "[]" for it.
    return "";
}

void formatLogLine(std::string &out, int64_t time, uint32_t processId, uint32_t threadId, int level,
    const char *tag, const char *text, int /*extra*/)
{
    out.clear();
    char buffer[64];
    // The prefix has fixed widths for year, month, day, hour, minute, second and millisecond. A
    // time of 0 or less means the line was never stamped and leaves the prefix out.
    if (time > 0) {
        const quendal::platform::LocalTime t = civilFromFileTime(time);
        std::snprintf(buffer, sizeof(buffer), "[%04i.%02i.%02i %02i:%02i:%02i:%03i] ", t.year, t.month, t.day,
            t.hour, t.minute, t.second, t.millisecond);
        out += buffer;
    }
    out += '[';
    out += getLogLevelShortName(level);
    // Ids are zero-padded to five digits; for example, process 42 and thread 7 give "] [00042]
    // [00007] [". Longer ids print in full.
    std::snprintf(buffer, sizeof(buffer), "] [%05llu] [%05llu] [", static_cast<unsigned long long>(processId),
        static_cast<unsigned long long>(threadId));
    out += buffer;
    if (tag != nullptr)
        out += tag;
    out += "] ";
    if (text != nullptr)
        out += text;
}

int64_t getLocalFileTime()
{
    // Local clock fields are encoded as if they were UTC, so the value carries no time zone and
    // civilFromFileTime gives back the same fields. Example: at midnight of the epoch day,
    // daysFromCivil returns 0, days is 134774, and the result is 134774 * 86400000 * 10000 ticks.
    const quendal::platform::LocalTime t = quendal::platform::getLocalTime();
    const int64_t days = daysFromCivil(t.year, t.month, t.day) + DaysFrom1601To1970;
    const int64_t milliseconds
        = days * MillisecondsPerDay + ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
    return milliseconds * TicksPerMillisecond;
}

namespace internal {

// ---- LogAppenders ----

template<typename CharT>
void LogAppenders<CharT>::_TAppenderDeleter::operator()(LogAppender<CharT> *appender) const
{
    // Only appenders that report themselves as auto-delete are destroyed here; all others stay
    // owned by whoever created them.
    if (appender != nullptr && appender->isAutoDelete())
        delete appender;
}

template<typename CharT>
LogAppenders<CharT>::~LogAppenders()
{
    // clear drops the map's references. An appender still held by a running append is destroyed
    // when that append lets go of it.
    clear();
}

template<typename CharT>
ResultCode LogAppenders<CharT>::add(LogAppender<CharT> *appender)
{
    // On any refusal the map takes no ownership, so the caller still owns the appender.
    if (appender == nullptr)
        return EResultCode::NullPointer;
    std::lock_guard<decltype(map)> guard(map);
    if (map.value.count(appender->getId()) != 0)
        return EResultCode::AlreadyExists;
    // The same object under a second id is also refused, since two separate shared_ptrs owning it
    // would each delete it.
    for (const auto &entry : map.value) {
        if (entry.second.appender.get() == appender)
            return EResultCode::AlreadyExists;
    }
    map.value[appender->getId()]
        = _TAppenderOpt {std::shared_ptr<LogAppender<CharT>>(appender, _TAppenderDeleter()), true};
    return {};
}

template<typename CharT>
bool LogAppenders<CharT>::enable(uint64_t id, bool enabled)
{
    std::lock_guard<decltype(map)> guard(map);
    const auto found = map.value.find(id);
    if (found == map.value.end())
        return false;
    found->second.enabled = enabled;
    return true;
}

template<typename CharT>
bool LogAppenders<CharT>::find(uint64_t id, bool *enabled)
{
    std::lock_guard<decltype(map)> guard(map);
    const auto found = map.value.find(id);
    if (found == map.value.end())
        return false;
    if (enabled != nullptr)
        *enabled = found->second.enabled;
    return true;
}

template<typename CharT>
void LogAppenders<CharT>::append(const LogLine<CharT> &line)
{
    // Enabled appenders are copied out under the lock and called after it is released. A slow
    // appender therefore never blocks add, enable or other logging threads, and the copies keep
    // each appender alive even if clear runs meanwhile.
    std::vector<std::shared_ptr<LogAppender<CharT>>> targets;
    {
        std::lock_guard<decltype(map)> guard(map);
        for (const auto &entry : map.value) {
            if (entry.second.enabled)
                targets.push_back(entry.second.appender);
        }
    }
    for (const auto &target : targets) {
        try {
            target->append(line.time, line.processId, line.threadId, line.level, line.tag.c_str(),
                line.text.c_str(), line.extra);
        } catch (...) {
            // One failing appender must neither reach the caller nor starve the others.
        }
    }
}

template<typename CharT>
void LogAppenders<CharT>::clear()
{
    // The appenders go after the lock is released: stopping the file appender
    // waits for its writer, and logging threads must not wait on the map meanwhile.
    std::map<uint64_t, _TAppenderOpt> removed;
    {
        std::lock_guard<decltype(map)> guard(map);
        // removed is destroyed at the end of this function, after the guard, so auto-delete
        // appenders are deleted outside the lock.
        removed.swap(map.value);
    }
}

// ---- LogRec_Impl ----

template<typename CharT>
LogRec_Impl<CharT>::LogRec_Impl(LogSender<CharT> *sender, int level, const std::basic_string<CharT> &tag)
    : sender(sender)
    , text(std::ios_base::in | std::ios_base::out)
{
    // The record holds a reference so the sender cannot be deleted while the record lives; the
    // destructor gives it back.
    if (sender != nullptr)
        sender->addRef();
    // The time stays 0 until flush stamps it at the moment the text is sent.
    line.time = 0;
    line.level = level;
    line.tag = tag;
    line.processId = static_cast<uint32_t>(quendal::platform::getCurrentProcessId());
    line.threadId = static_cast<uint32_t>(quendal::platform::getCurrentThreadId());
    line.extra = 0;
}

template<typename CharT>
LogRec_Impl<CharT>::~LogRec_Impl()
{
    flush();
    if (sender != nullptr)
        sender->release();
}

template<typename CharT>
bool LogRec_Impl<CharT>::enabled()
{
    return sender != nullptr && sender->isEnabled(line.level);
}

template<typename CharT>
template<typename T>
ILogRecBase &LogRec_Impl<CharT>::insert(const T &value)
{
    // Nothing is formatted while the level is off, so disabled logging costs only the level check.
    if (enabled()) {
        text << value;
        unsent = true;
    }
    return *this;
}

template<typename CharT>
void LogRec_Impl<CharT>::putCode(const ResultCode &code)
{
    // Writes category/code; for example, EResultCode::InvalidArgument appears as 5/5. The Result
    // overloads join their codes with commas.
    text << code.category << '/' << code.code;
}

template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(const Result3 &value)
{
    if (enabled()) {
        putCode(value.first);
        text << ',';
        putCode(value.second);
        text << ',';
        putCode(value.third);
        unsent = true;
    }
    return *this;
}

template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(const Result &value)
{
    if (enabled()) {
        putCode(value.error);
        text << ',';
        putCode(value.context);
        unsent = true;
    }
    return *this;
}

template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(const ResultCode &value)
{
    if (enabled()) {
        putCode(value);
        unsent = true;
    }
    return *this;
}

template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(const void *value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(long double value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(double value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(float value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(unsigned long long value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(long long value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(unsigned long value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(long value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(unsigned int value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(int value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(unsigned short value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(short value)
{
    return insert(value);
}
template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(bool value)
{
    return insert(value);
}

template<typename CharT>
ILogRecBase &LogRec_Impl<CharT>::operator<<(Manipulator manipulator)
{
    // A manipulator receives the record and returns it, so it can change formatting partway
    // through a chain of insertions.
    return manipulator(*this);
}

template<typename CharT>
void LogRec_Impl<CharT>::endl()
{
    if (enabled()) {
        // std::endl writes a newline into the string buffer and marks the record unsent.
        text << std::endl;
        unsent = true;
    }
}

template<typename CharT>
void LogRec_Impl<CharT>::dec()
{
    // Format switches do not set unsent. They affect only later insertions and alone never cause a
    // line to be sent.
    if (enabled())
        text << std::dec;
}

template<typename CharT>
void LogRec_Impl<CharT>::hex()
{
    if (enabled())
        text << std::hex;
}

template<typename CharT>
void LogRec_Impl<CharT>::fixed()
{
    if (enabled())
        text << std::fixed;
}

template<typename CharT>
void LogRec_Impl<CharT>::scientific()
{
    if (enabled())
        text << std::scientific;
}

template<typename CharT>
void LogRec_Impl<CharT>::flush()
{
    if (sender == nullptr)
        return;
    try {
        text.flush();
        // The level is asked again: a record made while its level was on is
        // dropped when the level has been lowered since.
        if (unsent && sender->isEnabled(line.level)) {
            line.time = getLocalFileTime();
            line.text = text.str();
            // Sent once: an explicit flush followed by the destructor's must
            // not repeat the text.
            text.str(std::basic_string<CharT>());
            unsent = false;
            sender->append(line);
        }
    } catch (...) {
        // Logging never fails the code that logs; the destructor calls this.
    }
    // clear() resets the stream's state flags, for example after a failed insertion, not its
    // content. line.text is emptied so the copy that was sent is not kept.
    text.clear();
    line.text.clear();
}

} // namespace internal

// ---- LogRec ----

template<typename CharT>
internal::ILogRecBase &LogRec<CharT>::operator<<(const std::wstring &value)
{
    // Wide text is converted to UTF-8 before it enters the buffer; characters the converter
    // refuses appear as U+FFFD.
    std::string converted;
    appendWide(converted, value.data(), value.size());
    this->text << converted;
    this->unsent = true;
    return *this;
}

template<typename CharT>
internal::ILogRecBase &LogRec<CharT>::operator<<(const wchar_t *value)
{
    if (value != nullptr) {
        std::string converted;
        appendWide(converted, value, std::char_traits<wchar_t>::length(value));
        this->text << converted;
        this->unsent = true;
    }
    return *this;
}

template<typename CharT>
internal::ILogRecBase &LogRec<CharT>::operator<<(const std::string &value)
{
    this->text << value;
    this->unsent = true;
    return *this;
}

template<typename CharT>
internal::ILogRecBase &LogRec<CharT>::operator<<(const char *value)
{
    if (value != nullptr) {
        this->text << value;
        this->unsent = true;
    }
    return *this;
}

// ---- LogSender ----

template<typename CharT>
LogSender<CharT> *LogSender<CharT>::instance()
{
    // Creating, reviving and releasing the instance all happen under senderLock, so instance()
    // cannot hand out a sender that release is deleting.
    std::lock_guard<sync::Locker> guard(senderLock());
    LogSender *&sender = currentSender<CharT>();
    if (sender == nullptr) {
        // Null when memory is short: callers test the pointer, and logging never throws.
        sender = new (std::nothrow) LogSender;
    } else if (!sender->instanceRef) {
        // Released at shutdown but kept alive by a record: take the
        // instance's reference again, so a later releaseInstance() cannot
        // spend a reference that a record still holds.
        sender->instanceRef = true;
        ++sender->refCount;
    }
    return sender;
}

template<typename CharT>
int64_t LogSender<CharT>::releaseInstance()
{
    std::lock_guard<sync::Locker> guard(senderLock());
    LogSender *sender = currentSender<CharT>();
    if (sender == nullptr)
        return 0;
    // Without the instance's own reference there is nothing to give back. The count is reported
    // unchanged, so repeated calls release only once.
    if (!sender->instanceRef)
        return sender->refCount;
    sender->instanceRef = false;
    return sender->release();
}

template<typename CharT>
int64_t LogSender<CharT>::addRef()
{
    std::lock_guard<sync::Locker> guard(senderLock());
    return ++refCount;
}

template<typename CharT>
int64_t LogSender<CharT>::release()
{
    std::lock_guard<sync::Locker> guard(senderLock());
    // The count never goes below 0.
    if (refCount > 0)
        --refCount;
    const int64_t count = refCount;
    // At 0 the static pointer is cleared before the delete, so the next instance() creates a new
    // sender instead of returning a freed one.
    if (count == 0) {
        LogSender *&sender = currentSender<CharT>();
        if (sender == this)
            sender = nullptr;
        delete this;
    }
    return count;
}

template<typename CharT>
bool LogSender<CharT>::isEnabled(int level)
{
    const int max = getMaxLevel();
    // A level of 0 and a maximum of 0 both mean off. Example: with a maximum of 3, levels 1 to 3
    // pass and 4 does not.
    return max != 0 && level != 0 && level <= max;
}

template<typename CharT>
void LogSender<CharT>::append(const internal::LogLine<CharT> &line)
{
    appenders.append(line);
}

template<typename CharT>
void LogSender<CharT>::setMaxLevel(int level)
{
    // levelLock is one lock shared by every sender.
    std::lock_guard<sync::Locker> guard(levelLock());
    maxLevel = level;
}

template<typename CharT>
int LogSender<CharT>::getMaxLevel()
{
    std::lock_guard<sync::Locker> guard(levelLock());
    return maxLevel;
}

// ---- factories ----

LogRec<char> logError(LogSender<char> *sender, const std::string &tag)
{
    // The returned record sends its text when it is flushed or destroyed, because LogRec_Impl's
    // destructor flushes.
    return LogRec<char>(sender, LogLevelError, tag);
}

LogRec<char> logInfo(LogSender<char> *sender, const std::string &tag)
{
    return LogRec<char>(sender, LogLevelInformation, tag);
}

LogRec<char> logDebug(LogSender<char> *sender, const std::string &tag)
{
    return LogRec<char>(sender, LogLevelDebug, tag);
}

LogRec<char> logTrace(LogSender<char> *sender, const std::string &tag)
{
    return LogRec<char>(sender, LogLevelTrace, tag);
}

// The member templates are defined only in this file, so other files can use them only for the
// character types instantiated here.
template class internal::LogAppenders<char>;
template class internal::LogRec_Impl<char>;
template class LogRec<char>;
template class LogSender<char>;

} // namespace kestrow::logger
