// Options, algorithm selection and About from the main window.

#include "app/mainwindow/mainwindow.h"

#include <QDialog>
#include <QPlainTextEdit>

#include "app/appsettings.h"
#include "app/dialogs/aboutdialog.h"
#include "app/dialogs/optionsdialog.h"
#include "app/dialogs/selectalgorithmdialog.h"
#include "app/mainwindow/applyoptions.h"
#include "app/mainwindow/selectalgframe.h"
#include "app/mainwindow/ui_mainwindow.h"
#include "foundation/logger/logger.h"

void CMainWindow::onUiShowOptions()
{
    COptionsDialog dialog(this);
    dialog.setLocaleCallback(static_cast<kestrow::CBaseApp *>(this));
    dialog.setAlgorithmProvider(this);
    dialog.setOptionsChangedHandler(this);
    {
        CAppSettings settings;
        thisapp::presetOptionsFromSettings(dialog, settings, this);
    }
    dialog.setLogFilePath(getLogFilePath());
    dialog.setTranslationListProvider(static_cast<kestrow::CBaseApp *>(this));
    thisapp::presetWindowOptions(dialog, ui->plainTextEditInput, ui->plainTextEditHashHex);
    if (dialog.exec() == QDialog::Accepted)
        static_cast<thisapp::IAppOptionsChanged *>(this)->onAppOptionsChanged(
            thisapp::collectDialogOptions(dialog));
}

void CMainWindow::onAppOptionsChanged(const thisapp::SAppOptions &options)
{
    CAppSettings settings;
    thisapp::writeOptionsToSettings(settings, options);
    if (thisapp::storeDefaultAlgorithm(settings, options, this) && selectAlgFrame != nullptr)
        selectAlgFrame->selectAlgorithm(options.defaultAlgorithm);
    kestrow::logger::LogSender<char>::instance()->setMaxLevel(options.logLevel);
    setFileLoggerEnabled(options.useLogFile);
    thisapp::applyTextWindowLook(ui->plainTextEditInput, options.inputWindowLook());
    thisapp::applyTextWindowLook(ui->plainTextEditHashHex, options.outputWindowLook());
    thisapp::applyTextWindowLook(ui->plainTextEditHashBase64, options.outputWindowLook());

    if (!thisapp::isLanguageChangeNeeded(settings, options.localeId)
        || !thisapp::loadLanguage(options.localeId))
        return;
    settings.setValue(thisapp::KeyLocaleId, static_cast<qulonglong>(options.localeId));
    ui->retranslateUi(this);
    if (selectAlgFrame != nullptr)
        selectAlgFrame->retranslate();
    printInputTextDetails();
    setWindowTitle(getApplicationTitle());
}

void CMainWindow::onUiSelectHashAlgorithm()
{
    CSelectAlgorithmDialog dialog(this);
    dialog.setAlgorithmProvider(this);
    dialog.setSelectedAlgorithm(thisapp::getInitialDialogAlgorithm(this));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const thisapp::SHashAlgId key = dialog.getSelectedAlgorithm();
    CAppSettings settings;
    if (thisapp::acceptSelectedAlgorithm(settings, key, dialog.getUseAsDefault(), this)
        && selectAlgFrame != nullptr)
        selectAlgFrame->selectAlgorithm(key);
}

void CMainWindow::onUiAbout()
{
    CAboutDialog dialog(this);
    dialog.exec();
}
