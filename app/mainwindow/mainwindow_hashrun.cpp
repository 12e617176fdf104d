// The hash run: the Start and Stop commands, the worker's job, the hash
// object's callbacks and what the GUI thread shows of them.

#include "app/mainwindow/mainwindow.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>
#include <QTimer>

#include <mutex>

#include "app/appsettings.h"
#include "app/errmsg.h"
#include "app/filelogger.h"
#include "app/hashrun/finishedstatus.h"
#include "app/hashrun/hashcalculation.h"
#include "app/hashrun/hashrunview.h"
#include "app/hashrun/inputtext.h"
#include "app/hashrun/msgdispatcher.h"
#include "app/hashrun/startjob.h"
#include "app/mainwindow/progressbarframe.h"
#include "app/mainwindow/selectalgframe.h"
#include "app/mainwindow/ui_mainwindow.h"
#include "crypto/api/hash_object.h"
#include "crypto/cryptopp/hash_factory.h"
#include "foundation/logger/logger.h"
#include "platform/taskbar.h"

namespace {

using thisapp::LogTag;

// What the hash object reports for an exception that escaped its engine.
const kestrow::Result EscapedExceptionResult = kestrow::crypto::internal::otherExceptionResult();

template<typename... Parts>
void logLine(int level, const Parts &...parts)
{
    auto *sender = kestrow::logger::LogSender<char>::instance();
    if (sender == nullptr || !sender->isEnabled(level))
        return;
    auto record = level == kestrow::logger::LogLevelError ? kestrow::logger::logError(sender, LogTag)
                                                          : kestrow::logger::logInfo(sender, LogTag);
    (record << ... << parts);
}

QString buildErrorMessage(const QString &callerText, const kestrow::Result &result)
{
    thisapp::CErrMsg builder;
    return QString::fromStdString(builder.buildErrorMessage(callerText.toUtf8().constData(), result));
}

} // namespace

kestrow::Result calculateHash(const thisapp::SHashData &job, std::shared_ptr<kestrow::crypto::IHash> hash,
    kestrow::crypto::IHashCallback *callback)
{
    return thisapp::calculateHashOfText(
        static_cast<thisapp::EInputFormat>(job.inputFormat), *job.text, hash, callback);
}

// Start and Stop (GUI thread)

namespace {

// An input longer than this is read a slice at a time between events, so
// that the window goes on answering: reading it at once would hold the
// window for more than about 10 ms.
constexpr int ReadBetweenEventsCharacters = 4 * 1024 * 1024;
// How long one turn of that reading may hold the window.
constexpr qint64 ReadTurnNs = 10 * 1000 * 1000;

} // namespace

void CMainWindow::onUiStartHashCalculation()
{
    // The worker may have returned while its finished signal still waits in
    // the queue: the run is over only when the finished slot has run.
    if (runActive || hashThread.isRunning()) {
        showErrorStatus(tr("Hash calculation already running."));
        return;
    }
    clearHashOutput();
    // The algorithm and the format stay selectable while a large input is
    // read: the run uses what was chosen at this press.
    const SStartChoice choice = currentStartChoice();

    // The input unchanged since the stored job: its text is read already.
    if (inputMatchesJob) {
        std::shared_ptr<const std::string> text;
        {
            std::lock_guard<decltype(hashData)> guard(hashData);
            text = hashData.value.text;
        }
        startRun(choice, std::move(text), false);
        return;
    }
    const QTextDocument &document = *ui->plainTextEditInput->document();
    if (thisapp::inputTextLength(document) <= ReadBetweenEventsCharacters) {
        startRun(choice, std::make_shared<const std::string>(thisapp::inputTextUtf8(document)), false);
        return;
    }

    // The run begins with the reading: a second Start is refused, a Stop
    // ends it, and the controls that cannot change the text during a run
    // cannot change it during the reading either.
    runActive = true;
    setStopRequested(false);
    focusBeforeRun = focusWidget();
    setCalculationControlsEnabled(false);
    readingChoice = choice;
    inputReader = std::make_unique<thisapp::CInputTextReader>(document);
    if (readTimer == nullptr) {
        readTimer = new QTimer(this);
        readTimer->setInterval(0);
        connect(readTimer, &QTimer::timeout, this, [this] { readInputSlices(); });
    }
    readTimer->start();
}

