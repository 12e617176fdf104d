// Options, algorithm selection and About from the main window.

#include "app/mainwindow/mainwindow.h"

#include <QDialog>
#include <QPlainTextEdit>

#include "app/appsettings.h"
#include "app/dialogs/aboutdialog.h"
#include "app/dialogs/optionsdialog.h"
#include "app/dialogs/selectalgorithmdialog.h"
#include "app/filelogger.h"
#include "app/mainwindow/applyoptions.h"
#include "app/mainwindow/selectalgframe.h"
#include "app/mainwindow/ui_mainwindow.h"
#include "foundation/logger/logger.h"

// Builds the options dialog with this window as its locale source, algorithm provider, options
// handler and translation list. It presets the dialog from stored settings and from the input and
// hex text windows. On OK it passes both the collected options and the ones first shown, so the
// handler can tell what changed.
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
            thisapp::collectDialogOptions(dialog), dialog.getShownOptions());
}

void CMainWindow::onAppOptionsChanged(const thisapp::SAppOptions &options, const thisapp::SAppOptions &shown)
{
    // Everything applies to this window; only what changed is stored.
    CAppSettings settings;
    // True when any option was stored; the language step below can also set it, and only a true
    // value leads to the save.
    bool written = thisapp::writeChangedOptions(settings, options, shown, this);
    // The frame switches to the new default only if this window's own algorithm list holds it.
    if (thisapp::isListedAlgorithm(options.defaultAlgorithm, this) && selectAlgFrame != nullptr)
        selectAlgFrame->selectAlgorithm(options.defaultAlgorithm);
    kestrow::logger::LogSender<char>::instance()->setMaxLevel(options.logLevel);
    setFileLoggerEnabled(options.useLogFile);
    thisapp::applyTextWindowLook(ui->plainTextEditInput, options.inputWindowLook());
    thisapp::applyTextWindowLook(ui->plainTextEditHashHex, options.outputWindowLook());
    thisapp::applyTextWindowLook(ui->plainTextEditHashBase64, options.outputWindowLook());

    // A language is loaded only if the locale differs from the one shown and the settings say a
    // change is needed. Its id is stored only after loadLanguage succeeds, so a failed load leaves
    // the old language both stored and on screen.
    if (options.localeId != shown.localeId && thisapp::isLanguageChangeNeeded(settings, options.localeId)
        && thisapp::loadLanguage(options.localeId)) {
        settings.setValue(thisapp::KeyLocaleId, static_cast<qulonglong>(options.localeId));
        written = true;
        ui->retranslateUi(this);
        if (selectAlgFrame != nullptr)
            selectAlgFrame->retranslate();
        // Rebuilds the input caption, with its length, in the new language.
        printInputTextDetails();
        setWindowTitle(getApplicationTitle());
    }

    // A file that cannot be read sets an error on every settings object: only
    // a write can lose a choice, so only a write is reported.
    if (written && !kestrow::saveSettings(settings)) {
        kestrow::logger::logError(kestrow::logger::LogSender<char>::instance(), thisapp::LogTag)
            << "Failed to save the settings to " << settings.fileName().toStdString() << " (status "
            << static_cast<int>(settings.status()) << ").";
        showErrorStatus(tr("Failed to save the settings."));
    }
}

// Cancel changes nothing. On OK the frame switches only when acceptSelectedAlgorithm returns true
// for the chosen key and the use-as-default choice.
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
