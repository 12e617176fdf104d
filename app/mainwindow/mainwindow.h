#pragma once
// The program's only top-level window, and the object that ties the
// application together: the application base (language, identity), the job
// of the hash worker, the callback of the hash objects, the algorithm list
// of the frames and dialogs, and the receiver of applied options.
//
// Its code is spread by concern: mainwindow.cpp (construction, first show,
// algorithm list, status), mainwindow_commands.cpp (menu and key commands),
// mainwindow_hashrun.cpp (the hash run and its display), mainwindow_options.cpp
// (options, algorithm selection and About).

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "app/algorithms.h"
#include "app/baseapp.h"
#include "app/dialogs/appoptions.h"
#include "app/hashrun/hashdata.h"
#include "app/hashrun/inputtext.h"
#include "app/hashrun/remainingtime.h"
#include "crypto/api/hash.h"
#include "foundation/sync/lockable.h"
#include "foundation/thread/thread.h"

namespace thisapp {
struct SFinishedStatus;
} // namespace thisapp

class CMsgDispatcher;
class CProgressBarFrame;
class CSelectAlgFrame;
class QTimer;

namespace Ui {
class CMainWindow;
}

namespace quendal::platform {
class TaskbarButton;
class TaskbarProgress;
} // namespace quendal::platform

Q_DECLARE_INTERFACE(kestrow::CBaseApp, "kestrow::CBaseApp")
Q_DECLARE_INTERFACE(kestrow::thread::IRunnable, "kestrow::thread::IRunnable")
Q_DECLARE_INTERFACE(kestrow::crypto::IHashCallback, "kestrow::crypto::IHashCallback")
Q_DECLARE_INTERFACE(thisapp::IHashAlgProvider, "thisapp::IHashAlgProvider")
Q_DECLARE_INTERFACE(thisapp::IAppOptionsChanged, "thisapp::IAppOptionsChanged")

