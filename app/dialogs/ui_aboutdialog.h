#pragma once
// The About dialog's form, written in the shape the Qt form compiler gives.

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

QT_BEGIN_NAMESPACE

class Ui_CAboutDialog
{
public:
    // None of these pointers has an initializer; setupUi assigns them all, so retranslateUi and
    // any caller must not touch them before setupUi has run.
    QVBoxLayout *verticalLayoutMain;
    QFrame *frameContent;
    QHBoxLayout *horizontalLayoutContent;
    QFrame *frameIcon;
    QVBoxLayout *verticalLayoutIcon;
    QLabel *labelIcon;
    QSpacerItem *verticalSpacerIcon;
    QFrame *frameAbout;
    QVBoxLayout *verticalLayoutAbout;
    QFrame *frameVersion;
    QVBoxLayout *verticalLayoutVersion;
    QLabel *labelVersion;
    QLabel *labelCopyright;
    QFrame *frameHomePage;
    QVBoxLayout *verticalLayoutHomePage;
    QLabel *labelHomePage;
    QLabel *labelHomePageUrl;
    QFrame *frameEmail;
    QVBoxLayout *verticalLayoutEmail;
    QLabel *labelEmail;
    QLabel *labelEmailUrl;
    QFrame *frameDonate;
    QVBoxLayout *verticalLayoutDonate;
    QLabel *labelDonate;
    QLabel *labelDonateUrl;
    QSpacerItem *verticalSpacerAbout;
    QFrame *frameControls;
    QHBoxLayout *horizontalLayoutControls;
    QSpacerItem *horizontalSpacerControls;
    QPushButton *buttonOk;

