/*
 * Checks how the text to hash is read from a QTextDocument. inputText gives the raw text with
 * every line break as a line feed, and inputTextUtf8 gives its UTF-8 cut at the first NUL.
 * inputTextEquals compares that with a byte string. CInputTextReader reads the same bytes one
 * slice of InputSliceCharacters at a time. The reference throughout is the whole raw text
 * converted at once. The rows put slice, fragment and block ends on surrogate pairs, lone
 * surrogates and NULs to show that the piecewise readings still agree with it.
 */
#include "app/hashrun/inputtext.h"

#include <gtest/gtest.h>

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <vector>

using thisapp::inputText;
using thisapp::inputTextEquals;
using thisapp::inputTextUtf8;

namespace {

// What the plain-text form would give, for comparison.
std::string plainUtf8(const QTextDocument &document)
{
    // toPlainText gives a plain space for U+00A0, and the first test shows that difference.
    return document.toPlainText().toStdString();
}

// The whole raw text converted by Qt at once, cut at the first NUL: what
// the reading piece by piece must give.
std::string wholeTextUtf8(const QTextDocument &document)
{
    const QString text = inputText(document);
    // indexOf gives -1 when there is no NUL, and the whole text is kept.
    const int nul = text.indexOf(QChar(0));
    return (nul < 0 ? text : text.left(nul)).toStdString();
}

// A document of pieces inserted with alternating formats, so that each piece
// is a fragment of its own; a U+2029 in a piece starts a block.
void insertFragments(QTextDocument &document, const std::vector<QString> &pieces)
{
    // Each piece gets the other format than the one before, so neighbouring pieces never merge
    // into one fragment.
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bool odd = false;
    for (const QString &piece : pieces) {
        // The alternation begins with the default format.
        cursor.insertText(piece, odd ? bold : QTextCharFormat());
        odd = !odd;
    }
}

} // namespace

TEST(InputText, EveryCharacterStaysItselfAndOnlyLineBreaksChange)
{
    // Every character is hashed as typed. The only changes are CR LF becoming one line feed and
    // the cut at the first NUL.
    struct Row
    {
        QString typed;
        std::string hashed;
        const char *why;
    } const rows[] = {
        {QString::fromUtf8("a\xC2\xA0"
                           "b"),
            "a\xC2\xA0"
            "b",
            "no-break space is not a space"},
        {QStringLiteral("a\nb"), "a\nb", "paragraphs"},
        {QStringLiteral("a\r\nb"), "a\nb", "CR LF becomes one line break"},
        {QString("ab") + QChar(0) + QString("cd"), "ab", "cut at the first NUL"},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80", "surrogate pair"},
        {QString(), "", "empty"},
    };
    for (const Row &row : rows) {
        QTextDocument document;
        document.setPlainText(row.typed);
        // Each row checks both the conversion and the comparison against the same bytes.
        EXPECT_EQ(inputTextUtf8(document), row.hashed) << row.why;
        EXPECT_TRUE(inputTextEquals(document, row.hashed)) << row.why;
    }
    QTextDocument nbsp;
    nbsp.setPlainText(QString::fromUtf8("\xC2\xA0"));
    EXPECT_EQ(plainUtf8(nbsp), " ") << "the fault the raw reading avoids";
    EXPECT_EQ(inputText(nbsp), QString::fromUtf8("\xC2\xA0"));
}

TEST(InputText, LineSeparatorOfShiftEnterIsALineFeed)
{
    // A line separator inside a block and a break between blocks both become '\n', so the text has
    // three lines.
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("a"));
    cursor.insertText(QString(QChar::LineSeparator));
    cursor.insertText(QStringLiteral("b"));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("c"));
    EXPECT_EQ(inputTextUtf8(document), "a\nb\nc");
    EXPECT_EQ(inputText(document), QStringLiteral("a\nb\nc"));
}

