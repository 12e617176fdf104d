#include "app/windowstyle.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <iterator>
#include <optional>

namespace thisapp {

namespace {
constexpr int WeightNormal = 50;
constexpr int WeightBold = 75;
constexpr int BoldWeightThreshold = 57;
} // namespace

bool isFontSizeAccepted(int pointSize)
{
    return std::find(std::begin(FontSizeTable), std::end(FontSizeTable), pointSize)
        != std::end(FontSizeTable);
}

int fontSizeOf(const QFont &font)
{
    return font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
}

bool isBoldFont(const QFont &font)
{
    return font.weight() > BoldWeightThreshold;
}

QFont makeEnlargedFont(const QFont &font, int addPoints, bool bold)
{
    QFont result(font);
    result.setPointSize(font.pointSize() + addPoints);
    result.setWeight(bold ? WeightBold : WeightNormal);
    return result;
}

void applyWindowFont(QWidget *widget, const QString &family, int pointSize, bool bold)
{
    if (widget == nullptr)
        return;
    QFont font = widget->font();
    if (!family.isEmpty())
        font.setFamily(family);
    if (isFontSizeAccepted(pointSize))
        font.setPointSize(pointSize);
    font.setWeight(bold ? WeightBold : WeightNormal);
    widget->setFont(font);
}

QString makePlainTextEditStyleSheet(const QColor &textColor, const QColor &backgroundColor)
{
    return QStringLiteral("QPlainTextEdit {color: ") + textColor.name()
        + QStringLiteral("; background-color: ") + backgroundColor.name() + QStringLiteral(";}");
}

QColor getWidgetBackgroundColor(QWidget *widget)
{
    if (widget == nullptr)
        return {};
    return widget->palette().color(QPalette::Base);
}

QColor getWidgetTextColor(QWidget *widget)
{
    if (widget == nullptr)
        return {};
    return widget->palette().color(QPalette::WindowText);
}

STextWindowLook makePlainTextWindowLook(const QFont &font, int addPoints, bool bold)
{
    return {QColor(0, 0, 0), QColor(255, 255, 255), font.family(), fontSizeOf(font) + addPoints, bold};
}

STextWindowLook readTextWindowLook(
    QSettings &settings, const STextWindowLookKeys &keys, const STextWindowLook &fallback)
{
    STextWindowLook look = fallback;
    const std::optional<QColor> text = kestrow::readSettingsColor(settings, keys.textColor);
    const std::optional<QColor> background = kestrow::readSettingsColor(settings, keys.backgroundColor);
    if (text && background) {
        look.textColor = *text;
        look.backgroundColor = *background;
    }
    look.fontFamily = kestrow::readSettingsString(settings, keys.fontFamily, fallback.fontFamily);
    look.fontSize = kestrow::readSettingsInt(settings, keys.fontSize, fallback.fontSize);
    look.fontBold = kestrow::readSettingsBool(settings, keys.fontBold, fallback.fontBold);
    return look;
}

void writeTextWindowLook(QSettings &settings, const STextWindowLookKeys &keys, const STextWindowLook &look)
{
    settings.setValue(keys.textColor, kestrow::colorToSettings(look.textColor));
    settings.setValue(keys.backgroundColor, kestrow::colorToSettings(look.backgroundColor));
    settings.setValue(keys.fontFamily, look.fontFamily);
    settings.setValue(keys.fontSize, look.fontSize);
    settings.setValue(keys.fontBold, look.fontBold);
}

void applyTextWindowLook(QWidget *widget, const STextWindowLook &look)
{
    if (widget == nullptr)
        return;
    if (look.textColor.isValid() && look.backgroundColor.isValid())
        widget->setStyleSheet(makePlainTextEditStyleSheet(look.textColor, look.backgroundColor));
    applyWindowFont(widget, look.fontFamily, look.fontSize, look.fontBold);
}

STextWindowLook captureTextWindowLook(QWidget *widget)
{
    if (widget == nullptr)
        return {};
    const QFont font = widget->font();
    return {getWidgetTextColor(widget), getWidgetBackgroundColor(widget), font.family(), fontSizeOf(font),
        isBoldFont(font)};
}

} // namespace thisapp
