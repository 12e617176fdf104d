#include "app/hashrun/inputtext.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace thisapp {

namespace {

// Writes UTF-16 as UTF-8 straight into the tail of a std::string, a step at
// a time; a high surrogate that ends a step waits for the next.
class CUtf8Writer
{
public:
    enum class EAppended {
        All,
        UpToNul,
        Refused,
    };

    // Appends `units`, U+2028 and U+2029 as "\n", up to the first NUL, and
    // calls `written(out)` after each step but the one that meets the NUL;
    // stops when it answers false.
    template<typename Written>
    EAppended append(std::string &out, const QChar *units, int length, Written &written)
    {
        for (int done = 0; done < length; done += StepUnits) {
            if (appendStep(out, units + done, std::min(StepUnits, length - done)))
                return EAppended::UpToNul;
            if (!written(out))
                return EAppended::Refused;
        }
        return EAppended::All;
    }

    // The end of a block or of the text: a waiting high surrogate stands alone.
    void flush(std::string &out)
    {
        if (pendingHigh == 0)
            return;
        char bytes[4];
        out.append(bytes, static_cast<size_t>(writeLone(bytes, pendingHigh) - bytes));
        pendingHigh = 0;
    }

private:
    // Growing the string fills what it adds, three bytes a unit: a small step
    // keeps that filling in the cache that the writing then hits.
    static constexpr int StepUnits = 2048;

    bool appendStep(std::string &out, const QChar *units, int length)
    {
        const size_t start = out.size();
        // At most three bytes a unit, and four for a pair completed here.
        out.resize(start + 3 * static_cast<size_t>(length) + 4);
        char *const begin = &out[start];
        char *p = begin;
        int i = 0;
        if (pendingHigh != 0) {
            if (length > 0 && units[0].isLowSurrogate()) {
                p = writeCode(p, QChar::surrogateToUcs4(pendingHigh, units[0].unicode()));
                i = 1;
            } else {
                p = writeLone(p, pendingHigh);
            }
            pendingHigh = 0;
        }
        bool nul = false;
        for (; i < length; ++i) {
            const int ascii = writeAsciiRun(p, units + i, length - i);
            p += ascii;
            i += ascii;
            if (i == length)
                break;
            const ushort c = units[i].unicode();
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
            } else if (QChar::isHighSurrogate(c)) {
                if (i + 1 == length) {
                    pendingHigh = c;
                } else if (units[i + 1].isLowSurrogate()) {
                    p = writeCode(p, QChar::surrogateToUcs4(c, units[++i].unicode()));
                } else {
                    p = writeLone(p, c);
                }
            } else if (QChar::isLowSurrogate(c)) {
                p = writeLone(p, c);
            } else {
                *p++ = static_cast<char>(0xE0 | (c >> 12));
                *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *p++ = static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        out.resize(start + static_cast<size_t>(p - begin));
        return nul;
    }

    // Writes the run of ASCII units other than NUL that `units` starts with,
    // eight at a time, and answers its length. May write up to seven bytes
    // past the run, which the units after it overwrite: the string has room
    // for three bytes a unit.
    static int writeAsciiRun(char *p, const QChar *units, int length)
    {
        int n = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i limit = _mm_set1_epi16(0x80);
        while (n + 8 <= length) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + n));
            // Signed: a unit from 0x8000 up is negative, so not ASCII either.
            const __m128i ascii = _mm_and_si128(_mm_cmpgt_epi16(v, zero), _mm_cmplt_epi16(v, limit));
            _mm_storel_epi64(reinterpret_cast<__m128i *>(p + n), _mm_packus_epi16(v, v));
            const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(ascii));
            if (mask != 0xFFFF)
                return n + __builtin_ctz(~mask) / 2;
            n += 8;
        }
#endif
        for (; n < length; ++n) {
            const ushort c = units[n].unicode();
            if (c == 0 || c >= 0x80)
                break;
            p[n] = static_cast<char>(c);
        }
        return n;
    }

    static char *writeCode(char *p, uint code)
    {
        *p++ = static_cast<char>(0xF0 | (code >> 18));
        *p++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (code & 0x3F));
        return p;
    }

    // A lone surrogate, as QString::toUtf8 writes it.
    static char *writeLone(char *p, ushort c)
    {
        const QByteArray replaced = QString(QChar(c)).toUtf8();
        for (const char b : replaced)
            *p++ = b;
        return p;
    }

    ushort pendingHigh = 0;
};

// What a QTextFragment is: its document, its first node in the document's
// piece table and the node after its last. Qt gives the nodes no accessor,
// but its public constructor takes them back.
struct SFragmentNodes
{
    const void *document;
    int node;
    int endNode;
};
static_assert(sizeof(SFragmentNodes) == sizeof(QTextFragment), "a fragment is its document and two nodes");

SFragmentNodes nodesOf(const QTextFragment &fragment)
{
    SFragmentNodes nodes;
    std::memcpy(static_cast<void *>(&nodes), static_cast<const void *>(&fragment), sizeof(nodes));
    return nodes;
}

// The node where a block with text starts.
int firstNode(const QTextBlock &block)
{
    return nodesOf(block.begin().fragment()).node;
}

// True when a fragment made from the nodes read out of one is that fragment.
bool nodesReadable(const QTextDocument &document, const QTextBlock &block)
{
    const QTextFragment fragment = block.begin().fragment();
    const SFragmentNodes nodes = nodesOf(fragment);
    const QTextFragment copy(document.docHandle(), nodes.node, nodes.endNode);
    // The same document and first node before anything follows the nodes.
    return fragment.isValid() && copy == fragment && copy.position() == fragment.position()
        && copy.length() == fragment.length();
}

