/*
 * Builds the keyboard-shortcut dialog's form: a read-only rich-text area filling most of the
 * window, above a 48-pixel row with a right-aligned OK button. setupUi creates the widgets and
 * then calls retranslateUi, which sets the title and button text and resets the text area to an
 * empty HTML body. Unlike the other forms, it does not call connectSlotsByName, so the OK button
 * must be connected explicitly by the dialog.
 */
#pragma once
// The form of the keyboard-shortcut dialog, in the shape Qt's form compiler
// gives a Designer form.

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

QT_BEGIN_NAMESPACE

namespace Ui {

class CkeyboardShortcutInfoDialog
{
public:
    // Every pointer starts as nullptr and stays so until setupUi runs.
    QVBoxLayout *verticalLayoutMain = nullptr;
    QTextEdit *textEditDetails = nullptr;
    QFrame *frameControls = nullptr;
    QHBoxLayout *horizontalLayoutControls = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *buttonOk = nullptr;

    void setupUi(QDialog *dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QString::fromUtf8("CkeyboardShortcutInfoDialog"));
        dialog->resize(400, 250);
        dialog->setMinimumSize(QSize(400, 250));
        QIcon icon;
        // An empty QSize registers the file for every size, so Qt scales this one image for each
        // size it needs.
        icon.addFile(QString::fromUtf8(":/quendal/main.ico"), QSize(), QIcon::Normal, QIcon::Off);
        dialog->setWindowIcon(icon);
        // Child widgets inherit this locale unless they set their own.
        dialog->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));

        verticalLayoutMain = new QVBoxLayout(dialog);
        verticalLayoutMain->setSpacing(0);
        verticalLayoutMain->setObjectName(QString::fromUtf8("verticalLayoutMain"));
        // The bottom margin is 0, so the control row sits directly on the dialog's lower edge.
        verticalLayoutMain->setContentsMargins(8, 8, 8, 0);

        textEditDetails = new QTextEdit(dialog);
        textEditDetails->setObjectName(QString::fromUtf8("textEditDetails"));
        textEditDetails->setFrameShape(QFrame::NoFrame);
        textEditDetails->setFrameShadow(QFrame::Plain);
        // Read-only keeps the user from editing the shortcut list, while text can still be
        // selected and copied.
        textEditDetails->setReadOnly(true);
        verticalLayoutMain->addWidget(textEditDetails);

        frameControls = new QFrame(dialog);
        frameControls->setObjectName(QString::fromUtf8("frameControls"));
        frameControls->setMinimumSize(QSize(0, 48));
        // Minimum and maximum height are both 48, so only the text area grows when the dialog is
        // made taller.
        frameControls->setMaximumSize(QSize(16777215, 48));
        frameControls->setFrameShape(QFrame::NoFrame);
        frameControls->setFrameShadow(QFrame::Plain);
        horizontalLayoutControls = new QHBoxLayout(frameControls);
        horizontalLayoutControls->setSpacing(8);
        horizontalLayoutControls->setObjectName(QString::fromUtf8("horizontalLayoutControls"));
        horizontalLayoutControls->setContentsMargins(0, 0, 0, 0);
        // The expanding spacer placed before the button pushes OK to the right edge.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayoutControls->addItem(horizontalSpacer);

        buttonOk = new QPushButton(frameControls);
        buttonOk->setObjectName(QString::fromUtf8("buttonOk"));
        buttonOk->setMinimumSize(QSize(121, 29));
        buttonOk->setMaximumSize(QSize(121, 29));
        QIcon okIcon;
        okIcon.addFile(QString::fromUtf8(":/quendal/ok_16_16.png"), QSize(), QIcon::Normal, QIcon::Off);
        buttonOk->setIcon(okIcon);
        horizontalLayoutControls->addWidget(buttonOk);

        verticalLayoutMain->addWidget(frameControls);

        // retranslateUi dereferences textEditDetails and buttonOk, so it must run after both are
        // created.
        retranslateUi(dialog);
    }

    void retranslateUi(QDialog *dialog)
    {
        dialog->setWindowTitle(
            QCoreApplication::translate("CkeyboardShortcutInfoDialog", "Keyboard shortcuts", nullptr));
        // Each call replaces the content with an empty body, so shortcut text set before a later
        // retranslation is lost and has to be set again.
        textEditDetails->setHtml(QString::fromUtf8("<html><body></body></html>"));
        buttonOk->setText(QCoreApplication::translate("CkeyboardShortcutInfoDialog", "OK", nullptr));
    }
};

} // namespace Ui

QT_END_NAMESPACE
