/*
 * Builds the main window. It reads the log settings, fills the algorithm rows, creates the
 * selector, progress frame and message dispatcher, and connects menu actions, buttons and
 * dispatcher signals to slots. The window is also the selector's algorithm provider and the hash
 * thread's runnable. The stop flag, the first-show flag and the algorithm rows sit in lockable
 * wrappers, and each access shown here holds the lock. The first showEvent finishes the setup that
 * needs a native window and stored choices, and the destructor stops and waits for the worker
 * before freeing the form.
 */
#include "app/mainwindow/mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <iterator>
#include <mutex>

#include "app/appsettings.h"
#include "app/filelogger.h"
#include "app/hashrun/msgdispatcher.h"
#include "app/mainwindow/progressbarframe.h"
#include "app/mainwindow/selectalgframe.h"
#include "app/mainwindow/ui_mainwindow.h"
#include "app/resources/resources.h"
#include "app/windowstyle.h"
#include "crypto/cryptopp/catalogue.h"
#include "foundation/logger/logger.h"
#include "foundation/util/product.h"
#include "platform/taskbar.h"

namespace {

using thisapp::LogTag;

} // namespace

CMainWindow::CMainWindow(QWidget *parent)
    : QMainWindow(parent, Qt::WindowFlags())
    , ui(new Ui::CMainWindow)
{
    // The form's icons come from the compiled-in resources.
    thisapp::initResources();
    setStopRequested(false);
    {
        std::lock_guard<decltype(firstShow)> guard(firstShow);
        firstShow.value = true;
    }

    QApplication::setFont(QApplication::font());
    detailsTimer = new QTimer(this);
    taskbarButton = new quendal::platform::TaskbarButton(this);
    taskbarProgress = taskbarButton->progress();

    setApplicationIdentity();

    {
        // A stored level that isValidLogLevel rejects becomes LogLevelOff instead of reaching the
        // sender.
        CAppSettings settings;
        const int level
            = kestrow::readSettingsInt(settings, thisapp::KeyLogLevel, kestrow::logger::LogLevelOff);
        kestrow::logger::LogSender<char>::instance()->setMaxLevel(
            kestrow::logger::isValidLogLevel(level) ? level : kestrow::logger::LogLevelOff);
        setFileLoggerEnabled(kestrow::readSettingsBool(settings, thisapp::KeyUseLogFile, false));
    }

    {
        // The rows are in place before the selector gets this window as its provider and fills its
        // list.
        std::lock_guard<decltype(algorithms)> guard(algorithms);
        algorithms.value = thisapp::makeHashAlgorithmRows();
    }

    selectAlgFrame = new CSelectAlgFrame(this);
    progressBarFrame = new CProgressBarFrame(this);
    msgDispatcher = new CMsgDispatcher(this);
    selectAlgFrame->setAlgorithmProvider(this);

    hashThread.setId(HashThreadId);
    hashThread.setRunnable(this);

    // setupUi must run before any ui member is used; the frames created above join the status bar
    // and toolbar only after it.
    ui->setupUi(this);
    selectAlgFrame->fillAlgorithms();
    progressBarFrame->hide();
    ui->statusBar->addWidget(progressBarFrame, 1);
    // Inserted before the stop action, so the selector sits to its left in the toolbar.
    ui->toolBar->insertWidget(ui->actionHash_stop, selectAlgFrame);

    const QFont appFont = QApplication::font();
    ui->menuBar->setFont(appFont);
    ui->toolBar->setFont(appFont);
    ui->plainTextEditInput->setFont(appFont);
    const QFont enlarged = thisapp::makeEnlargedFont(appFont, 1, true);
    ui->labelInputTextCaption->setFont(enlarged);
    ui->labelResultCaption->setFont(enlarged);
    ui->plainTextEditHashHex->setFont(enlarged);
    ui->plainTextEditHashBase64->setFont(enlarged);

    // SIGNAL/SLOT connections are checked only at run time: a misspelt name leaves the action
    // without effect and gives no compile error.
    connect(detailsTimer, SIGNAL(timeout()), this, SLOT(onUiPrintInputTextDetails()));
    connect(ui->actionHash_calculate, SIGNAL(triggered(bool)), this, SLOT(onUiStartHashCalculation()));
    connect(ui->actionHash_stop, SIGNAL(triggered(bool)), this, SLOT(onUiStopHashCalculation()));
    connect(ui->actionHash_copyHexHash, SIGNAL(triggered(bool)), this, SLOT(onUiCopyHashAsHex()));
    connect(ui->actionHash_copyBase64Hash, SIGNAL(triggered(bool)), this, SLOT(onUiCopyHashAsBase64()));
    connect(ui->actionHash_selectAlgorithm, SIGNAL(triggered(bool)), this, SLOT(onUiSelectHashAlgorithm()));
    connect(ui->actionFile_copyInputText, SIGNAL(triggered(bool)), this, SLOT(onUiCopyInputText()));
    connect(ui->actionFile_clearInputText, SIGNAL(triggered(bool)), this, SLOT(onUiClearInputText()));
    connect(ui->actionFile_exit, SIGNAL(triggered(bool)), this, SLOT(onUiExit()));
    connect(
        ui->actionTools_keyboardShortcuts, SIGNAL(triggered(bool)), this, SLOT(onUiShowKeyboardShortcuts()));
    connect(ui->actionTools_showHideToolbar, SIGNAL(triggered(bool)), this, SLOT(onUiShowHideToolbar()));
    connect(ui->actionTools_options, SIGNAL(triggered(bool)), this, SLOT(onUiShowOptions()));
    connect(ui->actionHelp_homePage, SIGNAL(triggered(bool)), this, SLOT(onUiHomePage()));
    connect(ui->actionHelp_supportEmail, SIGNAL(triggered(bool)), this, SLOT(onUiSupportEmail()));
    connect(ui->actionHelp_donate, SIGNAL(triggered(bool)), this, SLOT(onUiDonate()));
    connect(ui->actionHelp_about, SIGNAL(triggered(bool)), this, SLOT(onUiAbout()));
    connect(ui->buttonCopyInputText, SIGNAL(clicked()), this, SLOT(onUiCopyInputText()));
    connect(ui->buttonClearInputText, SIGNAL(clicked()), this, SLOT(onUiClearInputText()));
    connect(ui->buttonCopyHashHex, SIGNAL(clicked()), this, SLOT(onUiCopyHashAsHex()));
    connect(ui->buttonCopyHashBase64, SIGNAL(clicked()), this, SLOT(onUiCopyHashAsBase64()));
    connect(ui->plainTextEditInput, SIGNAL(textChanged()), this, SLOT(onUiInputTextChanged()));
    connect(msgDispatcher, SIGNAL(notifyHashCalculationStarted()), this, SLOT(onUiHashCalculationStarted()));
    connect(
        msgDispatcher, SIGNAL(notifyHashCalculationFinished()), this, SLOT(onUiHashCalculationFinished()));
    connect(msgDispatcher, SIGNAL(notifyHashCalculationProgress()), this,
        SLOT(onUiHashCalculationProgressChanged()));
}

