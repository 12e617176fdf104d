// When the input window gives up wrapping at word boundaries.

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include "app/mainwindow/wraprule.h"
#include "wrap_texts.h"

namespace {

using quendal_test::base64;
using quendal_test::hex;
using quendal_test::repeated;
using thisapp::LongestWordWrapStretch;
using thisapp::needsWrapAnywhere;

// Letters only: a line may break after a hyphen before a letter, not before
// a digit.
QString letters(int length)
{
    QString text(length, QLatin1Char('a'));
    for (int i = 0; i < length; ++i)
        text[i] = QLatin1Char('a' + i % 26);
    return text;
}

} // namespace

TEST(WrapRule, WhichTextsNeedWrappingAnywhere)
{
    const int limit = LongestWordWrapStretch;
    const QChar paragraph(QChar::ParagraphSeparator);
    struct Row
    {
        const char *name;
        QString text;
        bool anywhere;
    };
    const Row rows[] = {
        {"empty", QString(), false},
        {"short text", QStringLiteral("The quick brown fox jumps over the lazy dog."), false},
        {"a long line of words", repeated(QStringLiteral("lorem ipsum dolor sit amet "), 1000000), false},
        {"a long HEX line", hex(1000000), true},
        {"a stretch at the limit", hex(limit), false},
        {"a stretch one above the limit", hex(limit + 1), true},
        {"one above the limit between words", "some text " + hex(limit + 1) + " more text", true},
        {"a no-break space does not break", hex(limit / 2) + QChar::Nbsp + hex(limit / 2), true},
        {"a tab breaks", hex(limit) + '\t' + hex(limit), false},
        {"Base64 on one line", base64(750000), false},
        {"hyphenated words", repeated(QStringLiteral("well-known-"), 100000), false},
        {"ideographs break between each other", QString(5 * limit, QChar(0x4E2D)), false},
        {"lines at the limit", repeated(hex(limit) + '\n', 100 * (limit + 1)), false},
        {"one long line among short ones", "abc\n" + hex(limit + 1) + "\ndef\n", true},
        {"paragraph separators break", hex(limit) + paragraph + hex(limit), false},
        // The finder reads long runs a window at a time: opportunities just
        // close enough all along, or one gap too wide far into the run.
        {"hyphens every limit characters", repeated(letters(limit - 1) + '-', 50 * limit), false},
        {"one wide gap deep in a run",
            repeated(letters(limit / 2 - 1) + '-', 40 * limit) + letters(limit + 1) + '-' + letters(10),
            true},
    };
    for (const Row &row : rows)
        EXPECT_EQ(needsWrapAnywhere(row.text), row.anywhere) << row.name;
}

TEST(WrapRule, TheLimitIsAParameter)
{
    EXPECT_FALSE(needsWrapAnywhere(QStringLiteral("abcd efgh"), 4));
    EXPECT_TRUE(needsWrapAnywhere(QStringLiteral("abcd efghi"), 4));
    EXPECT_FALSE(needsWrapAnywhere(QStringLiteral("abcd efghi"), 5));
}
