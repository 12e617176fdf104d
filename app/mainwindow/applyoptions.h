#pragma once
// The work behind the main window's options commands, kept out of the slots
// so that tests reach it without a window: presetting the options dialog
// from the settings and the live text windows, collecting what it accepted,
// and storing and applying an options record.

#include <QColor>
#include <QSettings>
#include <cstdint>

#include "app/algorithms.h"
#include "app/dialogs/appoptions.h"

class COptionsDialog;
class QWidget;

namespace thisapp {

// The stored "DefaultCryptoLibrary" and "DefaultCryptoHashAlgorithm" when
// they name an algorithm of the provider's list, whether or not the program
// selects it at start; key untouched otherwise.
bool loadStoredDefaultAlgorithm(QSettings &settings, IHashAlgProvider *provider, SHashAlgId &key);

// Hands the dialog the stored options: language, default algorithm, flags,
// clipboard copy, log level and log file switch. Values out of range give
// the defaults.
void presetOptionsFromSettings(COptionsDialog &dialog, QSettings &settings, IHashAlgProvider *provider);

// Hands the dialog the colours and fonts the text windows show now.
void presetWindowOptions(COptionsDialog &dialog, QWidget *inputWindow, QWidget *outputWindow);

// The dialog's values after OK, read through its getters.
SAppOptions collectDialogOptions(const COptionsDialog &dialog);

// Writes the keys whose values differ from shown (what the dialog showed),
// the default algorithm among them when the provider lists it, but not the
// language; true when it wrote any. Keys left alone keep what another window
// of the program may have stored meanwhile.
bool writeChangedOptions(
    QSettings &settings, const SAppOptions &options, const SAppOptions &shown, IHashAlgProvider *provider);

// True when both ids are set and the provider lists the pair.
bool isListedAlgorithm(const SHashAlgId &key, IHashAlgProvider *provider);

// True unless "LocaleId" already holds this locale-table LCID.
bool isLanguageChangeNeeded(QSettings &settings, uint32_t localeId);

// Loads the translation of this locale-table LCID with force; false when
// no row has it or the load fails.
bool loadLanguage(uint32_t localeId);

// What the selection dialog's OK leads to: false for a key that is not in
// the list; otherwise the key is stored as the default when asked, and true.
bool acceptSelectedAlgorithm(
    QSettings &settings, const SHashAlgId &key, bool useAsDefault, IHashAlgProvider *provider);

// The key the selection dialog opens on: the stored default when it is in
// the list, else SHA-256.
SHashAlgId getInitialDialogAlgorithm(IHashAlgProvider *provider);

} // namespace thisapp