// Writes the UTF-8 of the text up to its first NUL, a slice at a time.
//
// No text cursor: a cursor entering a block lays it out, and a long line
// takes long to lay out. Nor a walk block by block: each block's fragments
// are looked up from the top of the document's trees, which for short lines
// costs three to four times one copy of the whole text. A fragment from the
// first node of one block to that of a later one reads the nodes in between
// one after the other, the blocks' separators included, as the document's
// own raw text does; the blocks are looked up once a slice. The nodes stay
// valid only while the document does not change.
class CTextWalk
{
public:
    enum class EStep {
        More,
        Done,
        Refused,
    };

    explicit CTextWalk(const QTextDocument &document)
        : document(document)
    {
    }

    // Writes the next slice into `out` and calls `written(out)` after each
    // step of it; stops when that answers false.
    template<typename Written>
    EStep next(std::string &out, Written &written)
    {
        using EAppended = CUtf8Writer::EAppended;
        if (done)
            return EStep::Done;
        if (!started && !begin(out))
            return finish(out, written);
        if (wholeText) {
            // The nodes cannot be read: the whole raw text at once.
            out.clear();
            const QString text = document.toRawText();
            if (writer.append(out, text.constData(), text.size(), written) == EAppended::Refused)
                return EStep::Refused;
            return finish(out, written);
        }

        const int target
            = startPosition < INT_MAX - InputSliceCharacters ? startPosition + InputSliceCharacters : INT_MAX;
        QTextBlock next = document.findBlock(target);
        if (next.isValid() && next.position() <= startPosition)
            next = next.next();
        while (next.isValid() && next.length() == 1)
            next = next.next();
        const bool last = !next.isValid();
        const int end = last ? 0 : firstNode(next);
        const QString text = QTextFragment(document.docHandle(), start, end).text();
        // The last slice ends with the document's closing separator, which
        // is not part of the text.
        const EAppended appended
            = writer.append(out, text.constData(), last ? text.size() - 1 : text.size(), written);
        if (appended == EAppended::Refused)
            return EStep::Refused;
        if (last || appended == EAppended::UpToNul)
            return finish(out, written);
        start = end;
        startPosition = next.position();
        return EStep::More;
    }

private:
    // Finds the first block with text; false when there is none.
    bool begin(std::string &out)
    {
        started = true;
        QTextBlock block = document.begin();
        // Empty blocks before the first text hold nothing but their separators.
        while (block.isValid() && block.length() == 1) {
            block = block.next();
            if (block.isValid())
                out.push_back('\n');
        }
        if (!block.isValid())
            return false;
        wholeText = !nodesReadable(document, block);
        start = firstNode(block);
        startPosition = block.position();
        return true;
    }

    template<typename Written>
    EStep finish(std::string &out, Written &written)
    {
        done = true;
        writer.flush(out);
        return written(out) ? EStep::Done : EStep::Refused;
    }

    const QTextDocument &document;
    CUtf8Writer writer;
    bool started = false;
    bool wholeText = false;
    bool done = false;
    int start = 0;
    int startPosition = 0;
};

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

struct CInputTextReader::SState
{
    explicit SState(const QTextDocument &document)
        : document(document)
    {
    }

    // From the first slice again, over the document as it is now.
    void begin()
    {
        walk = std::make_unique<CTextWalk>(document);
        text.clear();
        changed = false;
        // A UTF-16 unit gives at most three bytes. Reserving that much
        // touches no page that is not written, and spares the copy of a text
        // that outgrows a smaller guess; when even the address space is
        // short, the text grows.
        const size_t length = static_cast<size_t>(std::max(0, inputTextLength(document)));
        try {
            text.reserve(3 * length + 4);
        } catch (const std::bad_alloc &) {
            text.reserve(length);
        }
    }

    const QTextDocument &document;
    std::unique_ptr<CTextWalk> walk;
    std::string text;
    bool done = false;
    bool changed = false;
    QMetaObject::Connection watch;
};

CInputTextReader::CInputTextReader(const QTextDocument &document)
    : state(std::make_unique<SState>(document))
{
    // The nodes a slice ends at stay valid only while the document does not
    // change: any change, of text or of format, starts the reading again.
    SState *const reading = state.get();
    state->watch = QObject::connect(
        &document, &QTextDocument::contentsChanged, [reading] { reading->changed = true; });
    state->begin();
}

CInputTextReader::~CInputTextReader()
{
    QObject::disconnect(state->watch);
}

bool CInputTextReader::readSlice()
{
    if (state->changed) {
        state->begin();
        state->done = false;
    }
    auto any = [](const std::string &) { return true; };
    if (!state->done)
        state->done = state->walk->next(state->text, any) == CTextWalk::EStep::Done;
    return state->done;
}

bool CInputTextReader::isDone() const
{
    return state->done && !state->changed;
}

std::string CInputTextReader::takeText()
{
    return std::move(state->text);
}

std::string inputTextUtf8(const QTextDocument &document)
{
    CInputTextReader reader(document);
    while (!reader.readSlice()) { }
    return reader.takeText();
}

bool inputTextEquals(const QTextDocument &document, const std::string &utf8)
{
    size_t offset = 0;
    auto same = [&](std::string &bytes) {
        const size_t n = bytes.size();
        if (n > utf8.size() - offset || utf8.compare(offset, n, bytes) != 0)
            return false;
        offset += n;
        bytes.clear();
        return true;
    };
    CTextWalk walk(document);
    std::string piece;
    for (;;) {
        switch (walk.next(piece, same)) {
        case CTextWalk::EStep::More:
            break;
        case CTextWalk::EStep::Done:
            return offset == utf8.size();
        case CTextWalk::EStep::Refused:
            return false;
        }
    }
}

int inputTextLength(const QTextDocument &document)
{
    return document.characterCount() - 1;
}

} // namespace thisapp
