// Fonts and colours of the text windows.

#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "app/windowstyle.h"

using namespace thisapp;

TEST(WindowStyle, EnlargedFont)
{
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QFont bold = makeEnlargedFont(font, 1, true);
    EXPECT_EQ(bold.pointSize(), 11);
    EXPECT_EQ(bold.weight(), 75);
    EXPECT_EQ(bold.family(), font.family());
    EXPECT_EQ(makeEnlargedFont(bold, 0, false).weight(), 50);
}

TEST(WindowStyle, WindowFontTakesOnlyAcceptedSizesAndFamilies)
{
    struct Case
    {
        const char *family;
        int size;
        bool bold;
        int expectedSize;
    };
    const Case cases[] = {
        {"DejaVu Serif", 5, true, 10},
        {"DejaVu Serif", 25, false, 10},
        {"DejaVu Serif", 6, false, 6},
        {"DejaVu Serif", 24, true, 24},
        {"", 12, true, 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        QPlainTextEdit edit;
        edit.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        applyWindowFont(&edit, QString::fromLatin1(c.family), c.size, c.bold);
        EXPECT_EQ(edit.font().pointSize(), c.expectedSize);
        EXPECT_EQ(
            edit.font().family(), *c.family ? QString::fromLatin1(c.family) : QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(edit.font().weight(), c.bold ? 75 : 50);
    }
    applyWindowFont(nullptr, QStringLiteral("x"), 10, true);
}

TEST(WindowStyle, StyleSheetAndBackground)
{
    EXPECT_EQ(makePlainTextEditStyleSheet(QColor(0xAB, 0xCD, 0xEF), Qt::white),
        QStringLiteral("QPlainTextEdit {color: #abcdef; background-color: #ffffff;}"));
    QPlainTextEdit edit;
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    edit.setPalette(palette);
    EXPECT_EQ(getWidgetBackgroundColor(&edit), QColor(1, 2, 3));
    EXPECT_FALSE(getWidgetBackgroundColor(nullptr).isValid());
}
