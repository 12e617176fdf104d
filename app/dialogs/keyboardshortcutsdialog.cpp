/*
 * Builds the list of keyboard shortcuts as HTML from a fixed table and shows it in a modal dialog.
 * The table holds untranslated source strings that QT_TRANSLATE_NOOP marks under the dialog's
 * class context. buildKeyboardShortcutsHtml looks each one up with tr in that same context, so the
 * text comes out in whichever language is installed when the dialog first appears.
 */
#include "app/dialogs/keyboardshortcutsdialog.h"

#include "app/dialogs/ui_keyboardshortcutsdialog.h"

#include <QCoreApplication>

namespace {

struct SShortcutRow
{
    const char *keyText; // shown as it stands, never translated
    const char *description;
};

// Rows come out in this order, each as one "<br/><b>key</b> - description" line; the key text is
// copied as UTF-8 and never looked up.
const SShortcutRow ShortcutRows[] = {
    {"'F5'", QT_TRANSLATE_NOOP("CkeyboardShortcutInfoDialog", "Start hash calculation")},
    {"'F8'", QT_TRANSLATE_NOOP("CkeyboardShortcutInfoDialog", "Stop hash calculation")},
    {"'Ctrl+F8' (Cmd+F8)", QT_TRANSLATE_NOOP("CkeyboardShortcutInfoDialog", "Clear entered data")},
};

} // namespace

QString buildKeyboardShortcutsHtml(const QString &applicationName)
{
    QString html = QStringLiteral("<html><body>");
    // tr here uses the same context string as the QT_TRANSLATE_NOOP marks, so the intro and the
    // descriptions come from one translation context.
    const QString intro = CkeyboardShortcutInfoDialog::tr("This is a list of keyboard shortcuts in %1.");
    // A translation may leave the name out; arg() would complain about it.
    html += intro.contains(QLatin1String("%1")) ? intro.arg(applicationName) : intro;
    html += QStringLiteral("<br/>");
    for (const SShortcutRow &row : ShortcutRows) {
        html += QStringLiteral("<br/><b>") + QString::fromUtf8(row.keyText) + QStringLiteral("</b> - ")
            + CkeyboardShortcutInfoDialog::tr(row.description);
    }
    html += QStringLiteral("<br/></body></html>");
    return html;
}

CkeyboardShortcutInfoDialog::CkeyboardShortcutInfoDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CkeyboardShortcutInfoDialog)
{
    firstShow.value = true;
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->buttonOk, SIGNAL(clicked()), this, SLOT(onUiButtonOkPressed()));
}

CkeyboardShortcutInfoDialog::~CkeyboardShortcutInfoDialog()
{
    delete ui;
}

void CkeyboardShortcutInfoDialog::onUiButtonOkPressed()
{
    accept();
}

void CkeyboardShortcutInfoDialog::showEvent(QShowEvent *)
{
    // exchange stores false and returns the old flag, so only the first showEvent builds the HTML.
    if (!firstShow.exchange(false))
        return;
    // Built once: a later show keeps this text even after a language change.
    ui->textEditDetails->setHtml(buildKeyboardShortcutsHtml(QCoreApplication::applicationName()));
}
