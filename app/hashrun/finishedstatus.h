#pragma once
// What the window shows when a run has ended, without the window: the slot
// shows the status this chooses. Texts are translated in the window's
// context "CMainWindow".

#include "foundation/util/result.h"

#include <QString>

#include <functional>
#include <string>

namespace thisapp {

enum class ERunEnd {
    Canceled,
    Failed,
    // The digest is read and shown; reading it may still fail.
    Succeeded,
};

struct SFinishedStatus
{
    ERunEnd end = ERunEnd::Succeeded;
    // The status line of a canceled or failed run.
    QString text;
    // The log line of a canceled (information) or failed (error) run.
    std::string logText;
};

// The user's error message of a failure: the caller's text and the result.
using ErrorMessageBuilder = std::function<QString(const QString &callerText, const kestrow::Result &result)>;

// A stopped run is canceled whatever its result; else a result that is not
// OK failed.
SFinishedStatus finishedStatus(
    bool stopped, const kestrow::Result &result, const ErrorMessageBuilder &buildMessage);

} // namespace thisapp
