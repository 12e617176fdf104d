/*
 * Reads and writes the per-user settings through QSettings and turns stored values, which may come
 * back as text, into checked ints, unsigned ints, booleans, strings and colours. Each settingsTo
 * function returns empty for a missing or unconvertible value, and each readSettings function
 * falls back to its default when that happens. writeSettingsIfChanged skips a value equal to what
 * the user was shown. saveSettings flushes the store and reports its status. CAppSettings binds
 * the store to this program's product id.
 */
#include "app/appsettings.h"

#include "foundation/util/product.h"

#include <limits>

namespace kestrow {

namespace {

QString productNameOrUnknown(int productId)
{
    const std::string name = getProductName(productId);
    // An empty product name becomes "Unknown", so neither the path nor the store name is ever left
    // without a product part.
    return name.empty() ? QStringLiteral("Unknown") : QString::fromUtf8(name.c_str());
}

bool isMissing(const QVariant &value)
{
    // Both an invalid and a null variant count as missing.
    return !value.isValid() || value.isNull();
}

} // namespace

QString getSettingsPath(int productId)
{
    // Only text is built here; it always ends with a backslash after the product part.
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\") + QString::fromUtf8(OrganizationName)
        + QStringLiteral("\\") + productNameOrUnknown(productId) + QStringLiteral("\\");
}

// Opening QSettings on the registry text would make a file of that name in
// the current folder here, lost whenever the program starts elsewhere; the
// organisation and product give the same key a fixed place per user.
AppSettings::AppSettings(int productId)
    : QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(OrganizationName),
        productNameOrUnknown(productId), nullptr)
    , productId(productId)
{
}

QVariant getSettingsValue(QSettings &settings, const QString &key, const QVariant &defaultValue)
{
    return settings.value(key, defaultValue);
}

std::optional<int> settingsToInt(const QVariant &value)
{
    if (isMissing(value))
        return std::nullopt;
    bool ok = false;
    // Through 64 bits: QVariant would wrap a text beyond the int range.
    const qlonglong result = value.toLongLong(&ok);
    // A text such as "3000000000" converts as 64 bits but exceeds the int maximum, so the result
    // is empty rather than a wrapped negative number.
    if (!ok || result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(result);
}

std::optional<quint32> settingsToUInt(const QVariant &value)
{
    if (isMissing(value))
        return std::nullopt;
    bool ok = false;
    // Through 64 bits so that a negative number is refused rather than wrapped.
    const qlonglong result = value.toLongLong(&ok);
    // For example, "-1" is refused, while "4294967295" is the largest value accepted.
    if (!ok || result < 0 || result > 0xFFFFFFFFLL)
        return std::nullopt;
    return static_cast<quint32>(result);
}

std::optional<bool> settingsToBool(const QVariant &value)
{
    if (isMissing(value))
        return std::nullopt;
    if (value.type() == QVariant::Bool)
        return value.toBool();
    if (value.type() == QVariant::String || value.type() == QVariant::ByteArray) {
        // The text is trimmed and lower-cased first, so " TRUE " gives true, while "yes" gives
        // empty.
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
        return std::nullopt;
    }
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Any other type that converts to a number gives true for any non-zero value.
    return number != 0;
}

std::optional<QString> settingsToString(const QVariant &value)
{
    if (isMissing(value) || !value.canConvert<QString>())
        return std::nullopt;
    const QString text = value.toString();
    // Empty text is treated as missing, so readSettingsString returns its default for a stored "".
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QColor> settingsToColor(const QVariant &value)
{
    // toInt, not toUInt: white is stored as -1 and must stay white.
    const std::optional<int> rgb = settingsToInt(value);
    if (!rgb)
        return std::nullopt;
    // The signed int is reinterpreted as QRgb, so a stored -1 becomes 0xFFFFFFFF, opaque white.
    return QColor::fromRgb(static_cast<QRgb>(*rgb));
}

QVariant colorToSettings(const QColor &color)
{
    // The unsigned ARGB value is stored as a signed int, which is the form settingsToColor reads
    // back.
    return QVariant(static_cast<int>(color.rgb()));
}

int readSettingsInt(QSettings &settings, const QString &key, int defaultValue)
{
    // The default is also handed to settings.value, so an absent key yields it directly; value_or
    // covers a stored value that fails to convert.
    return settingsToInt(getSettingsValue(settings, key, defaultValue)).value_or(defaultValue);
}

quint32 readSettingsUInt(QSettings &settings, const QString &key, quint32 defaultValue)
{
    return settingsToUInt(getSettingsValue(settings, key, defaultValue)).value_or(defaultValue);
}

bool readSettingsBool(QSettings &settings, const QString &key, bool defaultValue)
{
    return settingsToBool(getSettingsValue(settings, key, defaultValue)).value_or(defaultValue);
}

QString readSettingsString(QSettings &settings, const QString &key, const QString &defaultValue)
{
    return settingsToString(getSettingsValue(settings, key, defaultValue)).value_or(defaultValue);
}

std::optional<QColor> readSettingsColor(QSettings &settings, const QString &key)
{
    // The key must exist, because there is no default colour to fall back on.
    if (!settings.contains(key))
        return std::nullopt;
    return settingsToColor(getSettingsValue(settings, key, QVariant()));
}

bool writeSettingsIfChanged(
    QSettings &settings, const QString &key, const QVariant &value, const QVariant &shown)
{
    // Compared with QVariant equality: a value equal to shown is not written, even if the store
    // holds something else by now.
    if (value == shown)
        return false;
    settings.setValue(key, value);
    return true;
}

bool saveSettings(QSettings &settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace kestrow

CAppSettings::CAppSettings()
    : kestrow::AppSettings(kestrow::ThisProductId)
{
}
