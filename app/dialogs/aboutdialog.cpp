/*
 * Builds the about dialog. fillAboutLabels writes the version, the legal notice and three
 * captioned links (home page, support email and donation page) into the labels. makeLinkHtml wraps
 * each address as an underlined blue anchor. The dialog fills its texts on its first show only,
 * and a click on the email link opens a mail to the support address with the application name as
 * subject.
 */
#include "app/dialogs/aboutdialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>

#include "app/dialogs/ui_aboutdialog.h"
#include "app/identity.h"

QString makeLinkHtml(const QString &text, const QString &target)
{
    // The text and target go in as given; each link below passes the same string as both.
    return QStringLiteral("<html><head/><body><p><a href=") + QLatin1Char('"') + target + QLatin1Char('"')
        + QStringLiteral("><span style=") + QLatin1Char('"')
        + QStringLiteral("text-decoration: underline; color:#0000ff;") + QLatin1Char('"') + QLatin1Char('>')
        + text + QStringLiteral("</span></a></p></body></html>");
}

QUrl makeSupportMailUrl(const QString &subject)
{
    const QString text = QStringLiteral("mailto:") + QString::fromUtf8(thisapp::SupportEmail)
        + QStringLiteral("?subject=") + subject;
    // TolerantMode accepts a subject that contains spaces, such as an application name with a
    // space in it.
    return QUrl(text, QUrl::TolerantMode);
}

void fillAboutLabels(const SAboutLabels &labels, const SAboutCaptions &captions)
{
    const QString appName = QCoreApplication::applicationName();
    const QString homePage = QString::fromUtf8(thisapp::HomePageUrl);
    const QString email = QString::fromUtf8(thisapp::SupportEmail);
    const QString donatePage = QString::fromUtf8(thisapp::DonatePageUrl);

    labels.labelVersion->setText(appName + QStringLiteral(" v") + QCoreApplication::applicationVersion());
    labels.labelCopyright->setText(QString::fromUtf8(thisapp::LegalNotice));
    // The home-page and donate captions carry a %1 that becomes the application name; the email
    // caption has none.
    labels.labelHomePage->setText(captions.homePage.arg(appName));
    labels.labelHomePageUrl->setText(makeLinkHtml(homePage, homePage));
    labels.labelEmail->setText(captions.email);
    labels.labelEmailUrl->setText(makeLinkHtml(email, email));
    labels.labelDonate->setText(captions.donate.arg(appName));
    labels.labelDonateUrl->setText(makeLinkHtml(donatePage, donatePage));
}

CAboutDialog::CAboutDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CAboutDialog)
{
    // Set before any show, so that the first showEvent fills the texts.
    firstShow.value = true;
    ui->setupUi(this);
    // Removes the context-help button from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->buttonOk, SIGNAL(clicked()), this, SLOT(onUiButtonOkPressed()));
    connect(ui->labelEmailUrl, SIGNAL(linkActivated(const QString &)), this,
        SLOT(onUiSupportEmailClicked(const QString &)));
}

CAboutDialog::~CAboutDialog()
{
    delete ui;
}

void CAboutDialog::fillTexts()
{
    // The captions are translated here, so the texts follow the language in effect at the first
    // show.
    fillAboutLabels(aboutLabelsOf(ui), {tr("%1 home page:"), tr("Support email:"), tr("Donate to the %1:")});
}

void CAboutDialog::onUiButtonOkPressed()
{
    accept();
}

void CAboutDialog::onUiSupportEmailClicked(const QString &)
{
    // The activated link text is ignored; the mail is always to the support address, with the
    // application name as subject.
    QDesktopServices::openUrl(makeSupportMailUrl(QCoreApplication::applicationName()));
}

void CAboutDialog::showEvent(QShowEvent *)
{
    // The texts are filled once, on the first show only.
    const bool first = firstShow.exchange(false);
    if (first)
        fillTexts();
}
