/*
 * Drives the shared sender's appender list from one switch. Enabling first makes sure the log
 * file's directory exists. It then either reuses a registered appender 1 or builds, starts and
 * registers a new UTF-8 file appender. A new appender is deleted if starting or registering fails,
 * and otherwise belongs to the list.
 */
#include "app/filelogger.h"

#include <QFileInfo>

#include "foundation/logger/log_appender_utf8_file.h"
#include "foundation/logger/logger.h"
#include "foundation/util/paths.h"

namespace thisapp {

void setFileLoggerEnabled(bool enable, const QString &logFilePath)
{
    using namespace kestrow::logger;
    auto *sender = LogSender<char>::instance();
    if (!enable) {
        // Clears every appender, not only appender 1.
        sender->appenders.clear();
        return;
    }

    // The directory is created only when the file does not exist yet; the result of that call is
    // not checked here.
    if (!QFileInfo::exists(logFilePath))
        kestrow::makeFileDirectory(logFilePath);

    bool enabled = false;
    // find reports whether appender 1 is registered and writes its current enabled state into
    // enabled.
    if (sender->appenders.find(FileLoggerAppenderId, &enabled)) {
        if (!enabled)
            sender->appenders.enable(FileLoggerAppenderId, true);
        return;
    }

    auto *appender = new LogAppenderUtf8File(FileLoggerAppenderId, logFilePath.toUtf8().toStdString());
    // Started before it is added, so an appender whose file cannot be opened is never registered.
    const kestrow::ResultCode started = appender->start();
    if (!started.isOk()) {
        delete appender;
        if (sender->isEnabled(LogLevelError))
            logError(sender, LogTag) << "Failed to start file logger. Error: "
                                     << kestrow::resultCodeToText(started);
        return;
    }
    const kestrow::ResultCode added = sender->appenders.add(appender);
    if (!added.isOk()) {
        // Not registered, so nobody else will ever stop or delete it.
        delete appender;
        if (sender->isEnabled(LogLevelError))
            logError(sender, LogTag) << "Failed to add file logger. Error: "
                                     << kestrow::resultCodeToText(added);
        return;
    }
    if (sender->isEnabled(LogLevelTrace))
        logTrace(sender, LogTag) << "File logger was started.";
}

} // namespace thisapp
