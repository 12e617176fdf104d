// The status frame, the algorithm frame and the drop frame.

#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <cmath>
#include <gtest/gtest.h>

#include "app/mainwindow/dragdropframe.h"
#include "app/mainwindow/progressbarframe.h"
#include "app/mainwindow/selectalgframe.h"
#include "app/windowstyle.h"

namespace {

// Reads the Active-group text colour of the status line, which is the colour the frame switches
// between its normal, error and success states.
QColor statusColor(CProgressBarFrame &frame)
{
    return frame.findChild<QLineEdit *>(QStringLiteral("lineEditProgressBar"))
        ->palette()
        .color(QPalette::Active, QPalette::Text);
}

} // namespace

TEST(ProgressBarFrame, StartsHiddenInTheNormalColour)
{
    CProgressBarFrame frame;
    // The range 0..1000 holds tenths of a percent: 50 % shows 500, and 12.3456 % shows 123.
    auto *bar = frame.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 1000);
    EXPECT_EQ(bar->value(), 500);
    EXPECT_EQ(statusColor(frame), thisapp::StatusNormalColor);
}

TEST(ProgressBarFrame, ProgressMovesTheBarOnlyWithinZeroToHundred)
{
    struct Case
    {
        float percent;
        int value;
    };
    // -1, 101 and NaN come after 12.3456, so they must leave its 123 in place while the text is
    // still replaced and the bar still shown.
    const Case cases[]
        = {{0.0f, 0}, {50.0f, 500}, {100.0f, 1000}, {12.3456f, 123}, {-1.0f, 123}, {101.0f, 123}, {NAN, 123}};
    CProgressBarFrame frame;
    auto *bar = frame.findChild<QProgressBar *>(QStringLiteral("progressBar"));
    auto *line = frame.findChild<QLineEdit *>(QStringLiteral("lineEditProgressBar"));
    // Starting in the error colour shows that setProgress itself returns the line to the normal
    // colour.
    frame.setErrorText(QStringLiteral("red"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.percent);
        const QString text = QString::number(c.percent);
        frame.setProgress(c.percent, text);
        EXPECT_EQ(bar->value(), c.value);
        EXPECT_EQ(line->text(), text);
        EXPECT_EQ(statusColor(frame), thisapp::StatusNormalColor);
        EXPECT_FALSE(bar->isHidden());
    }
    // setErrorText and setSuccessText recolour the line without hiding the bar; only
    // setProgressBarVisible hides it.
    frame.setErrorText(QStringLiteral("failed"));
    EXPECT_EQ(statusColor(frame), thisapp::StatusErrorColor);
    EXPECT_FALSE(bar->isHidden());
    frame.setSuccessText(QStringLiteral("done"));
    EXPECT_EQ(statusColor(frame), thisapp::StatusSuccessColor);
    frame.setProgressBarVisible(false);
    EXPECT_TRUE(bar->isHidden());
}

TEST(SelectAlgFrame, EmptyFrameHasNoSelection)
{
    CSelectAlgFrame frame;
    // Before fillAlgorithms runs, the frame reports a default-constructed id.
    EXPECT_EQ(frame.getSelectedAlgorithm(), (thisapp::SHashAlgId {}));
    frame.fillAlgorithms();
    frame.selectAlgorithm({1, 11});
    EXPECT_EQ(frame.getSelectedAlgorithm(), (thisapp::SHashAlgId {}));
    // The combo box and width limits are fixed by the frame itself, independent of the filled
    // list.
    EXPECT_EQ(frame.findChild<QComboBox *>(QStringLiteral("comboBoxSelectAlg"))->maxVisibleItems(), 17);
    EXPECT_LE(frame.maximumWidth(), 195);
}

TEST(DragDropFrame, AcceptsOnlyDragsThatCarryLinks)
{
    CDragDropFrame frame;
    EXPECT_TRUE(frame.acceptDrops());
    struct Case
    {
        QList<QUrl> urls;
        bool withText;
        bool accepted;
    };
    const Case cases[] = {
        {{QUrl(QStringLiteral("file:///tmp/a.txt"))}, false, true},
        {{}, true, false},
        {{}, false, false},
    };
    // A file URL is accepted, while text alone or an empty payload is refused.
    for (const Case &c : cases) {
        QMimeData data;
        if (!c.urls.isEmpty())
            data.setUrls(c.urls);
        if (c.withText)
            data.setText(QStringLiteral("plain"));
        QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Clearing the event's default accepted flag makes isAccepted reflect only what the
        // frame's handler decided.
        event.ignore();
        QCoreApplication::sendEvent(&frame, &event);
        EXPECT_EQ(event.isAccepted(), c.accepted);
    }
}
