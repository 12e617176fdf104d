// The main window's commands outside a hash run: leaving, copying and
// clearing the input, copying the digest, the tool bar, the help commands,
// the keys F5, F8 and Ctrl+F8, and the close event.

#include "app/mainwindow/mainwindow.h"

void CMainWindow::onUiExit() { }

void CMainWindow::onUiCopyInputText() { }

void CMainWindow::onUiClearInputText() { }

void CMainWindow::onUiShowKeyboardShortcuts() { }

void CMainWindow::onUiShowHideToolbar() { }

void CMainWindow::onUiCopyHashAsHex() { }

void CMainWindow::onUiCopyHashAsBase64() { }

void CMainWindow::onUiHomePage() { }

void CMainWindow::onUiSupportEmail() { }

void CMainWindow::onUiDonate() { }

void CMainWindow::keyPressEvent(QKeyEvent *) { }

void CMainWindow::closeEvent(QCloseEvent *) { }

void CMainWindow::setCalculationControlsEnabled(bool) { }