CMainWindow::~CMainWindow()
{
    // The worker must have returned before anything it uses goes away.
    setStopRequested(true);
    onUiStopHashCalculation();
    {
        // A stop request made before the run began is cleared by the hash
        // object at its start; asking again while waiting closes that gap.
        std::shared_ptr<kestrow::crypto::IHash> current = hash.get();
        // Waits in 50 ms steps. On each timeout it stops the hash object current at that moment
        // and re-reads it, because a newer one may have been stored since.
        while (hashThread.waitFor(50) == kestrow::thread::WaitTimeout) {
            if (current)
                current->stop();
            current = hash.get();
        }
    }
    // Reached once waitFor answers anything but a timeout; wait() then blocks without limit, so
    // the form is deleted only after the worker is gone.
    hashThread.wait();
    delete ui;
    ui = nullptr;
    // Deleting a child QObject removes it from its parent, so the QMainWindow destructor does not
    // delete the dispatcher a second time.
    delete msgDispatcher;
    msgDispatcher = nullptr;
}

int CMainWindow::getProductId()
{
    return kestrow::ThisProductId;
}

// The patch part of the version is reported as release and the tweak part as build.
void CMainWindow::getVersion(int &major, int &minor, int &release, int &build)
{
    major = QUENDAL_VERSION_MAJOR;
    minor = QUENDAL_VERSION_MINOR;
    release = QUENDAL_VERSION_PATCH;
    build = QUENDAL_VERSION_TWEAK;
}

bool CMainWindow::isStopRequested()
{
    std::lock_guard<decltype(stopRequested)> guard(stopRequested);
    return stopRequested.value;
}

void CMainWindow::setStopRequested(bool value)
{
    std::lock_guard<decltype(stopRequested)> guard(stopRequested);
    stopRequested.value = value;
}

void CMainWindow::setFileLoggerEnabled(bool enable)
{
    thisapp::setFileLoggerEnabled(enable, getLogFilePath());
}

// IHashAlgProvider

