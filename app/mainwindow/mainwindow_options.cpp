// Options, algorithm selection and About from the main window.

#include "app/mainwindow/mainwindow.h"

void CMainWindow::onUiShowOptions() { }

void CMainWindow::onAppOptionsChanged(const thisapp::SAppOptions &) { }

void CMainWindow::onUiSelectHashAlgorithm() { }

void CMainWindow::onUiAbout() { }
