/*
 * Builds the algorithm picker, a label above a styled combo box, and binds the combo to a
 * QListWidget that serves as both its model and its popup view. fillAlgorithms passes the provider
 * set through setAlgorithmProvider and that list to thisapp::fillAlgorithmList, then selects the
 * first entry. Reading and choosing the current algorithm go through thisapp helpers that work on
 * the combo box, so the stored keys travel with the list items.
 */
#include "app/mainwindow/selectalgframe.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>

namespace Ui {

void CSelectAlgFrame::setupUi(QFrame *frame)
{
    if (frame->objectName().isEmpty())
        frame->setObjectName(QStringLiteral("CSelectAlgFrame"));
    // The width is held between 155 and 195 px; the height has no upper bound.
    frame->resize(155, 69);
    frame->setMinimumSize(QSize(155, 0));
    frame->setMaximumSize(QSize(195, 16777215));
    frame->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    verticalLayoutSelectAlg = new QVBoxLayout(frame);
    verticalLayoutSelectAlg->setObjectName(QStringLiteral("verticalLayoutSelectAlg"));
    labelSelectAlg = new QLabel(frame);
    labelSelectAlg->setObjectName(QStringLiteral("labelSelectAlg"));
    verticalLayoutSelectAlg->addWidget(labelSelectAlg);
    comboBoxSelectAlg = new QComboBox(frame);
    comboBoxSelectAlg->setObjectName(QStringLiteral("comboBoxSelectAlg"));
    // The down-arrow image is loaded from the :/quendal resource path, and the 18 px right padding
    // leaves room for the 15 px drop-down area drawn beside it.
    comboBoxSelectAlg->setStyleSheet(QStringLiteral("QComboBox {\n"
                                                    "    border: 2px solid #4F5D73;\n"
                                                    "    border-radius: 7px;\n"
                                                    "    padding: 1px 18px 1px 3px;\n"
                                                    "    min-width: 6em;\n"
                                                    "}\n"
                                                    "QComboBox:on {\n"
                                                    "    padding-top: 3px;\n"
                                                    "    padding-left: 4px;\n"
                                                    "}\n"
                                                    "QComboBox::down-arrow {\n"
                                                    "    image: url(:/quendal/downarrow.png);\n"
                                                    "}\n"
                                                    "QComboBox::drop-down {\n"
                                                    "    subcontrol-origin: padding;\n"
                                                    "    subcontrol-position: top right;\n"
                                                    "    width: 15px;\n"
                                                    "    border-left-width: 2px;\n"
                                                    "    border-left-color: #4F5D73;\n"
                                                    "    border-left-style: solid;\n"
                                                    "    border-top-right-radius: 3px;\n"
                                                    "    border-bottom-right-radius: 3px;\n"
                                                    "}\n"
                                                    "QComboBox::down-arrow:on {\n"
                                                    "    top: 1px;\n"
                                                    "    left: 1px;\n"
                                                    "}"));
    // At most 17 rows show in the popup before it scrolls.
    comboBoxSelectAlg->setMaxVisibleItems(17);
    verticalLayoutSelectAlg->addWidget(comboBoxSelectAlg);
    retranslateUi(frame);
}

void CSelectAlgFrame::retranslateUi(QFrame *frame)
{
    frame->setWindowTitle(QCoreApplication::translate("CSelectAlgFrame", "Frame", nullptr));
    // Only the window title and this label are translated here; the combo's items keep whatever
    // text fillAlgorithms gave them.
    labelSelectAlg->setText(QCoreApplication::translate("CSelectAlgFrame", "Algorithm:", nullptr));
}

} // namespace Ui

CSelectAlgFrame::CSelectAlgFrame(QWidget *parent)
    : QFrame(parent, Qt::WindowFlags())
    , ui(new Ui::CSelectAlgFrame)
{
    ui->setupUi(this);
    // Parented to this frame so Qt deletes it; it is not added to any layout, because setView
    // below hands it to the combo box as its popup.
    listWidget = new QListWidget(this);
    // The combo is first given listWidget's own model, so setView then pairs the list with the
    // model it already shows, and items added to listWidget appear in the combo.
    ui->comboBoxSelectAlg->setModel(listWidget->model());
    ui->comboBoxSelectAlg->setView(listWidget);
}

CSelectAlgFrame::~CSelectAlgFrame()
{
    delete ui;
}

void CSelectAlgFrame::fillAlgorithms()
{
    thisapp::fillAlgorithmList(provider, listWidget, false);
    // Index 0 is chosen only when the list has entries; an empty list leaves the combo with no
    // current item.
    if (ui->comboBoxSelectAlg->count() > 0)
        ui->comboBoxSelectAlg->setCurrentIndex(0);
}

thisapp::SHashAlgId CSelectAlgFrame::getSelectedAlgorithm()
{
    return thisapp::getCurrentComboAlgorithmId(ui->comboBoxSelectAlg);
}

void CSelectAlgFrame::selectAlgorithm(const thisapp::SHashAlgId &key)
{
    thisapp::selectComboAlgorithm(ui->comboBoxSelectAlg, key);
}

void CSelectAlgFrame::retranslate()
{
    // Re-runs retranslateUi, so only the title and label pick up the current language.
    ui->retranslateUi(this);
}