TEST(InputText, SlicedReadingMatchesTheWholeRawText)
{
    // A surrogate pair where a slice of the reading would end; a no-break
    // space, line breaks, two- and three-byte characters after it.
    QString text(thisapp::InputSliceCharacters - 1, QLatin1Char('x'));
    text += QString::fromUtf8("\xF0\x9F\x98\x80"
                              "tail\xC2\xA0"
                              "end\nnext \xC3\xA9\xE2\x82\xAC ");
    // A lone surrogate is written as QString::toUtf8 writes it.
    text += QChar(0xDC00);
    text += QStringLiteral("done");
    QTextDocument document;
    document.setPlainText(text);
    const std::string expected = inputText(document).toStdString();
    const std::string utf8 = inputTextUtf8(document);
    // The sizes are compared first, since the EXPECT_TRUE below prints no strings on failure.
    EXPECT_EQ(utf8.size(), expected.size());
    EXPECT_TRUE(utf8 == expected);
    EXPECT_TRUE(inputTextEquals(document, expected));

    std::string other = expected;
    // Only the last byte differs, so the comparison must go on to the final slice.
    other.back() = 'X';
    EXPECT_FALSE(inputTextEquals(document, other)) << "differs in the last slice";
    EXPECT_FALSE(inputTextEquals(document, expected + "x")) << "longer";
    EXPECT_FALSE(inputTextEquals(document, expected.substr(0, 10))) << "a prefix";
}

TEST(InputText, BlocksAndFragmentsJoinAsTheRawTextDoes)
{
    // A high and a low surrogate that form one pair when adjacent.
    const QChar high(0xD83D);
    const QChar low(0xDE00);
    const QChar paragraph(QChar::ParagraphSeparator);
    // A pair split by a format change is still joined. A high surrogate with no low half after it
    // becomes '?' wherever it is cut off: by a fragment, a block end, the text end or a NUL. The
    // same '?' comes from Qt's whole-text conversion.
    struct Row
    {
        std::vector<QString> pieces;
        std::string hashed;
        const char *why;
    } const rows[] = {
        {{}, "", "empty document"},
        {{QString("ab"), QString("cd")}, "abcd", "a format change splits a line"},
        {{QString("a") + high, QString(low) + "b"},
            "a\xF0\x9F\x98\x80"
            "b",
            "a surrogate pair split by a format change"},
        {{QString("a") + high, QString("b")}, "a?b", "a lone high surrogate before a fragment"},
        {{QString("a") + high + paragraph + "b"}, "a?\nb", "a lone high surrogate ends a block"},
        {{QString("a") + high}, "a?", "a lone high surrogate ends the text"},
        {{QString("ab") + paragraph}, "ab\n", "a trailing empty block"},
        {{paragraph + QString("a") + paragraph + paragraph + "b"}, "\na\n\nb", "empty blocks"},
        {{QString("ab") + paragraph + "c", QString("d") + QChar(0) + "e" + paragraph + "f"}, "ab\ncd",
            "a NUL in a later block and fragment"},
        {{QString("a") + high, QString(QChar(0)) + "b"}, "a?", "a NUL after a waiting high surrogate"},
    };
    for (const Row &row : rows) {
        QTextDocument document;
        insertFragments(document, row.pieces);
        const std::string utf8 = inputTextUtf8(document);
        EXPECT_EQ(utf8, row.hashed) << row.why;
        // Each row must match both its fixed bytes and the reference conversion.
        EXPECT_EQ(utf8, wholeTextUtf8(document)) << row.why;
        EXPECT_TRUE(inputTextEquals(document, row.hashed)) << row.why;
        // The text plus a line feed must not match, so a document never gains a final line break.
        EXPECT_FALSE(inputTextEquals(document, row.hashed + "\n")) << row.why;
        // For the empty document substr(1) would be empty and equal, so the shorter check runs
        // only when there is text.
        if (!row.hashed.empty()) {
            EXPECT_FALSE(inputTextEquals(document, row.hashed.substr(1))) << row.why;
        }
    }
}

