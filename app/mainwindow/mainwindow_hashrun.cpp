// The hash run of the main window: start and stop, the job on the worker
// thread, the hash object's callbacks, and what the GUI thread shows of it.

#include "app/mainwindow/mainwindow.h"

void CMainWindow::onUiStartHashCalculation() { }

void CMainWindow::onUiStopHashCalculation() { }

void CMainWindow::onUiInputTextChanged() { }

void CMainWindow::onUiPrintInputTextDetails() { }

void CMainWindow::onUiHashCalculationStarted() { }

void CMainWindow::onUiHashCalculationFinished() { }

void CMainWindow::onUiHashCalculationProgressChanged() { }

kestrow::ResultCode CMainWindow::run(int32_t, int64_t)
{
    return {};
}

void CMainWindow::onHashCalculationProgress(int64_t, float, uint64_t) { }

void CMainWindow::onHashCalculationStarted(uint64_t) { }

void CMainWindow::onHashCalculationFinished(bool, const kestrow::Result *, uint64_t) { }

void CMainWindow::clearHashOutput() { }

void CMainWindow::hideStatus() { }

void CMainWindow::copyHexHashToClipboard() { }

void CMainWindow::copyBase64HashToClipboard() { }

bool CMainWindow::isInputTextChanged()
{
    return false;
}

void CMainWindow::printInputTextDetails() { }

void CMainWindow::updateResultCaption() { }

kestrow::Result calculateHash(
    const thisapp::SHashData &, std::shared_ptr<kestrow::crypto::IHash>, kestrow::crypto::IHashCallback *)
{
    return {};
}
