#pragma once
// The labelled algorithm combo box of the main window's tool bar.

#include <QFrame>

#include "app/algorithms.h"

class QComboBox;
class QLabel;
class QListWidget;
class QVBoxLayout;

namespace Ui {

class CSelectAlgFrame
{
public:
    QVBoxLayout *verticalLayoutSelectAlg = nullptr;
    QLabel *labelSelectAlg = nullptr;
    QComboBox *comboBoxSelectAlg = nullptr;

    void setupUi(QFrame *frame);
    void retranslateUi(QFrame *frame);
};

} // namespace Ui

class CSelectAlgFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CSelectAlgFrame(QWidget *parent = nullptr);
    ~CSelectAlgFrame() override;

    void setAlgorithmProvider(thisapp::IHashAlgProvider *value) { provider = value; }
    void fillAlgorithms();
    // {0, 0} without a current item.
    thisapp::SHashAlgId getSelectedAlgorithm();
    void selectAlgorithm(const thisapp::SHashAlgId &key);
    void retranslate();

private:
    Ui::CSelectAlgFrame *ui;
    thisapp::IHashAlgProvider *provider = nullptr;
    // Model and view of the combo box, so that its items carry the keys.
    QListWidget *listWidget;
};
