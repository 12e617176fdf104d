// Facts of the built-in locale table that the lookups and the settings rely
// on. Row numbers below count from 1, as the comments of locale_rows.inc do.

#include "locale/locale_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace {

using quendal::locale::LocaleCount;
using quendal::locale::LocaleRow;
using quendal::locale::LocaleTable;

// Maps the 1-based row numbers used throughout these tests to the array index; number must be from
// 1 to LocaleCount.
const LocaleRow &row(std::size_t number)
{
    return LocaleTable[number - 1];
}

// Folds only A to Z, so bytes outside ASCII keep their value and the result does not depend on the
// C locale.
std::string lowerAscii(std::string text)
{
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// True when every character lies in first..last; an empty text passes.
bool allOf(const std::string &text, char first, char last)
{
    return std::all_of(text.begin(), text.end(), [=](char c) { return c >= first && c <= last; });
}

// The columns are tied together; a slip in transcription breaks a rule here.
TEST(LocaleTable, ColumnsAgreeExceptInTheThreeOddRows)
{
    // Three ties are checked per row: isoName is languageCode-countryCode, the LCID's low 10 bits
    // are the primary id and the rest is the sub id, and the display name is language (country).
    for (std::size_t n = 1; n <= LocaleCount; ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        const LocaleRow &r = row(n);
        EXPECT_EQ(std::string(r.isoName), std::string(r.languageCode) + "-" + r.countryCode);
        // Rows 37 and 38 keep ids that do not split from their LCID: 0x0004 gives sub id 0 against
        // a stored 2, and 0x7c04 gives 31 against a stored 1.
        if (n != 37 && n != 38) {
            EXPECT_EQ(r.primaryLangId, r.lcid & 0x3FF);
            EXPECT_EQ(r.subLangId, r.lcid >> 10);
        }
        // Row 1's language name is Afrikaan while its display name reads Afrikaans, so the join
        // does not hold there.
        if (n != 1) {
            EXPECT_EQ(std::string(r.displayName), std::string(r.languageName) + " (" + r.countryName + ")");
        }
    }
}

TEST(LocaleTable, CodeShapes)
{
    int twoLetterLanguages = 0;
    int threeLetterLanguages = 0;
    for (std::size_t n = 1; n <= LocaleCount; ++n) {
        SCOPED_TRACE("row " + std::to_string(n));
        const std::string language = row(n).languageCode;
        const std::string country = row(n).countryCode;
        EXPECT_TRUE(allOf(language, 'a', 'z')) << language;
        // Language codes are two or three lower-case letters, and the two counts pin how many of
        // each the table holds.
        twoLetterLanguages += language.size() == 2;
        threeLetterLanguages += language.size() == 3;
        // These three country codes are a script or a region number rather than two capital
        // letters, so they are checked by value below.
        if (n == 37 || n == 38 || n == 51)
            continue; // "Hans", "Hant", "029"
        EXPECT_EQ(country.size(), 2u);
        EXPECT_TRUE(allOf(country, 'A', 'Z')) << country;
    }
    EXPECT_EQ(twoLetterLanguages, 182);
    EXPECT_EQ(threeLetterLanguages, 22);
    EXPECT_STREQ(row(37).countryCode, "Hans");
    EXPECT_STREQ(row(38).countryCode, "Hant");
    EXPECT_STREQ(row(51).countryCode, "029");
}

// Readers stop at the first match, so the order decides what a search finds.
TEST(LocaleTable, OrderedByLanguageThenCountryWithTwoKnownExceptions)
{
    // The key lower-cases the language and country names and drops apostrophes, so K'iche (row
    // 103) sorts as kiche, after khmer; with the apostrophe kept, 0x27 is below every letter and
    // it would sort before Khmer.
    const auto key = [](const LocaleRow &r) {
        std::string language = lowerAscii(r.languageName);
        language.erase(std::remove(language.begin(), language.end(), '\''), language.end());
        return std::make_pair(language, lowerAscii(r.countryName));
    };
    // Singapore precedes Simplified, and "Canada, Latin" precedes
    // "Canada, Canadian Syllabics".
    const std::set<std::size_t> outOfOrder = {36, 92};
    // The comparison is strict, so no two neighbouring rows may share a key, and the two rows of
    // each duplicated code need different country names.
    for (std::size_t n = 1; n < LocaleCount; ++n) {
        SCOPED_TRACE("rows " + std::to_string(n) + " and " + std::to_string(n + 1));
        // For n = 36, row 36 (Singapore) comes before row 37 (Simplified) although singapore sorts
        // after simplified; n = 92 compares rows 92 and 93 of iu-CA.
        if (outOfOrder.count(n) != 0)
            EXPECT_GT(key(row(n)), key(row(n + 1)));
        else
            EXPECT_LT(key(row(n)), key(row(n + 1)));
    }
}

TEST(LocaleTable, EightCodePairsStandInTwoRowsEach)
{
    struct Pair
    {
        const char *isoName;
        std::size_t first, second;
        int firstLcid, secondLcid;
    };
    const Pair pairs[] = {
        {"az-AZ", 23, 24, 0x082c, 0x042c},
        {"bs-BA", 29, 30, 0x201a, 0x141a},
        {"iu-CA", 92, 93, 0x085d, 0x045d},
        {"mn-MN", 122, 123, 0x0450, 0x0850},
        {"no-NO", 125, 126, 0x0414, 0x0814},
        {"sr-BA", 151, 152, 0x1c1a, 0x181a},
        {"sr-CS", 153, 154, 0x0c1a, 0x081a},
        {"uz-UZ", 197, 198, 0x0843, 0x0443},
    };
    // Each listed code must sit in the two given rows, with these LCIDs and in this order.
    for (const Pair &p : pairs) {
        SCOPED_TRACE(p.isoName);
        EXPECT_STREQ(row(p.first).isoName, p.isoName);
        EXPECT_STREQ(row(p.second).isoName, p.isoName);
        EXPECT_EQ(row(p.first).lcid, p.firstLcid);
        EXPECT_EQ(row(p.second).lcid, p.secondLcid);
    }

    // Lower-cased ISO names are counted over the whole table: each repeated name must appear
    // exactly twice, and the number of repeated names must equal the eight listed pairs, so no
    // other code repeats.
    std::multiset<std::string> isoNames;
    for (const LocaleRow &r : LocaleTable)
        isoNames.insert(lowerAscii(r.isoName));
    std::size_t duplicated = 0;
    for (const std::string &name : std::set<std::string>(isoNames.begin(), isoNames.end())) {
        if (isoNames.count(name) > 1) {
            EXPECT_EQ(isoNames.count(name), 2u) << name;
            ++duplicated;
        }
    }
    EXPECT_EQ(duplicated, std::size(pairs));
}

// The rows that are easy to "correct" by mistake, and the rows read by name.
TEST(LocaleTable, SpotRows)
{
    struct Expected
    {
        std::size_t number;
        int lcid, primaryLangId, subLangId;
        const char *displayName, *languageName, *countryName, *isoName, *languageCode, *countryCode;
    };
    const Expected rows[] = {
        {1, 0x0436, 54, 1, "Afrikaans (South Africa)", "Afrikaan", "South Africa", "af-ZA", "af", "ZA"},
        {26, 0x042d, 45, 1, "Basque (Basque)", "Basque", "Basque", "eu-ES", "eu", "ES"},
        {37, 0x0004, 4, 2, "Chinese (Simplified)", "Chinese", "Simplified", "zh-Hans", "zh", "Hans"},
        {38, 0x7c04, 4, 1, "Chinese (Traditional)", "Chinese", "Traditional", "zh-Hant", "zh", "Hant"},
        {48, 0x0c09, 9, 3, "English (Australia)", "English", "Australia", "en-AU", "en", "AU"},
        {49, 0x2809, 9, 10, "English (Belize)", "English", "Belize", "en-BE", "en", "BE"},
        {51, 0x2409, 9, 9, "English (Caribbean)", "English", "Caribbean", "en-029", "en", "029"},
        {62, 0x0409, 9, 1, "English (United States)", "English", "United States", "en-US", "en", "US"},
        {102, 0x0453, 83, 1, "Khmer (Cambodia)", "Khmer", "Cambodia", "kh-KH", "kh", "KH"},
        {103, 0x0486, 134, 1, "K'iche (Guatemala)", "K'iche", "Guatemala", "qut-GT", "qut", "GT"},
        {110, 0x0427, 39, 1, "Lithuanian (Lithuanian)", "Lithuanian", "Lithuanian", "lt-LT", "lt", "LT"},
        {114, 0x083e, 62, 2, "Malay (Brunei Darassalam)", "Malay", "Brunei Darassalam", "ms-BN", "ms", "BN"},
        {140, 0x0419, 25, 1, "Russian (Russia)", "Russian", "Russia", "ru-RU", "ru", "RU"},
        {145, 0x043b, 59, 1, "Sami (Northern, Norway)", "Sami", "Northern, Norway", "se-NO", "se", "NO"},
        {176, 0x040a, 10, 1, "Spanish (Spain)", "Spanish", "Spain", "es-ES", "es", "ES"},
        {204, 0x046a, 106, 1, "Yoruba (Nigeria)", "Yoruba", "Nigeria", "yo-NG", "yo", "NG"},
    };
    // Every column is compared, so any edit to these rows fails here; row 37's ids 4 and 2 are the
    // values that the split check above leaves out.
    for (const Expected &e : rows) {
        SCOPED_TRACE("row " + std::to_string(e.number));
        const LocaleRow &r = row(e.number);
        EXPECT_EQ(r.lcid, e.lcid);
        EXPECT_EQ(r.primaryLangId, e.primaryLangId);
        EXPECT_EQ(r.subLangId, e.subLangId);
        EXPECT_STREQ(r.displayName, e.displayName);
        EXPECT_STREQ(r.languageName, e.languageName);
        EXPECT_STREQ(r.countryName, e.countryName);
        EXPECT_STREQ(r.isoName, e.isoName);
        EXPECT_STREQ(r.languageCode, e.languageCode);
        EXPECT_STREQ(r.countryCode, e.countryCode);
    }

    // Absent on purpose: Spain's other LCID and Belize's own country code.
    for (const LocaleRow &r : LocaleTable) {
        EXPECT_NE(r.lcid, 0x0c0a);
        EXPECT_STRNE(r.countryCode, "BZ");
    }
}

} // namespace
