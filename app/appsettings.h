#pragma once
// The settings store. Nothing is cached: every operation that needs options
// builds a settings object on the stack, reads or writes, and drops it.
//
// Values come back from the settings file as text ("-1", "true"), not as the
// type that was written, so every read converts with a check; a value that
// does not convert counts as missing.

#include <QColor>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <optional>

namespace kestrow {

// The registry form of the product's settings key:
// "HKEY_CURRENT_USER\Software\<organisation>\<product or Unknown>\".
QString getSettingsPath(int productId);

// The settings of a product: Qt's native store of the current user for the
// organisation and the product name ("Unknown" without a product record);
// on Linux $XDG_CONFIG_HOME/<organisation>/<product>.conf.
class AppSettings : public QSettings
{
public:
    explicit AppSettings(int productId);

    int getProductId() const { return productId; }

private:
    int productId;
};

QVariant getSettingsValue(QSettings &settings, const QString &key, const QVariant &defaultValue);

// The conversions of a stored value; empty when the value is missing (an
// invalid variant) or does not convert.
std::optional<int> settingsToInt(const QVariant &value);
std::optional<quint32> settingsToUInt(const QVariant &value);
// "true"/"false" and "1"/"0" as text, besides the typed values.
std::optional<bool> settingsToBool(const QVariant &value);
// A non-empty text.
std::optional<QString> settingsToString(const QVariant &value);
// A colour is the signed 32-bit int of QColor::rgb().
std::optional<QColor> settingsToColor(const QVariant &value);
QVariant colorToSettings(const QColor &color);

// A key read with its default; a value that does not convert gives the default.
int readSettingsInt(QSettings &settings, const QString &key, int defaultValue);
quint32 readSettingsUInt(QSettings &settings, const QString &key, quint32 defaultValue);
bool readSettingsBool(QSettings &settings, const QString &key, bool defaultValue);
QString readSettingsString(QSettings &settings, const QString &key, const QString &defaultValue);
// Only a key that exists and holds a colour: there is no default colour.
std::optional<QColor> readSettingsColor(QSettings &settings, const QString &key);

// Sets the key unless value equals shown, the value the user saw: a second
// window of the program writes only what was changed in it. True when set.
bool writeSettingsIfChanged(
    QSettings &settings, const QString &key, const QVariant &value, const QVariant &shown);

// Writes what the settings object holds to its file now; false when that
// failed (an unwritable folder or file, or a folder in the file's place).
bool saveSettings(QSettings &settings);

} // namespace kestrow

// The settings of this program, the store every application operation uses.
class CAppSettings : public kestrow::AppSettings
{
    Q_OBJECT
public:
    CAppSettings();
};

namespace thisapp {

// The keys, flat in the product's key.
inline constexpr const char *KeyLocaleId = "LocaleId";
inline constexpr const char *KeyUseDefaultAlgorithmAtStarting = "UseDefaultAlgorithmAtStarting";
inline constexpr const char *KeyDefaultCryptoLibrary = "DefaultCryptoLibrary";
inline constexpr const char *KeyDefaultCryptoHashAlgorithm = "DefaultCryptoHashAlgorithm";
inline constexpr const char *KeyHideSha3Old = "HideSha3Old";
inline constexpr const char *KeyClearResultIfInputTextChanged = "ClearResultIfInputTextChanged";
inline constexpr const char *KeyWhatCopyToClipboard = "WhatCopyToClipboard";
inline constexpr const char *KeyLogLevel = "LogLevel";
inline constexpr const char *KeyUseLogFile = "UseLogFile";
inline constexpr const char *KeyInputWindowBkgColor = "InputWindowBkgColor";
inline constexpr const char *KeyInputWindowTextColor = "InputWindowTextColor";
inline constexpr const char *KeyInputWindowFontName = "InputWindowFontName";
inline constexpr const char *KeyInputWindowFontSize = "InputWindowFontSize";
inline constexpr const char *KeyInputWindowFontBold = "InputWindowFontBold";
inline constexpr const char *KeyOutputWindowBkgColor = "OutputWindowBkgColor";
inline constexpr const char *KeyOutputWindowTextColor = "OutputWindowTextColor";
inline constexpr const char *KeyOutputWindowFontName = "OutputWindowFontName";
inline constexpr const char *KeyOutputWindowFontSize = "OutputWindowFontSize";
inline constexpr const char *KeyOutputWindowFontBold = "OutputWindowFontBold";
// Kept with the key set although nothing reads or writes them.
inline constexpr const char *KeyApplicationGenericFontName = "ApplicationGenericFontName";
inline constexpr const char *KeyApplicationGenericFontSize = "ApplicationGenericFontSize";
inline constexpr const char *KeyLogFileMaxSize = "LogFileMaxSize";
inline constexpr const char *KeyPlaySoundWhenComplete = "PlaySoundWhenComplete";
inline constexpr const char *KeyShowAlertWhenComplete = "ShowAlertWhenComplete";
inline constexpr const char *KeyShowConfirmDialog = "ShowConfirmDialog";
inline constexpr const char *KeyShowIconOnButton = "ShowIconOnButton";
inline constexpr const char *KeyShowToolTipOnElements = "ShowToolTipOnElements";

// The LCID of en-US, the default of "LocaleId".
inline constexpr quint32 DefaultLocaleId = 1033;
// The generic font name of the options record.
inline constexpr const char *DefaultGenericFontName = "Arial";

} // namespace thisapp
