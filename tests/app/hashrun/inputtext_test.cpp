#include "app/hashrun/inputtext.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

using thisapp::inputText;
using thisapp::inputTextEquals;
using thisapp::inputTextUtf8;

namespace {

// What the plain-text form would give, for comparison.
std::string plainUtf8(const QTextDocument &document)
{
    return document.toPlainText().toStdString();
}

} // namespace

TEST(InputText, EveryCharacterStaysItselfAndOnlyLineBreaksChange)
{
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
    // A surrogate pair across the slice boundary; a no-break space, line
    // breaks, two- and three-byte characters in the second slice.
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
    EXPECT_EQ(utf8.size(), expected.size());
    EXPECT_TRUE(utf8 == expected);
    EXPECT_TRUE(inputTextEquals(document, expected));

    std::string other = expected;
    other.back() = 'X';
    EXPECT_FALSE(inputTextEquals(document, other)) << "differs in the last slice";
    EXPECT_FALSE(inputTextEquals(document, expected + "x")) << "longer";
    EXPECT_FALSE(inputTextEquals(document, expected.substr(0, 10))) << "a prefix";
}