TEST(InputText, SlicesOfManyLinesMatchTheWholeRawText)
{
    // Lines of every length up to a few hundred, empty runs among them, text
    // outside ASCII, a line longer than a slice and a few format changes: the
    // slice boundaries fall on blocks of every kind.
    const QString alphabet = QString::fromUtf8("abc \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xC2\xA0xyz");
    QString text;
    // A fixed seed gives the same text on every run.
    unsigned seed = 7;
    // The text is at least five slices long.
    while (text.size() < 5 * thisapp::InputSliceCharacters) {
        seed = seed * 1103515245u + 12345u;
        // About one value in eight gives an empty line. The others give 0 to 299 characters.
        const int length = (seed >> 8) % 8 == 0 ? 0 : static_cast<int>((seed >> 12) % 300);
        for (int i = 0; i < length; ++i)
            text += alphabet.at((i * 7 + length) % alphabet.size());
        text += QLatin1Char('\n');
    }
    // This line is longer than a slice, so one block spans a whole slice boundary.
    text += QString(thisapp::InputSliceCharacters + 5, QLatin1Char('L')) + QLatin1Char('\n');
    text += QStringLiteral("end\n\n");
    for (const bool formatted : {false, true}) {
        QTextDocument document;
        document.setPlainText(text);
        if (formatted) {
            QTextCursor cursor(&document);
            QTextCharFormat bold;
            bold.setFontWeight(QFont::Bold);
            // Two characters are made bold at three spots: the start, just before the end of the
            // first slice, and the first character of the fourth slice. This splits blocks into
            // fragments near slice ends.
            for (const int at : {1, thisapp::InputSliceCharacters - 3, 3 * thisapp::InputSliceCharacters}) {
                cursor.setPosition(at);
                cursor.setPosition(at + 2, QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(bold);
            }
        }
        const std::string expected = wholeTextUtf8(document);
        const std::string utf8 = inputTextUtf8(document);
        EXPECT_EQ(utf8.size(), expected.size()) << formatted;
        EXPECT_TRUE(utf8 == expected) << formatted;
        EXPECT_TRUE(inputTextEquals(document, expected)) << formatted;
        std::string other = expected;
        // The changed byte is near the end, in the last slice.
        other[other.size() - 8] = 'X';
        EXPECT_FALSE(inputTextEquals(document, other)) << formatted;

        // A slice at a time, as the window reads a large text between events.
        thisapp::CInputTextReader reader(document);
        int slices = 1;
        // readSlice returns true once the last slice is read, and slices counts the calls.
        while (!reader.readSlice())
            ++slices;
        EXPECT_TRUE(reader.isDone());
        EXPECT_GE(slices, 5) << formatted;
        // takeText hands over the text collected over all slices.
        EXPECT_TRUE(reader.takeText() == expected) << formatted;
    }
}

TEST(InputText, ReaderStartsAgainWhenTheDocumentChangesBetweenSlices)
{
    QString text;
    // The text is four slices long, so one readSlice leaves more to read.
    while (text.size() < 4 * thisapp::InputSliceCharacters)
        text += QStringLiteral("line of text\n");
    struct Row
    {
        std::function<void(QTextDocument &)> change;
        const char *why;
    } const rows[] = {
        {[](QTextDocument &document) { document.setPlainText(QStringLiteral("abc")); }, "replaced"},
        {[](QTextDocument &document) { QTextCursor(&document).insertText(QStringLiteral("first ")); },
            "inserted before what was read"},
        {[](QTextDocument &document) {
             QTextCursor cursor(&document);
             cursor.setPosition(3);
             cursor.setPosition(5, QTextCursor::KeepAnchor);
             QTextCharFormat bold;
             bold.setFontWeight(QFont::Bold);
             cursor.mergeCharFormat(bold);
         },
            "a format changed"},
    };
    for (const Row &row : rows) {
        QTextDocument document;
        document.setPlainText(text);
        thisapp::CInputTextReader reader(document);
        // The first slice must not finish the reading, so each change lands between slices.
        ASSERT_FALSE(reader.readSlice()) << row.why;
        row.change(document);
        // After any change, including a format change that leaves the characters as they were, the
        // reader is not done. Its final text must match the changed document as a whole, not a mix
        // of old slices and new.
        EXPECT_FALSE(reader.isDone()) << row.why;
        while (!reader.readSlice()) { }
        EXPECT_TRUE(reader.takeText() == wholeTextUtf8(document)) << row.why;
    }
}