CMainWindow::SStartChoice CMainWindow::currentStartChoice()
{
    return {selectAlgFrame->getSelectedAlgorithm(),
        thisapp::inputFormatOf(ui->radioButtonParseAsText->isChecked(),
            ui->radioButtonParseAsHex->isChecked(), ui->radioButtonParseAsBase64->isChecked())};
}

void CMainWindow::readInputSlices()
{
    if (!inputReader) {
        readTimer->stop();
        return;
    }
    // A window closed meanwhile hashes nothing.
    if (!isVisible()) {
        cancelReading();
        return;
    }
    QElapsedTimer turn;
    turn.start();
    while (!inputReader->readSlice()) {
        if (turn.nsecsElapsed() >= ReadTurnNs)
            return;
    }
    startReadRun();
}

void CMainWindow::finishReading()
{
    if (!inputReader)
        return;
    while (!inputReader->readSlice()) { }
    startReadRun();
}

void CMainWindow::startReadRun()
{
    readTimer->stop();
    auto text = std::make_shared<const std::string>(inputReader->takeText());
    inputReader.reset();
    startRun(readingChoice, std::move(text), true);
}

void CMainWindow::cancelReading()
{
    readTimer->stop();
    inputReader.reset();
    endRun(thisapp::finishedStatus(true, {}, buildErrorMessage));
}

void CMainWindow::startRun(
    const SStartChoice &choice, std::shared_ptr<const std::string> text, bool afterReading)
{
    thisapp::SStartJob start = thisapp::prepareStartJob(
        choice.algorithm, choice.inputFormat, std::move(text), [this](const thisapp::SHashAlgId &algorithm) {
            std::lock_guard<decltype(hash)> guard(hash);
            hash.value = kestrow::crypto::getHashCalculator(algorithm.libraryId, algorithm.algorithmId);
            return hash.value;
        });
    QString error = start.error;
    if (error.isEmpty()) {
        {
            std::lock_guard<decltype(hashData)> guard(hashData);
            hashData.value = std::move(start.job);
        }
        inputMatchesJob = true;
        setStopRequested(false);
        const kestrow::ResultCode started = hashThread.start();
        if (started.isOk()) {
            runActive = true;
            // Disabling the controls takes the keyboard focus from the
            // input; the end of the run gives it back.
            if (!afterReading)
                focusBeforeRun = focusWidget();
            timeEstimator.reset(start.totalBytes);
            return;
        }
        error = buildErrorMessage(tr("Failed to start the hash calculation."), started);
    }
    showErrorStatus(error);
    if (afterReading) {
        setCalculationControlsEnabled(true);
        runActive = false;
        restoreFocus();
    }
}

void CMainWindow::onUiStopHashCalculation()
{
    setStopRequested(true);
    timeEstimator.clear();
    if (inputReader)
        cancelReading();
    std::lock_guard<decltype(hash)> guard(hash);
    if (hash.value)
        hash.value->stop();
}

// The worker

kestrow::ResultCode CMainWindow::run(int32_t threadId, int64_t)
{
    if (threadId != HashThreadId)
        return {};
    msgDispatcher->emitHashCalculationStarted();
    try {
        thisapp::SHashData job;
        {
            std::lock_guard<decltype(hashData)> guard(hashData);
            hashData.value.result = {};
            job = hashData.value;
        }
        const kestrow::Result result = calculateHash(job, hash.get(), this);
        if (!result.isOk()) {
            std::lock_guard<decltype(hashData)> guard(hashData);
            hashData.value.result = result;
        }
    } catch (...) {
        // A failed allocation while the job is copied or its input decoded:
        // the run still ends, or the window would wait for it for good.
        std::lock_guard<decltype(hashData)> guard(hashData);
        hashData.value.result = EscapedExceptionResult;
    }
    msgDispatcher->emitHashCalculationFinished();
    return {};
}

void CMainWindow::onHashCalculationProgress(int64_t bytesDone, float percent, uint64_t)
{
    {
        std::lock_guard<decltype(hashData)> guard(hashData);
        hashData.value.progressPercent = percent;
        hashData.value.bytesProcessed = static_cast<uint64_t>(bytesDone);
    }
    msgDispatcher->emitHashCalculationProgress();
}

