#pragma once
// A small modal dialog that lists the program's keyboard shortcuts.

#include "foundation/sync/lockable.h"

#include <QDialog>
#include <QString>

namespace Ui {
class CkeyboardShortcutInfoDialog;
}

// The list as HTML: a line naming the application, an empty line, then one
// line per shortcut. Translations come from the dialog's context.
QString buildKeyboardShortcutsHtml(const QString &applicationName);

class CkeyboardShortcutInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CkeyboardShortcutInfoDialog(QWidget *parent);
    ~CkeyboardShortcutInfoDialog() override;

public slots:
    void onUiButtonOkPressed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::CkeyboardShortcutInfoDialog *ui;
    kestrow::sync::internal::SafeData<kestrow::sync::Locker, bool> firstShow;
};
