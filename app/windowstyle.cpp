#include "app/windowstyle.h"

#include <QWidget>
#include <algorithm>
#include <iterator>

namespace thisapp {

namespace {
constexpr int WeightNormal = 50;
constexpr int WeightBold = 75;
} // namespace

bool isFontSizeAccepted(int pointSize)
{
    return std::find(std::begin(FontSizeTable), std::end(FontSizeTable), pointSize)
        != std::end(FontSizeTable);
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

} // namespace thisapp
