// Fonts and colours of the text windows, and their look in the settings.

#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "app/windowstyle.h"
#include "app_test_support.h"

using namespace thisapp;

TEST(WindowStyle, EnlargedFont)
{
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    const QFont bold = makeEnlargedFont(font, 1, true);
    // Going from 10 points with an increase of 1 and bold gives 11 points at weight 75 with the
    // same family.
    EXPECT_EQ(bold.pointSize(), 11);
    EXPECT_EQ(bold.weight(), 75);
    EXPECT_EQ(bold.family(), font.family());
    // Enlarging by 0 without bold keeps the size but drops the weight back to 50.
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
    // The cases pin both edges of the accepted sizes: 5 and 25 are refused and the font keeps its
    // 10 points, while 6 and 24 are taken. Boldness is applied even when the size is refused, as
    // the first case expects weight 75 at size 10. An empty family keeps the family the window
    // already had.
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
    // A null window must simply be ignored; the test passes only if this call returns.
    applyWindowFont(nullptr, QStringLiteral("x"), 10, true);
}

TEST(WindowStyle, StyleSheetAndBackground)
{
    // Colours are written as lower-case #rrggbb, with the text colour first and the background
    // second.
    EXPECT_EQ(makePlainTextEditStyleSheet(QColor(0xAB, 0xCD, 0xEF), Qt::white),
        QStringLiteral("QPlainTextEdit {color: #abcdef; background-color: #ffffff;}"));
    QPlainTextEdit edit;
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    edit.setPalette(palette);
    EXPECT_EQ(getWidgetBackgroundColor(&edit), QColor(1, 2, 3));
    // A null widget gives an invalid QColor, not a default colour.
    EXPECT_FALSE(getWidgetBackgroundColor(nullptr).isValid());
}

// The options show a window's colours as the user works in it: a window that
// is disabled during a run, or not in the active window, must not give the
// greyed colours of that state.
TEST(WindowStyle, WindowColoursAreTheActiveOnesInEveryState)
{
    const QColor text(0x10, 0x20, 0x30);
    const QColor background(0xfe, 0xdc, 0xba);
    struct Case
    {
        const char *name;
        bool styled;
        bool enabled;
        bool active;
    };
    // Unstyled cases set only the Active colours and grey out the other groups, so reading the
    // palette of the widget's current state would return gray or light grey. Styled cases set the
    // colours through the style sheet that applyTextWindowLook writes.
    const Case cases[] = {
        {"enabled, active window", false, true, true},
        {"enabled, inactive window", false, true, false},
        {"disabled", false, false, true},
        {"styled, enabled", true, true, true},
        {"styled, disabled", true, false, true},
        {"styled, disabled, inactive window", true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPlainTextEdit edit;
        if (c.styled) {
            applyTextWindowLook(&edit, {text, background, QString(), 0, false});
        } else {
            QPalette palette = edit.palette();
            palette.setColor(QPalette::Active, QPalette::WindowText, text);
            palette.setColor(QPalette::Active, QPalette::Base, background);
            for (QPalette::ColorGroup group : {QPalette::Inactive, QPalette::Disabled}) {
                palette.setColor(group, QPalette::WindowText, Qt::gray);
                palette.setColor(group, QPalette::Base, Qt::lightGray);
            }
            edit.setPalette(palette);
        }
        edit.setEnabled(c.enabled);
        edit.show();
        // Activation needs an exposed window. For the inactive cases a second top-level widget is
        // shown and activated, which takes the active state away from edit.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        QWidget other;
        QWidget *activated = &edit;
        if (!c.active) {
            other.show();
            activated = &other;
        }
        activated->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(activated));
        // This checks the premise: if activation did not move as asked, the case would not test
        // the state it names.
        ASSERT_EQ(edit.isActiveWindow(), c.active);
        // Polishing applies the style sheet before the colours are read.
        edit.ensurePolished();
        EXPECT_EQ(getWidgetTextColor(&edit), text);
        EXPECT_EQ(getWidgetBackgroundColor(&edit), background);
    }
    EXPECT_FALSE(getWidgetTextColor(nullptr).isValid());
}

namespace {

// Every part differs from the values stored in the cases, so each field shows whether it came from
// the settings or from the fallback.
const STextWindowLook Fallback {Qt::red, Qt::green, QStringLiteral("DejaVu Sans"), 10, true};

// The stored keys and values, "key=value" sorted by key.
QStringList storedLines(QSettings &settings)
{
    QStringList lines;
    for (const QString &key : settings.allKeys())
        lines << key + QLatin1Char('=') + settings.value(key).toString();
    // Sorting makes the comparison independent of the order in which allKeys returns the keys.
    lines.sort();
    return lines;
}

} // namespace