void CMainWindow::onHashCalculationStarted(uint64_t)
{
    // A Stop pressed while the worker was still decoding the input reached
    // this hash object before its run, and the run's start cleared it.
    if (!isStopRequested())
        return;
    if (const std::shared_ptr<kestrow::crypto::IHash> current = hash.get())
        current->stop();
}

void CMainWindow::onHashCalculationFinished(bool stopped, const kestrow::Result *result, uint64_t)
{
    std::lock_guard<decltype(hashData)> guard(hashData);
    hashData.value.stopped = stopped;
    hashData.value.result = result != nullptr ? *result : kestrow::Result();
}

// What the GUI thread shows

void CMainWindow::onUiHashCalculationStarted()
{
    thisapp::SHashAlgId algorithm;
    bool large = false;
    {
        std::lock_guard<decltype(hashData)> guard(hashData);
        algorithm = hashData.value.algorithm;
        large = thisapp::isLargeInput(*hashData.value.text);
    }
    taskbarProgress->setVisible(true);
    taskbarProgress->setValue(0);
    if (large) {
        progressBarFrame->setProgress(0, thisapp::startedStatusText(algorithmDisplayName(algorithm)));
        progressBarFrame->setProgressBarVisible(true);
        progressBarFrame->show();
    }
    updateResultCaption();
    setCalculationControlsEnabled(false);
}

void CMainWindow::onUiHashCalculationProgressChanged()
{
    thisapp::SHashAlgId algorithm;
    float percent = 0;
    uint64_t bytesProcessed = 0;
    {
        std::lock_guard<decltype(hashData)> guard(hashData);
        algorithm = hashData.value.algorithm;
        percent = hashData.value.progressPercent;
        bytesProcessed = hashData.value.bytesProcessed;
    }
    SRemainingTime remaining;
    timeEstimator.update(bytesProcessed, remaining.hours, remaining.minutes, remaining.seconds);
    progressBarFrame->setProgress(
        percent, thisapp::progressStatusText(algorithmDisplayName(algorithm), percent, remaining));
    taskbarProgress->setValue(static_cast<int>(percent));
}

void CMainWindow::onUiHashCalculationFinished()
{
    taskbarProgress->setVisible(false);
    taskbarProgress->setValue(0);
    bool stopped = false;
    kestrow::Result result;
    {
        std::lock_guard<decltype(hashData)> guard(hashData);
        stopped = hashData.value.stopped;
        result = hashData.value.result;
    }
    endRun(thisapp::finishedStatus(stopped, result, buildErrorMessage));
}

void CMainWindow::endRun(const thisapp::SFinishedStatus &status)
{
    setCalculationControlsEnabled(true);
    switch (status.end) {
    case thisapp::ERunEnd::Canceled:
        logLine(kestrow::logger::LogLevelInformation, status.logText);
        showErrorStatus(status.text);
        break;
    case thisapp::ERunEnd::Failed:
        logLine(kestrow::logger::LogLevelError, status.logText);
        clearHashOutput();
        showErrorStatus(status.text);
        break;
    case thisapp::ERunEnd::Succeeded:
        showDigest();
        break;
    }
    // From here a Start may begin the next run.
    runActive = false;
    updateResultCaption();
    restoreFocus();
}

void CMainWindow::restoreFocus()
{
    // On a window that is not active this names the widget that gets the
    // keyboard when the window is activated again.
    if (focusBeforeRun && focusBeforeRun->isEnabled())
        focusBeforeRun->setFocus(Qt::OtherFocusReason);
    focusBeforeRun = nullptr;
}

