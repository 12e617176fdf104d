#include "app/mainwindow/inputtext.h"

#include <QTextCursor>
#include <QTextDocument>

#include <functional>

namespace thisapp {

namespace {

// Hands `consume` the UTF-8 of the text up to its first NUL, slice by slice;
// stops early when `consume` answers false. Answers false when it stopped early.
bool forEachUtf8Slice(const QTextDocument &document, const std::function<bool(const QByteArray &)> &consume)
{
    // The last character of a document is its closing paragraph separator,
    // which is not part of the text.
    const int end = document.characterCount() - 1;
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    int position = 0;
    while (position < end) {
        int sliceEnd = std::min(end, position + InputSliceCharacters);
        cursor.setPosition(position);
        cursor.setPosition(sliceEnd, QTextCursor::KeepAnchor);
        QString slice = cursor.selectedText();
        // Never split a surrogate pair between two slices.
        if (sliceEnd < end && !slice.isEmpty() && slice.at(slice.size() - 1).isHighSurrogate()) {
            slice.chop(1);
            --sliceEnd;
        }
        const int nul = slice.indexOf(QChar(0));
        if (nul >= 0)
            slice.truncate(nul);
        if (!consume(normalizeLineBreaks(std::move(slice)).toUtf8()))
            return false;
        if (nul >= 0)
            break;
        position = sliceEnd;
    }
    return true;
}

} // namespace

QString normalizeLineBreaks(QString text)
{
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return text;
}

QString inputText(const QTextDocument &document)
{
    return normalizeLineBreaks(document.toRawText());
}

std::string inputTextUtf8(const QTextDocument &document)
{
    std::string out;
    // Every UTF-16 unit gives at least one byte, so this is the usual size.
    out.reserve(static_cast<size_t>(std::max(0, inputTextLength(document))));
    forEachUtf8Slice(document, [&out](const QByteArray &bytes) {
        out.append(bytes.constData(), static_cast<size_t>(bytes.size()));
        return true;
    });
    return out;
}

bool inputTextEquals(const QTextDocument &document, const std::string &utf8)
{
    size_t offset = 0;
    const bool sameSoFar = forEachUtf8Slice(document, [&](const QByteArray &bytes) {
        const size_t n = static_cast<size_t>(bytes.size());
        if (n > utf8.size() - offset || utf8.compare(offset, n, bytes.constData(), n) != 0)
            return false;
        offset += n;
        return true;
    });
    return sameSoFar && offset == utf8.size();
}

int inputTextLength(const QTextDocument &document)
{
    return document.characterCount() - 1;
}

} // namespace thisapp
