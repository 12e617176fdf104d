/*
 * Answers locale lookups by scanning the built-in LocaleTable from its first row and copying a
 * matching row into the caller's record through copyRow. The default locale and the home-country
 * list reach rows directly through fixed row constants.
 */
#include "foundation/i18n/locale.h"

#include "foundation/util/strings.h"
#include "locale/locale_table.h"

namespace kestrow::i18n {

namespace {

using quendal::locale::LocaleRow;
using quendal::locale::LocaleTable;

// Builds the whole record first, so that a failed allocation leaves the
// caller's record as it was.
void copyRow(const LocaleRow &row, internal::Locale<char> &locale)
{
    locale = internal::Locale<char>(row.lcid, row.primaryLangId, row.subLangId, row.displayName,
        row.languageName, row.countryName, row.isoName, row.languageCode, row.countryCode);
}

// Pairs a lowercase language code with the LocaleTable index of that language's home-country row.
struct HomeCountry
{
    const char *language;
    std::size_t row;
};

// Searched in this order, before the table itself.
constexpr HomeCountry HomeCountries[] = {
    {"en", quendal::locale::EnUsRow},
    {"el", quendal::locale::ElGrRow},
    {"de", quendal::locale::DeDeRow},
    {"fr", quendal::locale::FrFrRow},
    {"es", quendal::locale::EsEsRow},
    {"it", quendal::locale::ItItRow},
    {"pt", quendal::locale::PtPtRow},
    {"ru", quendal::locale::RuRuRow},
};

} // namespace

bool findLocaleById(internal::Locale<char> &locale, int lcid)
{
    // A linear scan in which the first row with the id wins, so a later row with the same id is
    // never returned.
    for (const LocaleRow &row : LocaleTable) {
        if (row.lcid == lcid) {
            copyRow(row, locale);
            return true;
        }
    }
    return false;
}

bool findLocaleByCode(internal::Locale<char> &locale, const std::string &language, const std::string &country)
{
    for (const LocaleRow &row : LocaleTable) {
        if (equalsNoCase(language, row.languageCode)
            && (country.empty() || equalsNoCase(country, row.countryCode))) {
            copyRow(row, locale);
            return true;
        }
    }
    return false;
}

void getDefaultLocale(internal::Locale<char> &locale)
{
    copyRow(LocaleTable[quendal::locale::EnUsRow], locale);
}

bool fillDefaultCountry(const std::string &language, std::string &country)
{
    // Example: language "de" with country "  " trims to empty, matches the home list and takes the
    // country code of the DeDeRow row.
    trim(country);
    if (!country.empty())
        return false;
    for (const HomeCountry &home : HomeCountries) {
        if (equalsNoCase(language, home.language)) {
            country = LocaleTable[home.row].countryCode;
            return true;
        }
    }
    // Reached only for languages missing from the home list.
    for (const LocaleRow &row : LocaleTable) {
        if (equalsNoCase(language, row.languageCode)) {
            country = row.countryCode;
            return true;
        }
    }
    return false;
}

} // namespace kestrow::i18n
