/*
 * Maps how a run ended to a status. A stop wins over any result, a non-OK result gets the built
 * message, and otherwise the default Succeeded status is returned with empty texts.
 */
#include "app/hashrun/finishedstatus.h"

#include <QCoreApplication>

namespace thisapp {

SFinishedStatus finishedStatus(
    bool stopped, const kestrow::Result &result, const ErrorMessageBuilder &buildMessage)
{
    SFinishedStatus status;
    if (stopped) {
        status.end = ERunEnd::Canceled;
        status.text = QCoreApplication::translate("CMainWindow", "Hash calculation was canceled");
        // The log line stays in English, while the status text is translated.
        status.logText = "Hash calculation was canceled";
    } else if (!result.isOk()) {
        status.end = ERunEnd::Failed;
        status.text
            = buildMessage(QCoreApplication::translate("CMainWindow", "Failed to calculate hash."), result);
        status.logText = "Failed to calculate hash. Error: " + kestrow::resultToText(result);
    }
    return status;
}

} // namespace thisapp
