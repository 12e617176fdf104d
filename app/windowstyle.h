#pragma once
// Colours of the status line and caption bars, and the font and colour
// helpers shared by the main window and applying options.

#include <QColor>
#include <QFont>
#include <QString>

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

QFont makeEnlargedFont(const QFont &font, int addPoints, bool bold);
// An empty family or a size outside FontSizeTable leaves that part as it is.
void applyWindowFont(QWidget *widget, const QString &family, int pointSize, bool bold);
QString makePlainTextEditStyleSheet(const QColor &textColor, const QColor &backgroundColor);
// The Base role of the widget's palette; invalid for null.
QColor getWidgetBackgroundColor(QWidget *widget);

} // namespace thisapp
