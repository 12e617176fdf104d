#pragma once
// The file logging switch: registers, re-enables or removes the one UTF-8
// file appender (id 1) of the process-wide log sender.

#include <QString>

namespace thisapp {

inline constexpr int FileLoggerAppenderId = 1;
// The tag of the program's own log lines.
inline constexpr const char *LogTag = "mainwindow";

// Off removes every appender. On reuses a registered appender 1 (enabling it
// again when disabled) or starts a new one on logFilePath. Failures are only
// logged.
void setFileLoggerEnabled(bool enable, const QString &logFilePath);

} // namespace thisapp
