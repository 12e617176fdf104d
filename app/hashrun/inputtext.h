#pragma once
// The input window's text as it is hashed: every character stays itself (a
// no-break space too, which the plain-text form turns into a space) and only
// the paragraph and line separators become "\n". Every place that reads the
// input goes through these, so what is checked, hashed, compared and copied
// is one and the same text.

#include <QString>

#include <memory>
#include <string>

class QTextDocument;

namespace thisapp {

// Characters read from the document at a time; a line longer than that is
// read whole.
inline constexpr int InputSliceCharacters = 1 << 16;

// U+2029 (paragraph) and U+2028 (line break) become "\n"; nothing else changes.
QString normalizeLineBreaks(QString text);

// The whole text with line breaks normalised, for the clipboard.
QString inputText(const QTextDocument &document);

// The same text as UTF-8 up to its first NUL, read in slices of whole lines
// and written once, into its final place: no UTF-16 copy of more than a
// slice or one long line is ever made.
std::string inputTextUtf8(const QTextDocument &document);

// True when inputTextUtf8 of the document would equal `utf8`, without
// building it: the first differing slice ends the comparison.
bool inputTextEquals(const QTextDocument &document, const std::string &utf8);

// inputTextUtf8 a slice at a time, so that the caller may handle its events
// in between. A change of the document in between starts the reading again
// at the next slice.
class CInputTextReader
{
public:
    explicit CInputTextReader(const QTextDocument &document);
    ~CInputTextReader();
    CInputTextReader(const CInputTextReader &) = delete;
    CInputTextReader &operator=(const CInputTextReader &) = delete;

    // Reads the next slice; true once the whole text as it stands is read.
    bool readSlice();
    bool isDone() const;
    // The text read, once; the reader is spent.
    std::string takeText();

private:
    struct SState;
    std::unique_ptr<SState> state;
};

// The length of the plain text in UTF-16 code units.
int inputTextLength(const QTextDocument &document);

} // namespace thisapp
