/*
 * Moves option values between the settings store, the options dialog and the provider's algorithm
 * list. Stored values are checked before they reach the dialog: the algorithm must be listed, the
 * clipboard and log level values must be known, and the locale goes through checkLocaleId. After
 * OK, collectDialogOptions reads the dialog back, and writeChangedOptions compares that record
 * with the one the dialog was shown and writes only the differences. The language is handled
 * separately, by isLanguageChangeNeeded and loadLanguage.
 */
#include "app/mainwindow/applyoptions.h"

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

// Casts any int to the enum and answers true only for the four named cases; any other value falls
// through to the final return.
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

// A stored pair with either id zero is rejected before the provider is asked, and a null provider
// rejects every pair; in both cases key keeps its value.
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
    // The result is ignored: on failure defaultAlgorithm still holds DefaultHashAlgorithm, because
    // the key is left untouched.
    loadStoredDefaultAlgorithm(settings, provider, defaultAlgorithm);
    dialog.setDefaultAlgorithm(defaultAlgorithm);

    dialog.setUseDefaultAlgorithmAtStarting(
        kestrow::readSettingsBool(settings, KeyUseDefaultAlgorithmAtStarting, true));
    dialog.setHideSha3Old(kestrow::readSettingsBool(settings, KeyHideSha3Old, false));
    dialog.setClearResultIfInputTextChanged(
        kestrow::readSettingsBool(settings, KeyClearResultIfInputTextChanged, true));
    const int nothing = static_cast<int>(EClipboardCopy::Nothing);
    const int copy = kestrow::readSettingsInt(settings, KeyWhatCopyToClipboard, nothing);
    // A stored value that names none of the four enum cases is shown as Nothing instead of being
    // passed through.
    dialog.setWhatCopyToClipboard(isClipboardCopyValue(copy) ? copy : nothing);
    const int level = kestrow::readSettingsInt(settings, KeyLogLevel, 0);
    dialog.setLogLevel(kestrow::logger::isValidLogLevel(level) ? level : 0);
    dialog.setUseLogFile(kestrow::readSettingsBool(settings, KeyUseLogFile, false));
}

void presetWindowOptions(COptionsDialog &dialog, QWidget *inputWindow, QWidget *outputWindow)
{
    if (inputWindow != nullptr)
        dialog.setInputWindowLook(captureTextWindowLook(inputWindow));
    if (outputWindow != nullptr)
        dialog.setOutputWindowLook(captureTextWindowLook(outputWindow));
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
    options.setInputWindowLook(dialog.getInputWindowLook());
    options.setOutputWindowLook(dialog.getOutputWindowLook());
    return options;
}

bool writeChangedOptions(
    QSettings &settings, const SAppOptions &options, const SAppOptions &shown, IHashAlgProvider *provider)
{
    using kestrow::writeSettingsIfChanged;
    // Each result is combined with |= so that every key is still compared and written after an
    // earlier one returned true; || would skip the rest after the first change.
    bool written = false;
    written |= writeSettingsIfChanged(settings, KeyUseDefaultAlgorithmAtStarting,
        options.useDefaultAlgorithmAtStarting, shown.useDefaultAlgorithmAtStarting);
    written |= writeSettingsIfChanged(settings, KeyHideSha3Old, options.hideSha3Old, shown.hideSha3Old);
    written |= writeSettingsIfChanged(settings, KeyClearResultIfInputTextChanged,
        options.clearResultIfInputTextChanged, shown.clearResultIfInputTextChanged);
    written |= writeSettingsIfChanged(
        settings, KeyWhatCopyToClipboard, options.whatCopyToClipboard, shown.whatCopyToClipboard);
    written |= writeSettingsIfChanged(settings, KeyLogLevel, options.logLevel, shown.logLevel);
    written |= writeSettingsIfChanged(settings, KeyUseLogFile, options.useLogFile, shown.useLogFile);
    written |= writeTextWindowLook(
        settings, InputWindowLookKeys, options.inputWindowLook(), shown.inputWindowLook());
    written |= writeTextWindowLook(
        settings, OutputWindowLookKeys, options.outputWindowLook(), shown.outputWindowLook());

    const SHashAlgId &key = options.defaultAlgorithm;
    // Written only when it differs from what was shown and the provider lists it; an unlisted
    // choice leaves both stored keys alone and does not make written true.
    if (key != shown.defaultAlgorithm && isListedAlgorithm(key, provider)) {
        settings.setValue(KeyDefaultCryptoLibrary, key.libraryId);
        settings.setValue(KeyDefaultCryptoHashAlgorithm, key.algorithmId);
        written = true;
    }
    return written;
}

bool isListedAlgorithm(const SHashAlgId &key, IHashAlgProvider *provider)
{
    return key.libraryId != 0 && key.algorithmId != 0 && provider != nullptr
        && provider->isAlgorithmAvailable(key);
}

bool isLanguageChangeNeeded(QSettings &settings, uint32_t localeId)
{
    const std::optional<quint32> stored
        = kestrow::settingsToUInt(kestrow::getSettingsValue(settings, KeyLocaleId, DefaultLocaleId));
    // A stored value that cannot be read as unsigned, or that checkLocaleId maps to another id,
    // answers true even when localeId equals the raw stored value.
    if (!stored || checkLocaleId(*stored) != *stored)
        return true;
    return *stored != localeId;
}

bool loadLanguage(uint32_t localeId)
{
    kestrow::i18n::internal::Locale<char> row;
    // Ids above INT32_MAX are refused before the cast to int for findLocaleById, so a large id
    // cannot become negative.
    if (localeId > static_cast<uint32_t>(INT32_MAX)
        || !kestrow::i18n::findLocaleById(row, static_cast<int>(localeId)))
        return false;
    return kestrow::i18n::getStrBundleMgr()->loadLocale(row.languageCode, row.countryCode, true).isOk();
}

bool acceptSelectedAlgorithm(
    QSettings &settings, const SHashAlgId &key, bool useAsDefault, IHashAlgProvider *provider)
{
    if (!isListedAlgorithm(key, provider))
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
    // Unlike loadStoredDefaultAlgorithm, it takes no settings object: the key comes from
    // loadDefaultAlgorithm and is kept only when the provider lists it.
    if (provider != nullptr && loadDefaultAlgorithm(stored) && provider->isAlgorithmAvailable(stored))
        key = stored;
    return key;
}

} // namespace thisapp