void CMainWindow::showDigest()
{
    std::vector<uint8_t> buffer(thisapp::DigestBufferSize, 0);
    int size = 0;
    kestrow::Result read;
    {
        std::lock_guard<decltype(hash)> guard(hash);
        if (hash.value) {
            size = hash.value->getDigestSize();
            read = hash.value->getDigest(buffer.data(), thisapp::DigestBufferSize);
        }
    }
    if (!read.isOk()) {
        logLine(kestrow::logger::LogLevelError,
            "Failed to get calculated hash. Error: ", kestrow::resultToText(read));
        clearHashOutput();
        showErrorStatus(buildErrorMessage(tr("Failed to calculate hash."), read));
        return;
    }
    const thisapp::SDigestTexts texts = thisapp::digestTexts(buffer.data(), static_cast<size_t>(size));
    ui->plainTextEditHashHex->setPlainText(texts.hex);
    ui->plainTextEditHashBase64->setPlainText(texts.base64);
    showSuccessStatus(tr("Hash was calculated successfully"));

    CAppSettings settings;
    switch (thisapp::clipboardCopyChoice(kestrow::readSettingsInt(
        settings, thisapp::KeyWhatCopyToClipboard, static_cast<int>(thisapp::EClipboardCopy::Nothing)))) {
    case thisapp::EClipboardCopy::Hex:
        copyHexHashToClipboard();
        break;
    case thisapp::EClipboardCopy::Base64:
        copyBase64HashToClipboard();
        break;
    case thisapp::EClipboardCopy::NothingZero:
    case thisapp::EClipboardCopy::Nothing:
        break;
    }
}

QString CMainWindow::algorithmDisplayName(const thisapp::SHashAlgId &algorithm)
{
    return QString::fromStdString(getAlgorithmName(algorithm));
}

void CMainWindow::clearHashOutput()
{
    ui->plainTextEditHashHex->setPlainText(QString());
    ui->plainTextEditHashBase64->setPlainText(QString());
}

void CMainWindow::hideStatus()
{
    progressBarFrame->hide();
    progressBarFrame->setProgressBarVisible(false);
    progressBarFrame->setNormalText(QString());
}

namespace {

void copyTrimmedToClipboard(const QString &text)
{
    const QString trimmed = text.trimmed();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!trimmed.isEmpty() && clipboard != nullptr)
        clipboard->setText(trimmed, QClipboard::Clipboard);
}

} // namespace

void CMainWindow::copyHexHashToClipboard()
{
    copyTrimmedToClipboard(ui->plainTextEditHashHex->toPlainText());
}

void CMainWindow::copyBase64HashToClipboard()
{
    copyTrimmedToClipboard(ui->plainTextEditHashBase64->toPlainText());
}

bool CMainWindow::isInputTextChanged()
{
    if (inputMatchesJob)
        return false;
    std::shared_ptr<const std::string> jobText;
    {
        std::lock_guard<decltype(hashData)> guard(hashData);
        jobText = hashData.value.text;
    }
    inputMatchesJob = thisapp::inputTextEquals(*ui->plainTextEditInput->document(), *jobText);
    return !inputMatchesJob;
}

void CMainWindow::updateResultCaption()
{
    if (isStopRequested())
        return;
    QString caption = tr("Calculated hash for the text");
    thisapp::SHashAlgId algorithm;
    bool named = false;
    {
        std::lock_guard<decltype(hashData)> guard(hashData);
        const thisapp::SHashData &job = hashData.value;
        algorithm = job.algorithm;
        named = job.result.isOk() && !job.stopped && job.progressPercent > 0 && algorithm.libraryId != 0
            && algorithm.algorithmId != 0;
    }
    // The text comparison last: it is the only costly test.
    if (named && !isInputTextChanged())
        caption = tr("Calculated hash for the text (%1)").arg(algorithmDisplayName(algorithm));
    ui->labelResultCaption->setText(caption);
}

void CMainWindow::onUiInputTextChanged()
{
    inputMatchesJob = false;
    if (isInputTextChanged()) {
        hideStatus();
        CAppSettings settings;
        if (kestrow::readSettingsBool(settings, thisapp::KeyClearResultIfInputTextChanged, true)) {
            clearHashOutput();
            updateResultCaption();
        }
    }
    detailsTimer->start(thisapp::InputDetailsDelayMs);
}

void CMainWindow::onUiPrintInputTextDetails()
{
    detailsTimer->stop();
    printInputTextDetails();
}

void CMainWindow::printInputTextDetails()
{
    ui->labelInputTextCaption->setText(
        tr("Text to calculate hash (length: %1)")
            .arg(thisapp::inputTextLength(*ui->plainTextEditInput->document())));
}
