#pragma once
// The About dialog, and the link markup and About texts that the options
// dialog's About tab shares with it.

#include <QDialog>
#include <QString>
#include <QUrl>

#include "foundation/sync/lockable.h"

class QLabel;
class QShowEvent;

namespace Ui {
class CAboutDialog;
}

// A rich-text link: the label shows `text` underlined in blue and reports or
// opens `target`.
QString makeLinkHtml(const QString &text, const QString &target);

// "mailto:<support address>?subject=<subject>", parsed leniently so that a
// subject with blanks still makes a link.
QUrl makeSupportMailUrl(const QString &subject);

// The About labels that the dialog and the options dialog's About tab share.
// The two captions come translated in the caller's own context.
struct SAboutLabels
{
    QLabel *labelVersion = nullptr;
    QLabel *labelCopyright = nullptr;
    QLabel *labelHomePage = nullptr;
    QLabel *labelHomePageUrl = nullptr;
    QLabel *labelEmail = nullptr;
    QLabel *labelEmailUrl = nullptr;
    QLabel *labelDonate = nullptr;
    QLabel *labelDonateUrl = nullptr;
};

// Both forms name these labels alike.
template<typename Form>
SAboutLabels aboutLabelsOf(const Form *ui)
{
    return {ui->labelVersion, ui->labelCopyright, ui->labelHomePage, ui->labelHomePageUrl, ui->labelEmail,
        ui->labelEmailUrl, ui->labelDonate, ui->labelDonateUrl};
}

struct SAboutCaptions
{
    QString homePage; // "%1 home page:"
    QString email; // "Support email:"
    QString donate; // "Donate to the %1:"
};

void fillAboutLabels(const SAboutLabels &labels, const SAboutCaptions &captions);

class CAboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDialog(QWidget *parent);
    ~CAboutDialog() override;

    void fillTexts();

public slots:
    void onUiButtonOkPressed();
    void onUiSupportEmailClicked(const QString &strUrl);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::CAboutDialog *ui;
    kestrow::sync::internal::SafeData<kestrow::sync::Locker, bool> firstShow;
};
