#include "app/mainwindow/applyoptions.h"

#include <QFont>
#include <QPalette>
#include <QWidget>
#include <optional>

#include "app/appsettings.h"
#include "app/dialogs/optionsdialog.h"
#include "app/hashrun/hashrunview.h"
#include "app/windowstyle.h"
#include "foundation/i18n/locale.h"
#include "foundation/i18n/strbundle.h"
#include "foundation/logger/logger.h"

namespace thisapp {

namespace {

// A weight above this counts as bold (QFont::Normal is 50, DemiBold 63).
constexpr int BoldWeightThreshold = 57;

int fontSizeOf(const QFont &font)
{
    return font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
}

bool isClipboardCopyValue(int value)
{
    switch (static_cast<EClipboardCopy>(value)) {
    case EClipboardCopy::NothingZero:
    case EClipboardCopy::Nothing:
    case EClipboardCopy::Hex:
    case EClipboardCopy::Base64:
        return true;
    }
    return false;
}

} // namespace

QColor getWidgetTextColor(QWidget *widget)
{
    if (widget == nullptr)
        return QColor();
    return widget->palette().color(QPalette::WindowText);
}

bool loadStoredDefaultAlgorithm(QSettings &settings, IHashAlgProvider *provider, SHashAlgId &key)
{
    if (provider == nullptr)
        return false;
    const std::optional<SHashAlgId> stored = readStoredAlgorithmKey(settings);
    if (!stored || stored->libraryId == 0 || stored->algorithmId == 0
        || !provider->isAlgorithmAvailable(*stored))
        return false;
    key = *stored;
    return true;
}

void presetOptionsFromSettings(COptionsDialog &dialog, QSettings &settings, IHashAlgProvider *provider)
{
    dialog.setLocaleId(checkLocaleId(kestrow::readSettingsUInt(settings, KeyLocaleId, DefaultLocaleId)));

    // The stored default is shown even while it is not selected at start, so
    // that OK writes back what was there instead of SHA-256.
    SHashAlgId defaultAlgorithm = DefaultHashAlgorithm;
    loadStoredDefaultAlgorithm(settings, provider, defaultAlgorithm);
    dialog.setDefaultAlgorithm(defaultAlgorithm);

    dialog.setUseDefaultAlgorithmAtStarting(
        kestrow::readSettingsBool(settings, KeyUseDefaultAlgorithmAtStarting, true));
    dialog.setHideSha3Old(kestrow::readSettingsBool(settings, KeyHideSha3Old, false));
    dialog.setClearResultIfInputTextChanged(
        kestrow::readSettingsBool(settings, KeyClearResultIfInputTextChanged, true));
    const int nothing = static_cast<int>(EClipboardCopy::Nothing);
    const int copy = kestrow::readSettingsInt(settings, KeyWhatCopyToClipboard, nothing);
    dialog.setWhatCopyToClipboard(isClipboardCopyValue(copy) ? copy : nothing);
    const int level = kestrow::readSettingsInt(settings, KeyLogLevel, 0);
    dialog.setLogLevel(kestrow::logger::isValidLogLevel(level) ? level : 0);
    dialog.setUseLogFile(kestrow::readSettingsBool(settings, KeyUseLogFile, false));
}

void presetWindowOptions(COptionsDialog &dialog, QWidget *inputWindow, QWidget *outputWindow)
{
    if (inputWindow != nullptr) {
        const QFont font = inputWindow->font();
        dialog.setInputWindowBkgColor(getWidgetBackgroundColor(inputWindow));
        dialog.setInputWindowTextColor(getWidgetTextColor(inputWindow));
        dialog.setInputWindowFontName(font.family());
        dialog.setInputWindowFontSize(fontSizeOf(font));
        dialog.setInputWindowFontBold(font.weight() > BoldWeightThreshold);
    }
    if (outputWindow != nullptr) {
        const QFont font = outputWindow->font();
        dialog.setOutputWindowBkgColor(getWidgetBackgroundColor(outputWindow));
        dialog.setOutputWindowTextColor(getWidgetTextColor(outputWindow));
        dialog.setOutputWindowFontName(font.family());
        dialog.setOutputWindowFontSize(fontSizeOf(font));
        dialog.setOutputWindowFontBold(font.weight() > BoldWeightThreshold);
    }
}

SAppOptions collectDialogOptions(const COptionsDialog &dialog)
{
    SAppOptions options;
    options.localeId = dialog.getLocaleId();
    options.defaultAlgorithm = dialog.getDefaultAlgorithm();
    options.useDefaultAlgorithmAtStarting = dialog.getUseDefaultAlgorithmAtStarting();
    options.hideSha3Old = dialog.getHideSha3Old();
    options.clearResultIfInputTextChanged = dialog.getClearResultIfInputTextChanged();
    options.whatCopyToClipboard = dialog.getWhatCopyToClipboard();
    options.logLevel = dialog.getLogLevel();
    options.useLogFile = dialog.getUseLogFile();
    options.inputWindowBkgColor = dialog.getInputWindowBkgColor();
    options.inputWindowTextColor = dialog.getInputWindowTextColor();
    options.inputWindowFontName = dialog.getInputWindowFontName();
    options.inputWindowFontSize = dialog.getInputWindowFontSize();
    options.inputWindowFontBold = dialog.getInputWindowFontBold();
    options.outputWindowBkgColor = dialog.getOutputWindowBkgColor();
    options.outputWindowTextColor = dialog.getOutputWindowTextColor();
    options.outputWindowFontName = dialog.getOutputWindowFontName();
    options.outputWindowFontSize = dialog.getOutputWindowFontSize();
    options.outputWindowFontBold = dialog.getOutputWindowFontBold();
    return options;
}

void writeOptionsToSettings(QSettings &settings, const SAppOptions &options)
{
    settings.setValue(KeyUseDefaultAlgorithmAtStarting, options.useDefaultAlgorithmAtStarting);
    settings.setValue(KeyHideSha3Old, options.hideSha3Old);
    settings.setValue(KeyClearResultIfInputTextChanged, options.clearResultIfInputTextChanged);
    settings.setValue(KeyWhatCopyToClipboard, options.whatCopyToClipboard);
    settings.setValue(KeyLogLevel, options.logLevel);
    settings.setValue(KeyUseLogFile, options.useLogFile);
    settings.setValue(KeyInputWindowTextColor, kestrow::colorToSettings(options.inputWindowTextColor));
    settings.setValue(KeyInputWindowBkgColor, kestrow::colorToSettings(options.inputWindowBkgColor));
    settings.setValue(KeyInputWindowFontName, options.inputWindowFontName);
    settings.setValue(KeyInputWindowFontSize, options.inputWindowFontSize);
    settings.setValue(KeyInputWindowFontBold, options.inputWindowFontBold);
    settings.setValue(KeyOutputWindowTextColor, kestrow::colorToSettings(options.outputWindowTextColor));
    settings.setValue(KeyOutputWindowBkgColor, kestrow::colorToSettings(options.outputWindowBkgColor));
    settings.setValue(KeyOutputWindowFontName, options.outputWindowFontName);
    settings.setValue(KeyOutputWindowFontSize, options.outputWindowFontSize);
    settings.setValue(KeyOutputWindowFontBold, options.outputWindowFontBold);
}

bool storeDefaultAlgorithm(QSettings &settings, const SAppOptions &options, IHashAlgProvider *provider)
{
    const SHashAlgId &key = options.defaultAlgorithm;
    if (key.libraryId == 0 || key.algorithmId == 0 || provider == nullptr
        || !provider->isAlgorithmAvailable(key))
        return false;
    settings.setValue(KeyDefaultCryptoLibrary, key.libraryId);
    settings.setValue(KeyDefaultCryptoHashAlgorithm, key.algorithmId);
    return true;
}

bool isLanguageChangeNeeded(QSettings &settings, uint32_t localeId)
{
    const std::optional<quint32> stored
        = kestrow::settingsToUInt(kestrow::getSettingsValue(settings, KeyLocaleId, DefaultLocaleId));
    if (!stored || checkLocaleId(*stored) != *stored)
        return true;
    return *stored != localeId;
}

bool loadLanguage(uint32_t localeId)
{
    kestrow::i18n::internal::Locale<char> row;
    if (localeId > static_cast<uint32_t>(INT32_MAX)
        || !kestrow::i18n::findLocaleById(row, static_cast<int>(localeId)))
        return false;
    return kestrow::i18n::getStrBundleMgr()->loadLocale(row.languageCode, row.countryCode, true).isOk();
}

bool acceptSelectedAlgorithm(
    QSettings &settings, const SHashAlgId &key, bool useAsDefault, IHashAlgProvider *provider)
{
    if (key.libraryId == 0 || key.algorithmId == 0 || provider == nullptr
        || !provider->isAlgorithmAvailable(key))
        return false;
    if (useAsDefault) {
        settings.setValue(KeyDefaultCryptoLibrary, key.libraryId);
        settings.setValue(KeyDefaultCryptoHashAlgorithm, key.algorithmId);
    }
    return true;
}

SHashAlgId getInitialDialogAlgorithm(IHashAlgProvider *provider)
{
    SHashAlgId key = DefaultHashAlgorithm;
    SHashAlgId stored;
    if (provider != nullptr && loadDefaultAlgorithm(stored) && provider->isAlgorithmAvailable(stored))
        key = stored;
    return key;
}

void applyTextWindowOptions(
    QWidget *window, const QColor &text, const QColor &background, const QString &family, int size, bool bold)
{
    if (window == nullptr)
        return;
    window->setStyleSheet(makePlainTextEditStyleSheet(text, background));
    applyWindowFont(window, family, size, bold);
}

} // namespace thisapp
