#include "app/mainwindow/wraprule.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace thisapp {

namespace {

// A line always may break after these; no-break spaces are left out.
bool isBreakingSpace(QChar c)
{
    if (c.unicode() < 0x80)
        return c == QLatin1Char(' ') || (c.unicode() >= 0x09 && c.unicode() <= 0x0d);
    return c.isSpace() && c != QChar::Nbsp && c.unicode() != 0x2007 && c.unicode() != 0x202f;
}

// Whether a stretch without spaces holds more than `limit` characters between
// two line-break opportunities as Qt's layout finds them (after "-", "/",
// before an ideograph...). The finder reads a window of at most twice the
// limit at a time, each starting at the last opportunity found, so a long
// run costs its length and little memory, and a HEX run is done after one
// window.
bool hasLongUnbreakable(QStringView run, int limit)
{
    const qsizetype windowSize = 2 * qsizetype(limit) + 2;
    qsizetype start = 0;
    while (run.size() - start > limit) {
        const qsizetype window = std::min(run.size() - start, windowSize);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, run.data() + start, int(window));
        qsizetype last = 0;
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < window; at = finder.toNextBoundary()) {
            if (at - last > limit)
                return true;
            last = at;
        }
        // The end of the run is an opportunity; the end of a window is not,
        // so what follows its last opportunity goes on in the next window.
        if (window - last > limit)
            return true;
        if (start + window == run.size())
            return false;
        start += last;
    }
    return false;
}

} // namespace

bool needsWrapAnywhere(QStringView text, int limit)
{
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isBreakingSpace(text[i]))
            continue;
        // A line breaks after every space, so only a longer run of other
        // characters needs the finder.
        if (i - runStart > limit && hasLongUnbreakable(text.mid(runStart, i - runStart), limit))
            return true;
        runStart = i + 1;
    }
    return false;
}

} // namespace thisapp
