#pragma once
// The input window: a plain text editor that wraps lines at word boundaries
// until its text holds a stretch too long to wrap that way (wraprule.h), and
// then wraps anywhere until no such stretch is left.

#include <QPlainTextEdit>

class QTimer;

class CInputTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    // How long the edits must pause before wrapping anywhere is looked at again.
    static constexpr int RecheckDelayMs = 500;

    explicit CInputTextEdit(QWidget *parent = nullptr);

    bool wrapsAnywhere() const;

protected:
    // Paste and drop: the wrap mode is chosen before the text is laid out.
    void insertFromMimeData(const QMimeData *source) override;

private slots:
    void onContentsChange(int position, int removed, int added);
    void recheckWrapAnywhere();

private:
    void setWrapsAnywhere(bool anywhere);

    // Wrapping anywhere is given up only after the edits pause: the check
    // reads the whole text.
    QTimer *recheckTimer = nullptr;
};