    void setupUi(QDialog *CAboutDialog)
    {
        // A name the caller already gave the dialog is kept; only an unnamed dialog gets the
        // default one.
        if (CAboutDialog->objectName().isEmpty())
            CAboutDialog->setObjectName(QString::fromUtf8("CAboutDialog"));
        // Opens at 429 x 383; the minimum of 400 x 365 stops the user from shrinking it further.
        CAboutDialog->resize(429, 383);
        CAboutDialog->setMinimumSize(QSize(400, 365));
        CAboutDialog->setWindowIcon(QIcon(QString::fromUtf8(":/quendal/main.ico")));
        // Child widgets inherit this locale unless they set their own.
        CAboutDialog->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));

        verticalLayoutMain = new QVBoxLayout(CAboutDialog);
        verticalLayoutMain->setSpacing(0);
        verticalLayoutMain->setObjectName(QString::fromUtf8("verticalLayoutMain"));
        // The bottom margin is 0, so the 48-pixel control row sits directly on the dialog's lower
        // edge.
        verticalLayoutMain->setContentsMargins(8, 8, 8, 0);

        frameContent = new QFrame(CAboutDialog);
        frameContent->setObjectName(QString::fromUtf8("frameContent"));
        frameContent->setFrameShape(QFrame::NoFrame);
        frameContent->setFrameShadow(QFrame::Plain);
        horizontalLayoutContent = new QHBoxLayout(frameContent);
        horizontalLayoutContent->setSpacing(16);
        horizontalLayoutContent->setObjectName(QString::fromUtf8("horizontalLayoutContent"));
        horizontalLayoutContent->setContentsMargins(0, 0, 0, 0);

        frameIcon = new QFrame(frameContent);
        frameIcon->setObjectName(QString::fromUtf8("frameIcon"));
        frameIcon->setMinimumSize(QSize(64, 0));
        // Minimum and maximum width are both 64, so the icon column keeps that width while the
        // text column takes the rest.
        frameIcon->setMaximumSize(QSize(64, 16777215));
        frameIcon->setFrameShape(QFrame::NoFrame);
        verticalLayoutIcon = new QVBoxLayout(frameIcon);
        verticalLayoutIcon->setSpacing(0);
        verticalLayoutIcon->setObjectName(QString::fromUtf8("verticalLayoutIcon"));
        verticalLayoutIcon->setContentsMargins(0, 0, 0, 0);
        labelIcon = new QLabel(frameIcon);
        labelIcon->setObjectName(QString::fromUtf8("labelIcon"));
        labelIcon->setMinimumSize(QSize(64, 64));
        labelIcon->setMaximumSize(QSize(64, 64));
        labelIcon->setPixmap(QPixmap(QString::fromUtf8(":/quendal/main.ico")));
        // The pixmap is scaled to fill the 64 x 64 label, whatever size the icon file holds.
        labelIcon->setScaledContents(true);
        verticalLayoutIcon->addWidget(labelIcon);
        // The expanding spacer below the icon takes the spare height, which keeps the icon at the
        // top of its column.
        verticalSpacerIcon = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayoutIcon->addItem(verticalSpacerIcon);
        horizontalLayoutContent->addWidget(frameIcon);

        frameAbout = new QFrame(frameContent);
        frameAbout->setObjectName(QString::fromUtf8("frameAbout"));
        frameAbout->setFrameShape(QFrame::NoFrame);
        verticalLayoutAbout = new QVBoxLayout(frameAbout);
        verticalLayoutAbout->setSpacing(16);
        verticalLayoutAbout->setObjectName(QString::fromUtf8("verticalLayoutAbout"));
        verticalLayoutAbout->setContentsMargins(0, 0, 0, 0);

        // makeTextFrame assigns verticalLayoutVersion through its reference parameter, and that
        // layout must exist before the makeLabel calls that follow use it.
        frameVersion
            = makeTextFrame(frameAbout, "frameVersion", "verticalLayoutVersion", verticalLayoutVersion);
        labelVersion = makeLabel(frameVersion, verticalLayoutVersion, "labelVersion");
        labelCopyright = makeLabel(frameVersion, verticalLayoutVersion, "labelCopyright");
        // The legal notice is longer than the text column of the dialog's width.
        labelCopyright->setWordWrap(true);
        verticalLayoutAbout->addWidget(frameVersion);

        frameHomePage
            = makeTextFrame(frameAbout, "frameHomePage", "verticalLayoutHomePage", verticalLayoutHomePage);
        labelHomePage = makeLabel(frameHomePage, verticalLayoutHomePage, "labelHomePage");
        labelHomePageUrl = makeLabel(frameHomePage, verticalLayoutHomePage, "labelHomePageUrl");
        // With rich text and external links on, clicking the link opens it through the desktop's
        // default handler.
        labelHomePageUrl->setTextFormat(Qt::RichText);
        labelHomePageUrl->setOpenExternalLinks(true);
        verticalLayoutAbout->addWidget(frameHomePage);

        frameEmail = makeTextFrame(frameAbout, "frameEmail", "verticalLayoutEmail", verticalLayoutEmail);
        labelEmail = makeLabel(frameEmail, verticalLayoutEmail, "labelEmail");
        labelEmailUrl = makeLabel(frameEmail, verticalLayoutEmail, "labelEmailUrl");
        labelEmailUrl->setTextFormat(Qt::RichText);
        // The email link does not open by itself; the interaction flags let mouse and keyboard
        // activate it, and activation then only emits linkActivated.
        labelEmailUrl->setOpenExternalLinks(false);
        labelEmailUrl->setTextInteractionFlags(Qt::LinksAccessibleByKeyboard | Qt::LinksAccessibleByMouse);
        verticalLayoutAbout->addWidget(frameEmail);

        frameDonate = makeTextFrame(frameAbout, "frameDonate", "verticalLayoutDonate", verticalLayoutDonate);
        labelDonate = makeLabel(frameDonate, verticalLayoutDonate, "labelDonate");
        labelDonateUrl = makeLabel(frameDonate, verticalLayoutDonate, "labelDonateUrl");
        labelDonateUrl->setTextFormat(Qt::RichText);
        labelDonateUrl->setOpenExternalLinks(true);
        verticalLayoutAbout->addWidget(frameDonate);

        // This spacer takes the leftover height under the four frames, so they stay packed at the
        // top of the column.
        verticalSpacerAbout = new QSpacerItem(20, 74, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayoutAbout->addItem(verticalSpacerAbout);
        horizontalLayoutContent->addWidget(frameAbout);
        verticalLayoutMain->addWidget(frameContent);

        frameControls = new QFrame(CAboutDialog);
        frameControls->setObjectName(QString::fromUtf8("frameControls"));
        frameControls->setMinimumSize(QSize(0, 48));
        // The control row is pinned at 48 pixels high while its width follows the dialog.
        frameControls->setMaximumSize(QSize(16777215, 48));
        frameControls->setFrameShape(QFrame::NoFrame);
        frameControls->setFrameShadow(QFrame::Plain);
        horizontalLayoutControls = new QHBoxLayout(frameControls);
        horizontalLayoutControls->setSpacing(8);
        horizontalLayoutControls->setObjectName(QString::fromUtf8("horizontalLayoutControls"));
        horizontalLayoutControls->setContentsMargins(0, 0, 0, 0);
        // The expanding spacer placed before the button pushes OK to the right edge.
        horizontalSpacerControls = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayoutControls->addItem(horizontalSpacerControls);
        buttonOk = new QPushButton(frameControls);
        buttonOk->setObjectName(QString::fromUtf8("buttonOk"));
        // OK keeps a fixed size of 121 x 29 regardless of its text or the window width.
        buttonOk->setMinimumSize(QSize(121, 29));
        buttonOk->setMaximumSize(QSize(121, 29));
        buttonOk->setIcon(QIcon(QString::fromUtf8(":/quendal/ok_16_16.png")));
        horizontalLayoutControls->addWidget(buttonOk);
        verticalLayoutMain->addWidget(frameControls);

        // retranslateUi dereferences every label, so it has to run after all widgets above exist.
        retranslateUi(CAboutDialog);

        // Connects dialog slots named on_<objectName>_<signal> to matching children, which is one
        // reason every widget gets an object name.
        QMetaObject::connectSlotsByName(CAboutDialog);
    }

    // Each run overwrites every label with the design texts, so the real values must be put back
    // after any later retranslation, not only after setupUi.
    void retranslateUi(QDialog *CAboutDialog)
    {
        CAboutDialog->setWindowTitle(QCoreApplication::translate("CAboutDialog", "About"));
        labelIcon->setText(QString());
        // Design texts; the first show puts the real ones in.
        labelVersion->setText(QString::fromUtf8("Quendal v0.0.0.0"));
        labelCopyright->setText(QString::fromUtf8("Copyright"));
        labelHomePage->setText(QString::fromUtf8("Home page:"));
        labelHomePageUrl->setText(QString::fromUtf8("https://"));
        // Only the email caption goes through translate; the other design texts are raw UTF-8 and
        // stay untranslated.
        labelEmail->setText(QCoreApplication::translate("CAboutDialog", "Support email:"));
        labelEmailUrl->setText(QString::fromUtf8("mailto:"));
        labelDonate->setText(QString::fromUtf8("Donate:"));
        labelDonateUrl->setText(QString::fromUtf8("https://"));
        // The context string "CAboutDialog" must match the one in the translation files, or these
        // texts stay in English.
        buttonOk->setText(QCoreApplication::translate("CAboutDialog", "OK"));
    }

