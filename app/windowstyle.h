#pragma once
// Colours of the status line and caption bars, and the look of the text
// windows: one record for the input and the output windows alike, read from
// and written to the settings, applied to and captured from a widget.

#include <QColor>
#include <QFont>
#include <QString>

#include "app/appsettings.h"

class QWidget;

namespace thisapp {

inline const QColor StatusErrorColor {255, 0, 0};
inline const QColor StatusNormalColor {0, 0, 0};
inline const QColor StatusSuccessColor {0, 95, 0};
inline const QColor CaptionBackgroundColor {79, 93, 115};

// The point sizes the text windows accept, ascending.
inline constexpr int FontSizeTable[]
    = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
static_assert(sizeof(FontSizeTable) / sizeof(FontSizeTable[0]) == 19);

bool isFontSizeAccepted(int pointSize);

// The point size of a font, or its pixel size when it has no point size.
int fontSizeOf(const QFont &font);
// A weight above 57 counts as bold (QFont::Normal is 50, DemiBold 63).
bool isBoldFont(const QFont &font);

QFont makeEnlargedFont(const QFont &font, int addPoints, bool bold);
// An empty family or a size outside FontSizeTable leaves that part as it is.
void applyWindowFont(QWidget *widget, const QString &family, int pointSize, bool bold);
QString makePlainTextEditStyleSheet(const QColor &textColor, const QColor &backgroundColor);
// The Base role of the widget's palette, as an enabled widget in the active
// window shows it; invalid for null.
QColor getWidgetBackgroundColor(QWidget *widget);
// The WindowText role, likewise.
QColor getWidgetTextColor(QWidget *widget);

// The look of a text window.
struct STextWindowLook
{
    QColor textColor;
    QColor backgroundColor;
    QString fontFamily;
    int fontSize = 0;
    bool fontBold = false;
};

// The settings keys of one text window's look.
struct STextWindowLookKeys
{
    const char *textColor;
    const char *backgroundColor;
    const char *fontFamily;
    const char *fontSize;
    const char *fontBold;
};

inline constexpr STextWindowLookKeys InputWindowLookKeys {KeyInputWindowTextColor, KeyInputWindowBkgColor,
    KeyInputWindowFontName, KeyInputWindowFontSize, KeyInputWindowFontBold};
inline constexpr STextWindowLookKeys OutputWindowLookKeys {KeyOutputWindowTextColor, KeyOutputWindowBkgColor,
    KeyOutputWindowFontName, KeyOutputWindowFontSize, KeyOutputWindowFontBold};

// Black text on white in this font, its size raised by addPoints.
STextWindowLook makePlainTextWindowLook(const QFont &font, int addPoints, bool bold);

// The stored look; a part missing or unreadable is fallback's. The colours
// count only as a pair, since the style sheet needs both: without both,
// both are fallback's.
STextWindowLook readTextWindowLook(
    QSettings &settings, const STextWindowLookKeys &keys, const STextWindowLook &fallback);

// Writes the parts of look that differ from shown, so that what another
// window of the program stored meanwhile stays unless the user changed it
// here; true when it wrote any. A changed colour takes its partner along
// when the settings lack a readable one, or the next start would drop both.
bool writeTextWindowLook(QSettings &settings, const STextWindowLookKeys &keys, const STextWindowLook &look,
    const STextWindowLook &shown);

// The colours as the widget's style sheet, unless either is invalid (then
// the style sheet stays as it is), then the font as applyWindowFont sets it.
void applyTextWindowLook(QWidget *widget, const STextWindowLook &look);

// What the widget shows: the colours of its palette and its font; an empty
// look for null.
STextWindowLook captureTextWindowLook(QWidget *widget);

} // namespace thisapp
