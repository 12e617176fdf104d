/*
 * Builds the status frame's widgets in code and drives them: Ui::CProgressBarFrame::setupUi places
 * a read-only, frameless line edit above a fixed-height progress bar. CProgressBarFrame then
 * recolours the line edit's text through one member palette and maps percentages onto the bar.
 * Every text setter funnels into setStatusText, which rewrites the palette's Text brush and
 * reapplies it before setting the text. setProgress also shows a hidden bar, and the bar stays
 * shown until setProgressBarVisible(false).
 */
#include "app/mainwindow/progressbarframe.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/windowstyle.h"

namespace Ui {

void CProgressBarFrame::setupUi(QFrame *frame)
{
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("CProgressBarFrame"));
    frame->resize(400, 46);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(frame->sizePolicy().hasHeightForWidth());
    frame->setSizePolicy(policy);
    frame->setStyleSheet(QString());
    frame->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    verticalLayoutMain = new QVBoxLayout(frame);
    verticalLayoutMain->setObjectName(QStringLiteral("verticalLayoutMain"));
    // Left and right margins of 6 and a bottom margin of 4, with no top margin, so the text sits
    // flush with the top of the frame.
    verticalLayoutMain->setContentsMargins(6, 0, 6, 4);
    lineEditProgressBar = new QLineEdit(frame);
    lineEditProgressBar->setObjectName(QStringLiteral("lineEditProgressBar"));
    lineEditProgressBar->setStyleSheet(
        QStringLiteral("QLineEdit#lineEditProgressBar{background-color: transparent;}"));
    lineEditProgressBar->setFrame(false);
    // Read-only and transparent, so the line edit acts as a coloured label whose text can still be
    // selected.
    lineEditProgressBar->setReadOnly(true);
    verticalLayoutMain->addWidget(lineEditProgressBar);
    progressBar = new QProgressBar(frame);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    // Equal minimum and maximum heights fix the bar at 14 px; 16777215 is Qt's largest widget
    // size, so the width stays free.
    progressBar->setMinimumSize(QSize(0, 14));
    progressBar->setMaximumSize(QSize(16777215, 14));
    progressBar->setStyleSheet(QStringLiteral("QProgressBar {\n"
                                              "    border: 2px solid #4F5D73;\n"
                                              "    border-radius: 7px;\n"
                                              "    background-color: #FFFFFF;\n"
                                              "}\n"
                                              "QProgressBar::chunk {\n"
                                              "    background-color: #4F5D73;\n"
                                              "}"));
    // This 0..10000 range is replaced by the constructor's setRange(0, 1000); the value 500 lies
    // inside both ranges and is kept until setProgress moves it.
    progressBar->setMaximum(10000);
    progressBar->setValue(500);
    progressBar->setTextVisible(false);
    verticalLayoutMain->addWidget(progressBar);
    retranslateUi(frame);
}

void CProgressBarFrame::retranslateUi(QFrame *frame)
{
    frame->setWindowTitle(QCoreApplication::translate("CProgressBarFrame", "Frame", nullptr));
    progressBar->setFormat(QString());
}

} // namespace Ui

CProgressBarFrame::CProgressBarFrame(QWidget *parent)
    : QFrame(parent, Qt::WindowFlags())
    , ui(new Ui::CProgressBarFrame)
{
    // Only the Text role of statusPalette is ever changed, here and in setStatusText; its other
    // roles keep their default-constructed values.
    statusPalette.setBrush(
        QPalette::All, QPalette::Text, QBrush(thisapp::StatusNormalColor, Qt::SolidPattern));
    ui->setupUi(this);
    ui->lineEditProgressBar->setPalette(statusPalette);
    // From here on setProgress maps 100 percent onto 1000.
    ui->progressBar->setRange(0, 1000);
    // The bar stays hidden until the first setProgress call or setProgressBarVisible(true).
    ui->progressBar->hide();
}

CProgressBarFrame::~CProgressBarFrame()
{
    // ui is a plain struct, not a QObject, so it is deleted by hand; the widgets it points to are
    // children of this frame and are destroyed with it.
    delete ui;
}

void CProgressBarFrame::setStatusText(const QColor &color, const QString &text)
{
    // The member palette is changed and then set on the line edit again, so the new Text colour
    // reaches the widget.
    statusPalette.setBrush(QPalette::All, QPalette::Text, QBrush(color, Qt::SolidPattern));
    ui->lineEditProgressBar->setPalette(statusPalette);
    ui->lineEditProgressBar->setText(text);
}

void CProgressBarFrame::setErrorText(const QString &text)
{
    setStatusText(thisapp::StatusErrorColor, text);
}

void CProgressBarFrame::setNormalText(const QString &text)
{
    setStatusText(thisapp::StatusNormalColor, text);
}

void CProgressBarFrame::setSuccessText(const QString &text)
{
    setStatusText(thisapp::StatusSuccessColor, text);
}

void CProgressBarFrame::setProgress(float percent, const QString &text)
{
    if (ui->progressBar->isHidden())
        ui->progressBar->show();
    setStatusText(thisapp::StatusNormalColor, text);
    const int minimum = ui->progressBar->minimum();
    const int maximum = ui->progressBar->maximum();
    // A percent outside 0..100, or NaN (which fails both comparisons), updates only the text and
    // leaves the bar where it was; an empty or inverted range is skipped in the same way.
    if (percent >= 0.0f && percent <= 100.0f && minimum < maximum) {
        // Linear map onto the bar's range, truncated toward zero by the int cast: with 0..1000,
        // 42.37 percent gives 423.7 and sets 423.
        const float value
            = static_cast<float>(maximum - minimum) * percent / 100.0f + static_cast<float>(minimum);
        ui->progressBar->setValue(static_cast<int>(value));
    }
}

void CProgressBarFrame::setProgressBarVisible(bool visible)
{
    ui->progressBar->setVisible(visible);
}
