#pragma once
// The modal dialog that picks one algorithm of the list and can make it the
// default. It only reports the choice; the main window stores it.

#include <QDialog>

#include "app/algorithms.h"
#include "foundation/sync/lockable.h"

class QListWidgetItem;
class QShowEvent;

namespace Ui {
class CSelectAlgorithmDialog;
}

class CSelectAlgorithmDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CSelectAlgorithmDialog(QWidget *parent);
    ~CSelectAlgorithmDialog() override;

    void setAlgorithmProvider(thisapp::IHashAlgProvider *value) { provider = value; }
    void setSelectedAlgorithm(const thisapp::SHashAlgId &key) { selected = key; }
    // Taken from the list by OK; {0, 0} when no row was current.
    thisapp::SHashAlgId getSelectedAlgorithm() const { return selected; }
    bool getUseAsDefault() const { return useAsDefault; }

public slots:
    void onUiOk();
    void onUiCancel();
    void onUiCurrentAlgChanged(QListWidgetItem *pCurrent, QListWidgetItem *pPrevious);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::CSelectAlgorithmDialog *ui;
    kestrow::sync::internal::SafeData<kestrow::sync::Locker, bool> firstShow;
    thisapp::IHashAlgProvider *provider = nullptr;
    thisapp::SHashAlgId selected = thisapp::DefaultHashAlgorithm;
    bool useAsDefault = false;
};
