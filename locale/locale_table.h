#pragma once
// The built-in table of Windows locales. Constant data, fixed when the program
// is built, so any thread may read it at any time, start-up included, without
// a lock.

#include <cstddef>

namespace quendal::locale {

// One locale as plain constant data; the foundation copies a row into its own
// Locale record when a lookup finds it.
template<typename CharT>
struct BasicLocaleRow
{
    int lcid; // Windows locale identifier
    int primaryLangId;
    int subLangId;
    const CharT *displayName; // "English (United States)"
    const CharT *languageName; // "English"
    const CharT *countryName; // "United States"
    const CharT *isoName; // "en-US"
    const CharT *languageCode; // "en"
    const CharT *countryCode; // "US"
};

using LocaleRow = BasicLocaleRow<char>;
using LocaleRowW = BasicLocaleRow<wchar_t>;

inline constexpr std::size_t LocaleCount = 204;

// In table order; readers walk from the first row and stop at the first match.
extern const LocaleRow LocaleTable[LocaleCount];
// The same rows as wide text, entry n the twin of LocaleTable[n].
extern const LocaleRowW LocaleTableW[LocaleCount];

// Rows that are read directly rather than searched for (positions from 0).
inline constexpr std::size_t EnUsRow = 61; // also the default locale
inline constexpr std::size_t ElGrRow = 81;
inline constexpr std::size_t DeDeRow = 77;
inline constexpr std::size_t FrFrRow = 69;
inline constexpr std::size_t EsEsRow = 175;
inline constexpr std::size_t ItItRow = 96;
inline constexpr std::size_t PtPtRow = 132;
inline constexpr std::size_t RuRuRow = 139;

} // namespace quendal::locale