private:
    // Returns a borderless frame with a vertical layout using spacing 4 and zero margins; the
    // layout is handed back through the reference so the caller's member is set.
    static QFrame *makeTextFrame(
        QWidget *parent, const char *name, const char *layoutName, QVBoxLayout *&layout)
    {
        auto *frame = new QFrame(parent);
        frame->setObjectName(QString::fromUtf8(name));
        frame->setFrameShape(QFrame::NoFrame);
        layout = new QVBoxLayout(frame);
        layout->setSpacing(4);
        layout->setObjectName(QString::fromUtf8(layoutName));
        layout->setContentsMargins(0, 0, 0, 0);
        return frame;
    }

    // Parents the label to the frame and appends it to the layout, so the order of calls gives the
    // order from top to bottom.
    static QLabel *makeLabel(QFrame *frame, QVBoxLayout *layout, const char *name)
    {
        auto *label = new QLabel(frame);
        label->setObjectName(QString::fromUtf8(name));
        layout->addWidget(label);
        return label;
    }
};

namespace Ui {
// The empty subclass lets the dialog name the form as Ui::CAboutDialog, the type forward-declared
// in namespace Ui.
class CAboutDialog : public Ui_CAboutDialog
{
};
} // namespace Ui

QT_END_NAMESPACE
