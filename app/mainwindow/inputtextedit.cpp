#include "app/mainwindow/inputtextedit.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

#include "app/mainwindow/wraprule.h"

namespace {

// Texts are read in pieces of this many characters, so that the check of a
// large text does not copy it whole.
constexpr int PieceSize = 1 << 20;

// Whether `test` holds for a piece of the characters [from, to) of the
// document; consecutive pieces share `overlap` characters.
template<typename Test>
bool anyPiece(QTextDocument *document, int from, int to, int overlap, Test test)
{
    QTextCursor cursor(document);
    for (int start = std::min(from, to);; start += PieceSize - overlap) {
        const int end = std::min(to, start + PieceSize);
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        if (test(cursor.selectedText()))
            return true;
        if (end >= to)
            return false;
    }
}

int documentEnd(QTextDocument *document)
{
    return document->characterCount() - 1;
}

// Whether the characters [from, to) of the document, with the stretches they
// are part of, need wrapping anywhere. The pieces overlap by more than the
// limit, so a stretch over the limit shows as one in some piece.
bool rangeNeedsWrapAnywhere(QTextDocument *document, int from, int to)
{
    constexpr int Reach = thisapp::LongestWordWrapStretch + 1;
    return anyPiece(document, std::max(0, from - Reach), std::min(documentEnd(document), to + Reach), Reach,
        [](const QString &piece) { return thisapp::needsWrapAnywhere(piece); });
}

// Inserting only ASCII letters and digits never splits a stretch.
bool mayShortenStretches(QTextDocument *document, int position, int added)
{
    return anyPiece(
        document, position, std::min(documentEnd(document), position + added), 0, [](const QString &piece) {
            return std::any_of(piece.cbegin(), piece.cend(), [](QChar c) {
                const char16_t u = c.unicode();
                return !((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'));
            });
        });
}

} // namespace

CInputTextEdit::CInputTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
    , recheckTimer(new QTimer(this))
{
    recheckTimer->setSingleShot(true);
    recheckTimer->setInterval(RecheckDelayMs);
    connect(recheckTimer, &QTimer::timeout, this, &CInputTextEdit::recheckWrapAnywhere);
    // contentsChange comes before the layout hears of the change.
    connect(document(), &QTextDocument::contentsChange, this, &CInputTextEdit::onContentsChange);
}

bool CInputTextEdit::wrapsAnywhere() const
{
    return wordWrapMode() == QTextOption::WrapAnywhere;
}

void CInputTextEdit::setWrapsAnywhere(bool anywhere)
{
    if (anywhere == wrapsAnywhere())
        return;
    setWordWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void CInputTextEdit::insertFromMimeData(const QMimeData *source)
{
    // Switching after the insertion would lay a long line out twice; where
    // the text joins its neighbours is left to onContentsChange.
    if (!wrapsAnywhere() && source != nullptr && source->hasText()
        && thisapp::needsWrapAnywhere(source->text()))
        setWrapsAnywhere(true);
    QPlainTextEdit::insertFromMimeData(source);
}

void CInputTextEdit::onContentsChange(int position, int removed, int added)
{
    QTextDocument *doc = document();
    if (!wrapsAnywhere()) {
        if (rangeNeedsWrapAnywhere(doc, position, position + added))
            setWrapsAnywhere(true);
        return;
    }
    if (doc->isEmpty()) {
        recheckTimer->stop();
        setWrapsAnywhere(false);
    } else if (removed > 0 || mayShortenStretches(doc, position, added)) {
        recheckTimer->start();
    }
}

void CInputTextEdit::recheckWrapAnywhere()
{
    QTextDocument *doc = document();
    if (wrapsAnywhere() && !rangeNeedsWrapAnywhere(doc, 0, documentEnd(doc)))
        setWrapsAnywhere(false);
}
