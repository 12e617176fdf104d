// The About dialog: its texts, and the links it hands to the system.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/aboutdialog.h"
#include "app/identity.h"
#include "tests/app/support/gui_test.h"

namespace {

using quendal::test::findWidget;

// Returns <missing> when the label is absent, so a missing widget fails the comparison instead of
// being dereferenced as null.
QString text(QWidget *root, const char *name)
{
    QLabel *label = findWidget<QLabel>(root, name);
    return label != nullptr ? label->text() : QStringLiteral("<missing>");
}

// Clicks into the first characters of a one-line link label.
void clickLink(QLabel *label)
{
    // Inside a helper, ASSERT_NE returns only from the helper, so the calling test goes on to its
    // own checks.
    ASSERT_NE(label, nullptr);
    // An x of 6 lands on the first characters of the text; y is the label's vertical middle.
    const QPoint point(6, label->height() / 2);
    QTest::mouseMove(label, point);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, point);
}

TEST(AboutDialog, FirstShowFillsTheTexts)
{
    CAboutDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(text(&dialog, "labelVersion"), QStringLiteral("Quendal v2.0.3.141"));
    EXPECT_EQ(text(&dialog, "labelCopyright"), QString::fromUtf8(thisapp::LegalNotice));
    EXPECT_EQ(text(&dialog, "labelHomePage"), QStringLiteral("Quendal home page:"));
    EXPECT_EQ(text(&dialog, "labelEmail"), QStringLiteral("Support email:"));
    EXPECT_EQ(text(&dialog, "labelDonate"), QStringLiteral("Donate to the Quendal:"));
    const QString home = QString::fromUtf8(thisapp::HomePageUrl);
    EXPECT_EQ(text(&dialog, "labelHomePageUrl"), makeLinkHtml(home, home));
    // The title bar offers no context-help button.
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

    // A second show keeps what the first one set.
    findWidget<QLabel>(&dialog, "labelVersion")->setText(QStringLiteral("kept"));
    dialog.hide();
    dialog.show();
    EXPECT_EQ(text(&dialog, "labelVersion"), QStringLiteral("kept"));

    findWidget<QPushButton>(&dialog, "buttonOk")->click();
    // The OK button accepts the dialog.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(AboutDialog, LinkMarkup)
{
    // makeLinkHtml takes the shown text first and the target second, and it wraps the text in an
    // underlined blue span inside the anchor.
    EXPECT_EQ(makeLinkHtml(QStringLiteral("text"), QStringLiteral("https://x/")),
        QStringLiteral(
            "<html><head/><body><p><a href=\"https://x/\"><span style=\"text-decoration: underline; "
            "color:#0000ff;\">text</span></a></p></body></html>"));
}

TEST(AboutDialog, LinksOpenThroughTheDesktopServices)
{
    // The catcher collects, in order, each URL that the dialog hands to the desktop services while
    // the catcher lives.
    quendal::test::UrlCatcher catcher;
    CAboutDialog dialog(nullptr);
    dialog.show();
    // Clicks are sent only after the window is exposed, so the labels have their final size.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    clickLink(findWidget<QLabel>(&dialog, "labelHomePageUrl"));
    clickLink(findWidget<QLabel>(&dialog, "labelDonateUrl"));
    clickLink(findWidget<QLabel>(&dialog, "labelEmailUrl"));

    // There is one URL per click, in click order: the home page, the donation page, then the mail
    // link.
    ASSERT_EQ(catcher.urls.size(), 3u);
    EXPECT_EQ(catcher.urls[0], QUrl(QString::fromUtf8(thisapp::HomePageUrl)));
    EXPECT_EQ(catcher.urls[1], QUrl(QString::fromUtf8(thisapp::DonatePageUrl)));
    EXPECT_EQ(catcher.urls[2].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(catcher.urls[2].path(), QString::fromUtf8(thisapp::SupportEmail));
    // The subject is the program's name, whatever the link's own text.
    EXPECT_EQ(catcher.urls[2].query(), QStringLiteral("subject=Quendal"));
}

} // namespace
