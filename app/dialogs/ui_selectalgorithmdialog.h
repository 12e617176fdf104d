/*
 * Builds the algorithm-selection dialog's widget tree: a content frame with a label above a list,
 * then a "use as default" check box, then a fixed-height row where a spacer pushes OK and Cancel
 * to the right edge. Each widget is created with a parent, so the dialog's Qt object tree owns the
 * widgets and deletes them with the dialog. setupUi must run before retranslateUi, because
 * retranslateUi writes its texts through the pointers that setupUi fills. setupUi calls
 * retranslateUi once itself, and retranslateUi can be called again after a language change. The
 * by-name connection at the end binds dialog slots named after these widgets' object names.
 */
#pragma once
// The algorithm-selection dialog's form, written in the shape the Qt form
// compiler gives.

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

QT_BEGIN_NAMESPACE

class Ui_CSelectAlgorithmDialog
{
public:
    QVBoxLayout *verticalLayoutMain;
    QFrame *frameContent;
    QVBoxLayout *verticalLayoutContent;
    QLabel *labelSelectAlg;
    QListWidget *listWidgetSelectAlg;
    QCheckBox *checkBoxAsDefault;
    QFrame *frameControls;
    QHBoxLayout *horizontalLayoutControls;
    QSpacerItem *horizontalSpacerControls;
    QPushButton *buttonOk;
    QPushButton *buttonCancel;

    void setupUi(QDialog *CSelectAlgorithmDialog)
    {
        // An object name the caller has already set is kept.
        if (CSelectAlgorithmDialog->objectName().isEmpty())
            CSelectAlgorithmDialog->setObjectName(QString::fromUtf8("CSelectAlgorithmDialog"));
        CSelectAlgorithmDialog->resize(361, 341);
        // Sets a fixed English (US) locale on the dialog, which its child widgets inherit unless
        // they set their own.
        CSelectAlgorithmDialog->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));

        verticalLayoutMain = new QVBoxLayout(CSelectAlgorithmDialog);
        verticalLayoutMain->setSpacing(0);
        verticalLayoutMain->setObjectName(QString::fromUtf8("verticalLayoutMain"));
        // The bottom margin is zero because the 48-pixel controls frame around the 29-pixel
        // buttons already leaves room below them.
        verticalLayoutMain->setContentsMargins(8, 8, 8, 0);

        frameContent = new QFrame(CSelectAlgorithmDialog);
        frameContent->setObjectName(QString::fromUtf8("frameContent"));
        frameContent->setFrameShape(QFrame::NoFrame);
        frameContent->setFrameShadow(QFrame::Plain);
        verticalLayoutContent = new QVBoxLayout(frameContent);
        verticalLayoutContent->setSpacing(8);
        verticalLayoutContent->setObjectName(QString::fromUtf8("verticalLayoutContent"));
        verticalLayoutContent->setContentsMargins(0, 0, 0, 0);
        labelSelectAlg = new QLabel(frameContent);
        labelSelectAlg->setObjectName(QString::fromUtf8("labelSelectAlg"));
        verticalLayoutContent->addWidget(labelSelectAlg);
        listWidgetSelectAlg = new QListWidget(frameContent);
        listWidgetSelectAlg->setObjectName(QString::fromUtf8("listWidgetSelectAlg"));
        // Clicking anywhere in a row selects the whole item.
        listWidgetSelectAlg->setSelectionBehavior(QAbstractItemView::SelectRows);
        verticalLayoutContent->addWidget(listWidgetSelectAlg);
        verticalLayoutMain->addWidget(frameContent);

        checkBoxAsDefault = new QCheckBox(CSelectAlgorithmDialog);
        checkBoxAsDefault->setObjectName(QString::fromUtf8("checkBoxAsDefault"));
        verticalLayoutMain->addWidget(checkBoxAsDefault);

        frameControls = new QFrame(CSelectAlgorithmDialog);
        frameControls->setObjectName(QString::fromUtf8("frameControls"));
        frameControls->setMinimumSize(QSize(0, 48));
        // Together with the minimum size, this fixes the row's height at 48 and leaves its width
        // unbounded (16777215 is Qt's widget size limit).
        frameControls->setMaximumSize(QSize(16777215, 48));
        frameControls->setFrameShape(QFrame::NoFrame);
        frameControls->setFrameShadow(QFrame::Plain);
        horizontalLayoutControls = new QHBoxLayout(frameControls);
        horizontalLayoutControls->setSpacing(8);
        horizontalLayoutControls->setObjectName(QString::fromUtf8("horizontalLayoutControls"));
        horizontalLayoutControls->setContentsMargins(0, 0, 0, 0);
        // The expanding spacer takes all free width, so the two buttons stay together at the right
        // end.
        horizontalSpacerControls = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayoutControls->addItem(horizontalSpacerControls);
        buttonOk = new QPushButton(frameControls);
        buttonOk->setObjectName(QString::fromUtf8("buttonOk"));
        // Equal minimum and maximum sizes fix the button at 121 by 29, whatever the length of its
        // translated text.
        buttonOk->setMinimumSize(QSize(121, 29));
        buttonOk->setMaximumSize(QSize(121, 29));
        // The icon is loaded from the application's Qt resources (the ":/" prefix), not from disk.
        buttonOk->setIcon(QIcon(QString::fromUtf8(":/quendal/ok_16_16.png")));
        horizontalLayoutControls->addWidget(buttonOk);
        buttonCancel = new QPushButton(frameControls);
        buttonCancel->setObjectName(QString::fromUtf8("buttonCancel"));
        buttonCancel->setMinimumSize(QSize(121, 29));
        buttonCancel->setMaximumSize(QSize(121, 29));
        buttonCancel->setIcon(QIcon(QString::fromUtf8(":/quendal/cancel_16_16.png")));
        horizontalLayoutControls->addWidget(buttonCancel);
        verticalLayoutMain->addWidget(frameControls);

        // Runs only after every labelled widget exists, since it dereferences each pointer.
        retranslateUi(CSelectAlgorithmDialog);

        QMetaObject::connectSlotsByName(CSelectAlgorithmDialog);
    }

    // The context string must match the one used in the translation files, or the English source
    // texts are shown.
    void retranslateUi(QDialog *CSelectAlgorithmDialog)
    {
        CSelectAlgorithmDialog->setWindowTitle(
            QCoreApplication::translate("CSelectAlgorithmDialog", "Select algorithm"));
        labelSelectAlg->setText(QCoreApplication::translate("CSelectAlgorithmDialog", "Algorithm:"));
        checkBoxAsDefault->setText(
            QCoreApplication::translate("CSelectAlgorithmDialog", "Use as default algorithm"));
        buttonOk->setText(QCoreApplication::translate("CSelectAlgorithmDialog", "OK"));
        buttonCancel->setText(QCoreApplication::translate("CSelectAlgorithmDialog", "Cancel"));
    }
};

namespace Ui {
// The name the dialog class uses; it adds nothing to the generated class.
class CSelectAlgorithmDialog : public Ui_CSelectAlgorithmDialog
{
};
} // namespace Ui

QT_END_NAMESPACE
