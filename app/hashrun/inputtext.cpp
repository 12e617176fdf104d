#include "app/hashrun/inputtext.h"

#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <new>

namespace thisapp {

namespace {

// Appends the UTF-8 of `text` to `out` with the line breaks as "\n", up to
// its first NUL; true when a NUL ended it. One pass, without the copies that
// replacing and converting with QString would make of a large text.
bool appendUtf8(std::string &out, const QString &text)
{
    const ushort *units = text.utf16();
    const int length = text.size();
    const size_t start = out.size();
    out.resize(start + 3 * static_cast<size_t>(length));
    char *p = &out[start];
    bool nul = false;
    for (int i = 0; i < length; ++i) {
        const uint c = units[i];
        if (c < 0x80) {
            if (c == 0) {
                nul = true;
                break;
            }
            *p++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *p++ = static_cast<char>(0xC0 | (c >> 6));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            *p++ = '\n';
        } else if (QChar::isHighSurrogate(c) && i + 1 < length && QChar::isLowSurrogate(units[i + 1])) {
            const uint code = QChar::surrogateToUcs4(static_cast<ushort>(c), units[++i]);
            *p++ = static_cast<char>(0xF0 | (code >> 18));
            *p++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *p++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (QChar::isSurrogate(c)) {
            // A lone surrogate: as QString::toUtf8 writes it.
            const QByteArray replaced = QString(QChar(static_cast<ushort>(c))).toUtf8();
            for (const char b : replaced)
                *p++ = b;
        } else {
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out.resize(static_cast<size_t>(p - out.data()));
    return nul;
}

// Hands `consume` the UTF-8 of the text up to its first NUL, slice by slice;
// stops early when `consume` answers false. Answers false when it stopped early.
bool forEachUtf8Slice(const QTextDocument &document, const std::function<bool(const std::string &)> &consume)
{
    // The last character of a document is its closing paragraph separator,
    // which is not part of the text.
    const int end = document.characterCount() - 1;
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    std::string utf8;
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
        utf8.clear();
        const bool nul = appendUtf8(utf8, slice);
        if (!consume(utf8))
            return false;
        if (nul)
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
    // A UTF-16 unit gives at most three bytes. Reserving that much touches no
    // page that is not written, and spares the copy of a text that outgrows a
    // smaller guess; when even the address space is short, the text grows.
    const size_t length = static_cast<size_t>(std::max(0, inputTextLength(document)));
    try {
        out.reserve(3 * length);
    } catch (const std::bad_alloc &) {
        out.reserve(length);
    }
    forEachUtf8Slice(document, [&out](const std::string &bytes) {
        out.append(bytes);
        return true;
    });
    return out;
}

bool inputTextEquals(const QTextDocument &document, const std::string &utf8)
{
    size_t offset = 0;
    const bool sameSoFar = forEachUtf8Slice(document, [&](const std::string &bytes) {
        const size_t n = bytes.size();
        if (n > utf8.size() - offset || utf8.compare(offset, n, bytes) != 0)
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