class CMainWindow : public QMainWindow,
                    public kestrow::CBaseApp,
                    public kestrow::thread::IRunnable,
                    public kestrow::crypto::IHashCallback,
                    public thisapp::IHashAlgProvider,
                    public thisapp::IAppOptionsChanged
{
    Q_OBJECT
    Q_INTERFACES(kestrow::CBaseApp kestrow::thread::IRunnable kestrow::crypto::IHashCallback
            thisapp::IHashAlgProvider thisapp::IAppOptionsChanged)

public:
    explicit CMainWindow(QWidget *parent = nullptr);
    ~CMainWindow() override;

    // kestrow::CBaseApp
    int getProductId() override;
    void getVersion(int &major, int &minor, int &release, int &build) override;

    // kestrow::thread::IRunnable: the hash job on the worker thread.
    kestrow::ResultCode run(int32_t threadId, int64_t data) override;

    // kestrow::crypto::IHashCallback, called on the worker thread.
    void onHashCalculationProgress(int64_t bytesDone, float percent, uint64_t userData) override;
    void onHashCalculationStarted(uint64_t userData) override;
    void onHashCalculationFinished(bool stopped, const kestrow::Result *result, uint64_t userData) override;

    // thisapp::IHashAlgProvider over the member algorithms.
    int getAlgorithmCount() override;
    bool getAlgorithm(thisapp::SHashAlgId &key, int index) override;
    std::string getAlgorithmName(const thisapp::SHashAlgId &key) override;
    bool isAlgorithmAvailable(const thisapp::SHashAlgId &key) override;

    // thisapp::IAppOptionsChanged
    void onAppOptionsChanged(const thisapp::SAppOptions &options, const thisapp::SAppOptions &shown) override;

    // The file logging switch: registers, re-enables or removes the file appender.
    void setFileLoggerEnabled(bool enable);

    // Final statuses: the progress bar hidden, the text coloured, the status frame shown.
    void showErrorStatus(const QString &text);
    void showSuccessStatus(const QString &text);

    // The controls that a run disables while it is active.
    void setCalculationControlsEnabled(bool enabled);

    // The result display of a run.
    void clearHashOutput();
    void hideStatus();
    void copyHexHashToClipboard();
    void copyBase64HashToClipboard();
    bool isInputTextChanged();
    void printInputTextDetails();
    void updateResultCaption();

    // The taskbar button of the window; its progress indicator is
    // getTaskbarButton()->progress().
    quendal::platform::TaskbarButton *getTaskbarButton() const { return taskbarButton; }

public slots:
    void onUiExit();
    void onUiShowOptions();
    void onUiCopyInputText();
    void onUiClearInputText();
    void onUiStartHashCalculation();
    void onUiStopHashCalculation();
    void onUiSelectHashAlgorithm();
    void onUiInputTextChanged();
    void onUiPrintInputTextDetails();
    void onUiShowKeyboardShortcuts();
    void onUiShowHideToolbar();
    void onUiCopyHashAsHex();
    void onUiCopyHashAsBase64();
    void onUiHomePage();
    void onUiSupportEmail();
    void onUiDonate();
    void onUiAbout();
    void onUiHashCalculationStarted();
    void onUiHashCalculationFinished();
    void onUiHashCalculationProgressChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    template<typename T>
    using Guarded = kestrow::sync::internal::SafeData<kestrow::sync::Locker, T>;

    // The first-show steps that read the stored fonts and colours.
    void applyStoredWindowStyles();
    bool isStopRequested();
    void setStopRequested(bool value);
    // What Start was pressed with.
    struct SStartChoice
    {
        thisapp::SHashAlgId algorithm;
        thisapp::EInputFormat inputFormat = thisapp::EInputFormat::Text;
    };
    SStartChoice currentStartChoice();
    // The rest of Start once the text is read; afterReading when it was read
    // between events, with the controls disabled.
    void startRun(const SStartChoice &choice, std::shared_ptr<const std::string> text, bool afterReading);
    // One turn of reading a large input; the run starts when it is read.
    void readInputSlices();
    // The rest of a large input read at once, and the run started: before
    // the window itself changes the input, so that the run hashes the text
    // Start was pressed on.
    void finishReading();
    void startReadRun();
    void cancelReading();
    // Every change the window makes to the input's text goes through here.
    void clearInput();
    // The end of a run: the status shown, the controls and the focus back.
    void endRun(const thisapp::SFinishedStatus &status);
    void restoreFocus();
    // The success branch of the finished slot: digest read, shown, copied.
    void showDigest();
    QString algorithmDisplayName(const thisapp::SHashAlgId &algorithm);

    Ui::CMainWindow *ui;
    CSelectAlgFrame *selectAlgFrame = nullptr;
    CProgressBarFrame *progressBarFrame = nullptr;
    QTimer *detailsTimer = nullptr;
    CMsgDispatcher *msgDispatcher = nullptr;
    Guarded<std::shared_ptr<kestrow::crypto::IHash>> hash;
    Guarded<bool> firstShow;
    Guarded<bool> stopRequested;
    Guarded<std::vector<thisapp::SHashAlgInfo>> algorithms;
    Guarded<thisapp::SHashData> hashData;
    // The id the worker thread is given and the only one run() hashes for.
    static constexpr int32_t HashThreadId = 1;
    kestrow::thread::Thread hashThread;
    CRemainingTimeEstimator timeEstimator;
    // Exist from construction on, so that a run on a window never shown
    // finds them; attached to the native window on the first show.
    quendal::platform::TaskbarButton *taskbarButton = nullptr;
    quendal::platform::TaskbarProgress *taskbarProgress = nullptr;
    // GUI thread only. Set from a successful Start to the end of the finished
    // slot: the worker returns before its queued finished signal is handled,
    // and a Start in between would mix the two runs.
    bool runActive = false;
    // GUI thread only. True while the input has not been edited since the
    // stored job's text was read from it, so the two need no comparison.
    bool inputMatchesJob = false;
    // GUI thread only. The widget that had the keyboard focus when the
    // running job was started; it gets the focus back when the run ends.
    QPointer<QWidget> focusBeforeRun;
    // GUI thread only. Start's reading of a large input, while it lasts, and
    // the timer that reads it between events.
    std::unique_ptr<thisapp::CInputTextReader> inputReader;
    QTimer *readTimer = nullptr;
    SStartChoice readingChoice;

    // Tests hold the job's lock to stop the worker at a chosen point.
    friend class CMainWindowTestAccess;
};

// Hashes the job's input (text, or bytes decoded from HEX or Base64) with the
// given hash object on the calling thread.
kestrow::Result calculateHash(const thisapp::SHashData &job, std::shared_ptr<kestrow::crypto::IHash> hash,
    kestrow::crypto::IHashCallback *callback);
