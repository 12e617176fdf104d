/*
 * Expands one row list three times under different row macros: once into the narrow table, once
 * into the wide table, and once into a row count. The static_asserts below then check, at compile
 * time, the count, the ids, the texts, that the two tables match, and that the fixed row indexes
 * from the header name the expected locales. A row list that breaks any of these rules stops the
 * build instead of giving a wrong table at run time.
 */
#include "locale/locale_table.h"

namespace quendal::locale {

// Both tables are expanded from the one row list, so the wide twin cannot
// drift from the narrow one. Defined constexpr so that the checks below run
// at compile time and the rows need no start-up code.

#define QUENDAL_LOCALE_ROW(lcid, primaryLangId, subLangId, displayName, languageName, countryName, isoName,  \
    languageCode, countryCode)                                                                               \
    {lcid, primaryLangId, subLangId, displayName, languageName, countryName, isoName, languageCode,          \
        countryCode},
// Each macro call becomes one brace initialiser with a trailing comma, which an aggregate list
// accepts even after the last row.
constexpr LocaleRow LocaleTable[LocaleCount] = {
#include "locale/locale_rows.inc"
};
#undef QUENDAL_LOCALE_ROW

// Adjacent literals join, so L"" "en-US" becomes L"en-US"; this only works while every text
// argument in the row list is a plain string literal.
#define QUENDAL_LOCALE_ROW(lcid, primaryLangId, subLangId, displayName, languageName, countryName, isoName,  \
    languageCode, countryCode)                                                                               \
    {lcid, primaryLangId, subLangId, L"" displayName, L"" languageName, L"" countryName, L"" isoName,        \
        L"" languageCode, L"" countryCode},
constexpr LocaleRowW LocaleTableW[LocaleCount] = {
#include "locale/locale_rows.inc"
};
#undef QUENDAL_LOCALE_ROW

namespace {

// A short list would be zero-filled silently by the sized arrays above, so
// the rows are counted as listed.
#define QUENDAL_LOCALE_ROW(...) +1
// Each row expands to +1, so a list of three rows gives the expression 0 +1 +1 +1, which is 3.
constexpr std::size_t ListedRows = 0
#include "locale/locale_rows.inc"
    ;
#undef QUENDAL_LOCALE_ROW

// Compares two zero-terminated texts of different character types code by code, widening both to
// long. The loop ends with true only when both texts reach their terminator at the same position;
// neither pointer may be null.
template<typename A, typename B>
constexpr bool sameText(const A *a, const B *b)
{
    for (;; ++a, ++b) {
        if (static_cast<long>(*a) != static_cast<long>(*b))
            return false;
        if (*a == 0)
            return true;
    }
}

// Treats a null pointer and an empty text alike as missing.
constexpr bool hasText(const char *text)
{
    return text != nullptr && text[0] != '\0';
}

// Checks every pair once, 204 × 203 / 2 = 20,706 comparisons, all done by the compiler.
constexpr bool lcidsUniqueAndNonZero()
{
    for (std::size_t i = 0; i < LocaleCount; ++i) {
        if (LocaleTable[i].lcid == 0)
            return false;
        for (std::size_t j = i + 1; j < LocaleCount; ++j) {
            if (LocaleTable[i].lcid == LocaleTable[j].lcid)
                return false;
        }
    }
    return true;
}

constexpr bool allTextsPresent()
{
    for (const LocaleRow &row : LocaleTable) {
        if (!hasText(row.displayName) || !hasText(row.languageName) || !hasText(row.countryName)
            || !hasText(row.isoName) || !hasText(row.languageCode) || !hasText(row.countryCode))
            return false;
    }
    return true;
}

// Row i of one table is compared only with row i of the other, so the same rows in a different
// order also fail.
constexpr bool wideRowsAreTwins()
{
    for (std::size_t i = 0; i < LocaleCount; ++i) {
        const LocaleRow &n = LocaleTable[i];
        const LocaleRowW &w = LocaleTableW[i];
        if (n.lcid != w.lcid || n.primaryLangId != w.primaryLangId || n.subLangId != w.subLangId
            || !sameText(n.displayName, w.displayName) || !sameText(n.languageName, w.languageName)
            || !sameText(n.countryName, w.countryName) || !sameText(n.isoName, w.isoName)
            || !sameText(n.languageCode, w.languageCode) || !sameText(n.countryCode, w.countryCode))
            return false;
    }
    return true;
}

constexpr bool rowIs(std::size_t index, const char *isoName, int lcid)
{
    return sameText(LocaleTable[index].isoName, isoName) && LocaleTable[index].lcid == lcid;
}

// Catches a list shorter than LocaleCount. A longer list already fails to compile because it has
// too many initialisers.
static_assert(ListedRows == LocaleCount, "the row list must hold exactly LocaleCount rows");
static_assert(lcidsUniqueAndNonZero(), "every LCID must be non-zero and unique");
static_assert(allTextsPresent(), "no text of a row may be empty");
static_assert(wideRowsAreTwins(), "LocaleTableW must hold the same rows as LocaleTable");

// Pinning both ends shows when rows are inserted at, dropped from or moved to the start or end of
// the list.
static_assert(rowIs(0, "af-ZA", 1078), "the first row is af-ZA");
static_assert(rowIs(LocaleCount - 1, "yo-NG", 1130), "the last row is yo-NG");

// The header's fixed indexes are checked here, so moving a row breaks the build rather than
// leaving, say, EnUsRow on another locale.
static_assert(rowIs(EnUsRow, "en-US", 1033), "EnUsRow must be en-US");
static_assert(rowIs(ElGrRow, "el-GR", 1032), "ElGrRow must be el-GR");
static_assert(rowIs(DeDeRow, "de-DE", 1031), "DeDeRow must be de-DE");
static_assert(rowIs(FrFrRow, "fr-FR", 1036), "FrFrRow must be fr-FR");
static_assert(rowIs(EsEsRow, "es-ES", 1034), "EsEsRow must be es-ES");
static_assert(rowIs(ItItRow, "it-IT", 1040), "ItItRow must be it-IT");
static_assert(rowIs(PtPtRow, "pt-PT", 2070), "PtPtRow must be pt-PT");
static_assert(rowIs(RuRuRow, "ru-RU", 1049), "RuRuRow must be ru-RU");

} // namespace

} // namespace quendal::locale
