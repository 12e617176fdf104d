#pragma once
// When the input window gives up wrapping at word boundaries. Qt's layout
// measures a stretch without a line-break opportunity once for every line
// it fills, so wrapping such a stretch at word boundaries costs the square
// of its length (a 1,000,000-digit HEX line: tens of seconds on every
// relayout); wrapping anywhere costs its length.

#include <QStringView>

namespace thisapp {

// The longest stretch without a line-break opportunity that still wraps at
// word boundaries. Words, paths and URLs stay far below it, and Base64's
// stretches between its "+" and "/" as well; a text made of stretches this
// long lays out at word boundaries in about three times the time of
// wrapping anywhere (bench/app/bench_app_longline).
inline constexpr int LongestWordWrapStretch = 2000;

// Whether the text holds a stretch of more than `limit` characters in which
// a line cannot break at a word boundary. Linear in the length of the text.
bool needsWrapAnywhere(QStringView text, int limit = LongestWordWrapStretch);

} // namespace thisapp
