/*
 * Runs the modal algorithm picker. The first show fills the list from the provider and marks the
 * stored selection. Each change of current row updates the caption with that algorithm's name. OK
 * copies the current row's id and the default checkbox into the fields the getters return, while
 * Cancel only closes, so both fields keep their earlier values.
 */
#include "app/dialogs/selectalgorithmdialog.h"

#include <QListWidget>

#include "app/dialogs/ui_selectalgorithmdialog.h"

CSelectAlgorithmDialog::CSelectAlgorithmDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CSelectAlgorithmDialog)
{
    firstShow.value = true;
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->buttonOk, &QPushButton::clicked, this, &CSelectAlgorithmDialog::onUiOk);
    connect(ui->buttonCancel, &QPushButton::clicked, this, &CSelectAlgorithmDialog::onUiCancel);
    connect(ui->listWidgetSelectAlg, &QListWidget::currentItemChanged, this,
        &CSelectAlgorithmDialog::onUiCurrentAlgChanged);
}

CSelectAlgorithmDialog::~CSelectAlgorithmDialog()
{
    delete ui;
}

void CSelectAlgorithmDialog::showEvent(QShowEvent *)
{
    // The list is filled only on the show where exchange returns true, so reopening the dialog
    // keeps the rows, current row and checkbox the user left.
    const bool first = firstShow.exchange(false);
    if (!first)
        return;
    thisapp::fillAlgorithmList(provider, ui->listWidgetSelectAlg, true);
    if (ui->listWidgetSelectAlg->count() > 0)
        ui->listWidgetSelectAlg->setCurrentRow(0);
    thisapp::selectListAlgorithm(ui->listWidgetSelectAlg, selected);
    ui->checkBoxAsDefault->setChecked(useAsDefault);
}

void CSelectAlgorithmDialog::onUiOk()
{
    selected = thisapp::getCurrentListAlgorithmId(ui->listWidgetSelectAlg);
    useAsDefault = ui->checkBoxAsDefault->isChecked();
    accept();
}

void CSelectAlgorithmDialog::onUiCancel()
{
    close();
}

void CSelectAlgorithmDialog::onUiCurrentAlgChanged(QListWidgetItem *pCurrent, QListWidgetItem *)
{
    QString text = tr("Algorithm:");
    // A missing item, a missing provider, id 0 or an empty name each leave the bare caption with
    // no name after it.
    if (pCurrent != nullptr && provider != nullptr) {
        const thisapp::SHashAlgId key = thisapp::getListItemAlgorithmId(pCurrent);
        if (key.algorithmId != 0) {
            const std::string name = provider->getAlgorithmName(key);
            if (!name.empty())
                text = tr("Algorithm: %1").arg(QString::fromStdString(name));
        }
    }
    ui->labelSelectAlg->setText(text);
}
