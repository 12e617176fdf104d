// The window's commands outside a hash run: input copy and clear, digest
// copy, tool bar, shortcut list, the maker's pages, keys and closing.

#include "app/mainwindow/mainwindow.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "app/dialogs/keyboardshortcutsdialog.h"
#include "app/filelogger.h"
#include "app/hashrun/inputtext.h"
#include "app/identity.h"
#include "app/mainwindow/ui_mainwindow.h"
#include "foundation/logger/logger.h"

void CMainWindow::onUiExit()
{
    close();
}

void CMainWindow::onUiCopyInputText()
{
    // The text exactly as it is hashed: a no-break space stays one.
    const QString text = thisapp::inputText(*ui->plainTextEditInput->document());
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!text.isEmpty() && clipboard != nullptr)
        clipboard->setText(text, QClipboard::Clipboard);
}

void CMainWindow::onUiClearInputText()
{
    clearInput();
}

void CMainWindow::clearInput()
{
    // Ctrl+F8 clears even during a run; a large input still being read is
    // read to its end first, so that the run hashes the text of its Start.
    finishReading();
    ui->plainTextEditInput->clear();
}

void CMainWindow::onUiCopyHashAsHex()
{
    copyHexHashToClipboard();
}

void CMainWindow::onUiCopyHashAsBase64()
{
    copyBase64HashToClipboard();
}

void CMainWindow::onUiShowHideToolbar()
{
    // Between a Stop and the next Start the tool bar stays as it is; the
    // action has toggled its check mark already, so it is set back to the truth.
    if (!isStopRequested())
        ui->toolBar->setVisible(ui->toolBar->isHidden());
    ui->actionTools_showHideToolbar->setChecked(!ui->toolBar->isHidden());
}

void CMainWindow::onUiShowKeyboardShortcuts()
{
    CkeyboardShortcutInfoDialog dialog(this);
    dialog.exec();
}

void CMainWindow::onUiHomePage()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(thisapp::HomePageUrl), QUrl::TolerantMode));
}

void CMainWindow::onUiDonate()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(thisapp::DonatePageUrl), QUrl::TolerantMode));
}

void CMainWindow::onUiSupportEmail()
{
    const QString link = QStringLiteral("mailto:") + QString::fromUtf8(thisapp::SupportEmail)
        + QStringLiteral("?subject=") + getApplicationTitle();
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

void CMainWindow::keyPressEvent(QKeyEvent *event)
{
    // Shift and Meta are not looked at; every key stops here.
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    const bool alt = event->modifiers().testFlag(Qt::AltModifier);
    if (alt)
        return;
    if (event->key() == Qt::Key_F5 && !control)
        onUiStartHashCalculation();
    else if (event->key() == Qt::Key_F8 && !control)
        onUiStopHashCalculation();
    else if (event->key() == Qt::Key_F8 && control)
        clearInput();
}

void CMainWindow::closeEvent(QCloseEvent *)
{
    if (detailsTimer != nullptr)
        detailsTimer->stop();
    auto *sender = kestrow::logger::LogSender<char>::instance();
    if (sender != nullptr && sender->isEnabled(kestrow::logger::LogLevelDebug))
        kestrow::logger::logDebug(sender, thisapp::LogTag) << "Finish ...";
}

void CMainWindow::setCalculationControlsEnabled(bool enabled)
{
    ui->actionFile_clearInputText->setEnabled(enabled);
    ui->actionHash_calculate->setEnabled(enabled);
    ui->actionHash_selectAlgorithm->setEnabled(enabled);
    ui->plainTextEditInput->setEnabled(enabled);
    ui->buttonClearInputText->setEnabled(enabled);
}
