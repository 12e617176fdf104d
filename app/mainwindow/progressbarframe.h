#pragma once
// The coloured status line with a progress bar below it, in the main
// window's status bar.

#include <QFrame>
#include <QPalette>

class QLineEdit;
class QProgressBar;
class QVBoxLayout;

namespace Ui {

class CProgressBarFrame
{
public:
    QVBoxLayout *verticalLayoutMain = nullptr;
    QLineEdit *lineEditProgressBar = nullptr;
    QProgressBar *progressBar = nullptr;

    void setupUi(QFrame *frame);
    void retranslateUi(QFrame *frame);
};

} // namespace Ui

class CProgressBarFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CProgressBarFrame(QWidget *parent = nullptr);
    ~CProgressBarFrame() override;

    void setErrorText(const QString &text);
    void setNormalText(const QString &text);
    void setSuccessText(const QString &text);
    // Shows the bar; moves it only for 0 <= percent <= 100.
    void setProgress(float percent, const QString &text);
    void setProgressBarVisible(bool visible);

private:
    void setStatusText(const QColor &color, const QString &text);

    Ui::CProgressBarFrame *ui;
    QPalette statusPalette;
};
