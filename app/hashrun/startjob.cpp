/*
 * Runs the Start command's checks one after another and returns at the first failure with only the
 * translated error set, leaving the job default-constructed; only when every check passes are the
 * job and the byte total filled in.
 */
#include "app/hashrun/startjob.h"

#include "app/hashrun/hashrunview.h"
#include "app/hashrun/inputdecoding.h"

#include <QCoreApplication>

namespace thisapp {

SStartJob prepareStartJob(const SHashAlgId &algorithm, EInputFormat inputFormat,
    std::shared_ptr<const std::string> text, const HashCreator &createHash)
{
    SStartJob start;
    if (algorithm.libraryId == 0) {
        start.error = QCoreApplication::translate("CMainWindow", "Cryptographic engine is not defined.");
        return start;
    }
    if (algorithm.algorithmId == 0) {
        start.error = QCoreApplication::translate("CMainWindow", "Hash algorithm is not defined.");
        return start;
    }
    if (!createHash(algorithm)) {
        start.error = QCoreApplication::translate("CMainWindow", "Failed to prepare hash engine.");
        return start;
    }
    start.error = inputFormatError(inputFormat, *text);
    if (!start.error.isEmpty())
        return start;

    start.totalBytes = countInputBytes(inputFormat, *text);
    start.job.algorithm = algorithm;
    start.job.inputFormat = static_cast<int>(inputFormat);
    // The text is moved last because the checks and the byte count above still read *text; after
    // the move the parameter is empty.
    start.job.text = std::move(text);
    return start;
}

} // namespace thisapp