TEST(WindowStyle, LookReadFromTheSettingsFallsBackPartByPart)
{
    struct Case
    {
        const char *stored;
        STextWindowLook expected;
    };
    // Colours are stored as signed ARGB integers: -16777216 is 0xFF000000, opaque black, and -1 is
    // 0xFFFFFFFF, opaque white. In the third case the background has no text colour beside it, and
    // "abc" is not a size, so every part falls back. In the fourth case "white" is not an integer,
    // so both colours fall back while FontBold=0 still reads as false.
    const Case cases[] = {
        {"", Fallback},
        {"InputWindowTextColor=-16777216\nInputWindowBkgColor=-1\nInputWindowFontName=DejaVu Serif\n"
         "InputWindowFontSize=24\nInputWindowFontBold=false",
            {Qt::black, Qt::white, QStringLiteral("DejaVu Serif"), 24, false}},
        // Half a colour pair, or a partner that is no colour, gives no colours.
        {"InputWindowBkgColor=-1\nInputWindowFontSize=abc", Fallback},
        {"InputWindowTextColor=-16777216\nInputWindowBkgColor=white\nInputWindowFontBold=0",
            {Qt::red, Qt::green, QStringLiteral("DejaVu Sans"), 10, false}},
        // The output window's keys are not the input window's.
        {"OutputWindowFontSize=7", Fallback},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        quendal_test::writeSettingsFixture(QString::fromLatin1(c.stored));
        CAppSettings settings;
        const STextWindowLook look = readTextWindowLook(settings, InputWindowLookKeys, Fallback);
        EXPECT_EQ(look.textColor, c.expected.textColor);
        EXPECT_EQ(look.backgroundColor, c.expected.backgroundColor);
        EXPECT_EQ(look.fontFamily, c.expected.fontFamily);
        EXPECT_EQ(look.fontSize, c.expected.fontSize);
        EXPECT_EQ(look.fontBold, c.expected.fontBold);
    }
}

// What another window stored stays unless this look changed that part.
TEST(WindowStyle, LookWritesOnlyTheChangedParts)
{
    // shown is the look before the change; only the parts that differ from it are written, and
    // every other stored key stays.
    const STextWindowLook shown {Qt::black, Qt::white, QStringLiteral("DejaVu Sans"), 10, false};
    STextWindowLook bigger = shown;
    bigger.fontSize = 12;
    STextWindowLook red = shown;
    red.textColor = Qt::red;
    STextWindowLook boldSerif = shown;
    boldSerif.fontFamily = QStringLiteral("DejaVu Serif");
    boldSerif.fontBold = true;
    struct Case
    {
        const char *stored;
        STextWindowLook look;
        QStringList expected;
    };
    // An unchanged look writes nothing, so the stored size 14 stays. A larger size writes 12 and
    // keeps the stored name Other. Red text, -65536 (0xFFFF0000), also writes the missing
    // background from shown as -1. A background already stored, -256, is kept. Family and bold
    // changes each write their own key.
    const Case cases[] = {
        {"InputWindowFontSize=14", shown, {QStringLiteral("InputWindowFontSize=14")}},
        {"InputWindowFontName=Other", bigger,
            {QStringLiteral("InputWindowFontName=Other"), QStringLiteral("InputWindowFontSize=12")}},
        // A start applies the colours only as a pair: the missing partner goes along.
        {"", red, {QStringLiteral("InputWindowBkgColor=-1"), QStringLiteral("InputWindowTextColor=-65536")}},
        {"InputWindowBkgColor=-256", red,
            {QStringLiteral("InputWindowBkgColor=-256"), QStringLiteral("InputWindowTextColor=-65536")}},
        {"", boldSerif,
            {QStringLiteral("InputWindowFontBold=true"), QStringLiteral("InputWindowFontName=DejaVu Serif")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        quendal_test::writeSettingsFixture(QString::fromLatin1(c.stored));
        CAppSettings settings;
        const bool written = writeTextWindowLook(settings, InputWindowLookKeys, c.look, shown);
        EXPECT_EQ(storedLines(settings), c.expected);
        // The return value is expected to be true exactly when the size, the text colour or the
        // boldness differs from shown.
        EXPECT_EQ(written,
            c.look.fontSize != shown.fontSize || c.look.textColor != shown.textColor
                || c.look.fontBold != shown.fontBold);
    }
}

TEST(WindowStyle, CaptureGivesBackWhatApplyGave)
{
    QPlainTextEdit edit;
    edit.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    const STextWindowLook look {
        QColor(1, 2, 3), QColor(0xfe, 0xdc, 0xba), QStringLiteral("DejaVu Serif"), 17, true};
    // Applying sets both the style sheet and the font; capturing must read back the same five
    // parts.
    applyTextWindowLook(&edit, look);
    const QString styleSheet = QStringLiteral("QPlainTextEdit {color: #010203; background-color: #fedcba;}");
    EXPECT_EQ(edit.styleSheet(), styleSheet);
    edit.ensurePolished();
    const STextWindowLook captured = captureTextWindowLook(&edit);
    EXPECT_EQ(captured.textColor, look.textColor);
    EXPECT_EQ(captured.backgroundColor, look.backgroundColor);
    EXPECT_EQ(captured.fontFamily, look.fontFamily);
    EXPECT_EQ(captured.fontSize, 17);
    EXPECT_TRUE(captured.fontBold);

    // Without colours the style sheet stays; a size off the list leaves the size.
    applyTextWindowLook(&edit, {QColor(), QColor(), QString(), 30, false});
    EXPECT_EQ(edit.styleSheet(), styleSheet);
    EXPECT_EQ(edit.font().pointSize(), 17);
    EXPECT_FALSE(captureTextWindowLook(&edit).fontBold);

    EXPECT_FALSE(captureTextWindowLook(nullptr).textColor.isValid());
    // A null window is ignored here too, and capturing one gives invalid colours.
    applyTextWindowLook(nullptr, look);
    QFont pixels;
    pixels.setPixelSize(20);
    // A font set in pixels has a pointSize of -1, so fontSizeOf gives the pixel size instead, 20
    // here.
    EXPECT_EQ(fontSizeOf(pixels), 20);
}