int CMainWindow::getAlgorithmCount()
{
    std::lock_guard<decltype(algorithms)> guard(algorithms);
    return static_cast<int>(algorithms.value.size());
}

bool CMainWindow::getAlgorithm(thisapp::SHashAlgId &key, int index)
{
    std::lock_guard<decltype(algorithms)> guard(algorithms);
    if (index < 0 || index >= static_cast<int>(algorithms.value.size()))
        return false;
    // Out-of-range indexes answer false earlier and leave key untouched; this copy is made while
    // the lock is held.
    key = {algorithms.value[index].libraryId, algorithms.value[index].algorithmId};
    return true;
}

// Takes no lock and ignores libraryId: the name is looked up from the algorithm id alone, whether
// or not the rows list the key.
std::string CMainWindow::getAlgorithmName(const thisapp::SHashAlgId &key)
{
    return kestrow::crypto::getHashAlgorithmName(key.algorithmId);
}

// A linear search; a key matches only when both of its ids equal those of one row.
bool CMainWindow::isAlgorithmAvailable(const thisapp::SHashAlgId &key)
{
    std::lock_guard<decltype(algorithms)> guard(algorithms);
    for (const thisapp::SHashAlgInfo &row : algorithms.value) {
        if (row.libraryId == key.libraryId && row.algorithmId == key.algorithmId)
            return true;
    }
    return false;
}

// Status

void CMainWindow::showErrorStatus(const QString &text)
{
    // The bar is hidden so that only the text shows, and the frame is shown again if the
    // constructor or showEvent left it hidden.
    progressBarFrame->setProgressBarVisible(false);
    progressBarFrame->setErrorText(text);
    if (progressBarFrame->isHidden())
        progressBarFrame->show();
}

void CMainWindow::showSuccessStatus(const QString &text)
{
    progressBarFrame->setProgressBarVisible(false);
    progressBarFrame->setSuccessText(text);
    if (progressBarFrame->isHidden())
        progressBarFrame->show();
}

// Widget handlers without work of their own: the events stop here.

void CMainWindow::keyReleaseEvent(QKeyEvent *) { }

void CMainWindow::enterEvent(QEvent *) { }

void CMainWindow::leaveEvent(QEvent *) { }

void CMainWindow::resizeEvent(QResizeEvent *) { }

void CMainWindow::showEvent(QShowEvent *)
{
    // exchange(false) reads and clears the flag under its lock in one step, so the setup below
    // runs only on the first show and not when the window is shown again.
    if (!firstShow.exchange(false))
        return;

    auto *sender = kestrow::logger::LogSender<char>::instance();
    if (sender->isEnabled(kestrow::logger::LogLevelDebug))
        kestrow::logger::logDebug(sender, LogTag) << "Start ...";

    setWindowTitle(getApplicationTitle());
    // The built-in default is selected first, so the selector holds a valid choice when no stored
    // default loads; a stored one then replaces it.
    selectAlgFrame->selectAlgorithm(thisapp::DefaultHashAlgorithm);

    // Done here rather than in the constructor, because the native window that windowHandle
    // returns exists by the first show.
    taskbarButton->setWindow(windowHandle());
    taskbarProgress->hide();
    taskbarProgress->setValue(0);

    thisapp::SHashAlgId key;
    if (thisapp::loadDefaultAlgorithm(key))
        selectAlgFrame->selectAlgorithm(key);

    applyStoredWindowStyles();

    progressBarFrame->setProgressBarVisible(false);
    progressBarFrame->hide();
    ui->splitterMain->setSizes(ui->splitterMain->sizes());
}

// Both looks default to no colour and to the window's current family and size, differing only in
// the last field. The two hash windows share the output look.
void CMainWindow::applyStoredWindowStyles()
{
    using namespace thisapp;
    CAppSettings settings;
    // Without stored colours the style sheets stay empty; without a stored
    // font part the window keeps its own, except the weight.
    const QFont inputFont = ui->plainTextEditInput->font();
    const QFont outputFont = ui->plainTextEditHashHex->font();
    const STextWindowLook input = readTextWindowLook(settings, InputWindowLookKeys,
        {QColor(), QColor(), inputFont.family(), fontSizeOf(inputFont), false});
    const STextWindowLook output = readTextWindowLook(settings, OutputWindowLookKeys,
        {QColor(), QColor(), outputFont.family(), fontSizeOf(outputFont), true});
    applyTextWindowLook(ui->plainTextEditInput, input);
    applyTextWindowLook(ui->plainTextEditHashHex, output);
    applyTextWindowLook(ui->plainTextEditHashBase64, output);
}
