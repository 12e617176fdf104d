/*
 * Helpers for the text windows' fonts and colours. readTextWindowLook and writeTextWindowLook move
 * an STextWindowLook between the settings and memory, applyTextWindowLook puts one on a widget,
 * and captureTextWindowLook reads one back from a widget. Writing compares against the look that
 * is shown, so only the parts that differ reach the settings. The font helpers take sizes only
 * from FontSizeTable and give weights on a 50/75 scale.
 */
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

// Colours compare as they are stored.
bool isSameColor(const QColor &a, const QColor &b)
{
    // Compares the settings forms of the colours, so two colours that store the same count as
    // equal.
    return kestrow::colorToSettings(a) == kestrow::colorToSettings(b);
}
} // namespace

bool isFontSizeAccepted(int pointSize)
{
    // A linear search of the 19 accepted sizes; any size outside the table is refused.
    return std::find(std::begin(FontSizeTable), std::end(FontSizeTable), pointSize)
        != std::end(FontSizeTable);
}

int fontSizeOf(const QFont &font)
{
    // pointSize() is not positive for a font set in pixels, so the pixel size is used instead.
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
    // Weight becomes either 50 or 75; nothing in between is kept.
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
    // Black on white gives "QPlainTextEdit {color: #000000; background-color: #ffffff;}"; name()
    // writes #rrggbb without alpha.
    return QStringLiteral("QPlainTextEdit {color: ") + textColor.name()
        + QStringLiteral("; background-color: ") + backgroundColor.name() + QStringLiteral(";}");
}

// The active group: a window disabled during a run, or in a window that is
// not active, is drawn in other colours than the ones it is set to.
QColor getWidgetBackgroundColor(QWidget *widget)
{
    if (widget == nullptr)
        return {};
    return widget->palette().color(QPalette::Active, QPalette::Base);
}

QColor getWidgetTextColor(QWidget *widget)
{
    if (widget == nullptr)
        return {};
    return widget->palette().color(QPalette::Active, QPalette::WindowText);
}

STextWindowLook makePlainTextWindowLook(const QFont &font, int addPoints, bool bold)
{
    // A 9-point font with addPoints 2 gives size 11; a font set in pixels adds to its pixel size.
    return {QColor(0, 0, 0), QColor(255, 255, 255), font.family(), fontSizeOf(font) + addPoints, bold};
}

STextWindowLook readTextWindowLook(
    QSettings &settings, const STextWindowLookKeys &keys, const STextWindowLook &fallback)
{
    STextWindowLook look = fallback;
    const std::optional<QColor> text = kestrow::readSettingsColor(settings, keys.textColor);
    const std::optional<QColor> background = kestrow::readSettingsColor(settings, keys.backgroundColor);
    // One readable colour alone is ignored, and both stay fallback's.
    if (text && background) {
        look.textColor = *text;
        look.backgroundColor = *background;
    }
    look.fontFamily = kestrow::readSettingsString(settings, keys.fontFamily, fallback.fontFamily);
    look.fontSize = kestrow::readSettingsInt(settings, keys.fontSize, fallback.fontSize);
    look.fontBold = kestrow::readSettingsBool(settings, keys.fontBold, fallback.fontBold);
    return look;
}

bool writeTextWindowLook(QSettings &settings, const STextWindowLookKeys &keys, const STextWindowLook &look,
    const STextWindowLook &shown)
{
    const bool textChanged = !isSameColor(look.textColor, shown.textColor);
    const bool backgroundChanged = !isSameColor(look.backgroundColor, shown.backgroundColor);
    const bool pairChanged = textChanged || backgroundChanged;
    bool written = false;
    // If only the text colour changed and no readable background is stored, both keys are written,
    // since reading takes the colours only as a pair.
    if (textChanged || (pairChanged && !kestrow::readSettingsColor(settings, keys.textColor))) {
        settings.setValue(keys.textColor, kestrow::colorToSettings(look.textColor));
        written = true;
    }
    if (backgroundChanged || (pairChanged && !kestrow::readSettingsColor(settings, keys.backgroundColor))) {
        settings.setValue(keys.backgroundColor, kestrow::colorToSettings(look.backgroundColor));
        written = true;
    }
    // "|=" keeps every write running, whatever the earlier ones returned.
    written |= kestrow::writeSettingsIfChanged(settings, keys.fontFamily, look.fontFamily, shown.fontFamily);
    written |= kestrow::writeSettingsIfChanged(settings, keys.fontSize, look.fontSize, shown.fontSize);
    written |= kestrow::writeSettingsIfChanged(settings, keys.fontBold, look.fontBold, shown.fontBold);
    return written;
}

void applyTextWindowLook(QWidget *widget, const STextWindowLook &look)
{
    if (widget == nullptr)
        return;
    // Either colour invalid, as in an empty look, leaves the style sheet unchanged, while the font
    // is still applied.
    if (look.textColor.isValid() && look.backgroundColor.isValid())
        widget->setStyleSheet(makePlainTextEditStyleSheet(look.textColor, look.backgroundColor));
    applyWindowFont(widget, look.fontFamily, look.fontSize, look.fontBold);
}

STextWindowLook captureTextWindowLook(QWidget *widget)
{
    if (widget == nullptr)
        return {};
    const QFont font = widget->font();
    // The colours come from the Active group of the palette, so a disabled or inactive window is
    // captured with its set colours.
    return {getWidgetTextColor(widget), getWidgetBackgroundColor(widget), font.family(), fontSizeOf(font),
        isBoldFont(font)};
}

} // namespace thisapp
