// Locale records and the lookups over the built-in locale table.

#include "foundation/i18n/locale.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kestrow::i18n::fillDefaultCountry;
using kestrow::i18n::findLocaleByCode;
using kestrow::i18n::findLocaleById;
using kestrow::i18n::getDefaultLocale;
using Locale = kestrow::i18n::internal::Locale<char>;

// A record that no row resembles, to show that a miss leaves it alone.
Locale sentinel()
{
    return Locale(-7, -8, -9, "d", "l", "c", "i", "lc", "cc");
}

void expectSame(const Locale &a, const Locale &b)
{
    EXPECT_EQ(a.lcid, b.lcid);
    EXPECT_EQ(a.primaryLangId, b.primaryLangId);
    EXPECT_EQ(a.subLangId, b.subLangId);
    EXPECT_EQ(a.displayName, b.displayName);
    EXPECT_EQ(a.languageName, b.languageName);
    EXPECT_EQ(a.countryName, b.countryName);
    EXPECT_EQ(a.isoName, b.isoName);
    EXPECT_EQ(a.languageCode, b.languageCode);
    EXPECT_EQ(a.countryCode, b.countryCode);
}

const Locale EnUs(1033, 9, 1, "English (United States)", "English", "United States", "en-US", "en", "US");

TEST(LocaleRecord, ConstructionAndTheThreeAssignments)
{
    const Locale empty;
    EXPECT_EQ(empty.lcid, 0);
    EXPECT_EQ(empty.primaryLangId, 0);
    EXPECT_EQ(empty.subLangId, 0);
    EXPECT_TRUE(empty.displayName.empty() && empty.languageName.empty() && empty.countryName.empty()
        && empty.isoName.empty() && empty.languageCode.empty() && empty.countryCode.empty());

    const Locale copy(EnUs);
    expectSame(copy, EnUs);

    Locale assigned = sentinel();
    assigned = EnUs;
    expectSame(assigned, EnUs);
    const Locale &self = assigned;
    assigned = self;
    expectSame(assigned, EnUs);

    Locale fromPointer = sentinel();
    fromPointer = static_cast<const Locale *>(nullptr);
    expectSame(fromPointer, sentinel());
    fromPointer = &EnUs;
    expectSame(fromPointer, EnUs);
}

TEST(LocaleLookup, DefaultLocaleIsTheWholeEnUsRow)
{
    Locale locale = sentinel();
    getDefaultLocale(locale);
    expectSame(locale, EnUs);
}

TEST(LocaleLookup, FindByIdCopiesTheWholeRow)
{
    Locale locale = sentinel();
    ASSERT_TRUE(findLocaleById(locale, 1033));
    expectSame(locale, EnUs);

    // 4 and 31748 (0x7c04) are the Chinese script rows, whose sublanguage ids
    // are not the ones their LCIDs would give.
    ASSERT_TRUE(findLocaleById(locale, 4));
    expectSame(
        locale, Locale(4, 4, 2, "Chinese (Simplified)", "Chinese", "Simplified", "zh-Hans", "zh", "Hans"));
    ASSERT_TRUE(findLocaleById(locale, 31748));
    expectSame(locale,
        Locale(31748, 4, 1, "Chinese (Traditional)", "Chinese", "Traditional", "zh-Hant", "zh", "Hant"));

    // The second row of a code pair is reached by its LCID only.
    ASSERT_TRUE(findLocaleById(locale, 0x042c));
    EXPECT_EQ(locale.displayName, "Azeri (Azerbaijan, Latin)");
}

TEST(LocaleLookup, FindByIdMissLeavesTheRecordAlone)
{
    // 3082 (0x0c0a) is Spain's other LCID, which the table does not carry.
    for (const int lcid : {3082, 0, -1, 12345}) {
        SCOPED_TRACE(lcid);
        Locale locale = sentinel();
        EXPECT_FALSE(findLocaleById(locale, lcid));
        expectSame(locale, sentinel());
    }
}

TEST(LocaleLookup, FindByCodeTakesTheFirstMatchingRow)
{
    struct Case
    {
        const char *language;
        const char *country;
        int lcid;
        const char *displayName;
    };
    const Case cases[] = {
        {"en", "", 3081, "English (Australia)"}, // first English row, not en-US
        {"EN", "us", 1033, "English (United States)"},
        {"az", "AZ", 2092, "Azeri (Azerbaijan, Cyrillic)"}, // never 0x042c
        {"no", "NO", 0x0414, "Norwegian (Norway)"},
        {"sr", "CS", 0x0c1a, "Serbian (Serbia and Montenegro, Former, Cyrillic)"},
        {"uz", "uz", 0x0843, "Uzbek (Uzbekistan, Cyrillic)"},
        {"en", "BE", 0x2809, "English (Belize)"},
        {"kh", "KH", 0x0453, "Khmer (Cambodia)"},
        {"zh", "Hans", 4, "Chinese (Simplified)"},
        {"ZH", "hant", 31748, "Chinese (Traditional)"},
        {"en", "029", 0x2409, "English (Caribbean)"},
        {"Sv", "fI", 0x081d, "Swedish (Finland)"},
        {"quz", "", 0x046b, "Quechua (Bolivia)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + "/" + c.country);
        Locale locale = sentinel();
        ASSERT_TRUE(findLocaleByCode(locale, c.language, c.country));
        EXPECT_EQ(locale.lcid, c.lcid);
        EXPECT_EQ(locale.displayName, c.displayName);
    }

    Locale locale = sentinel();
    ASSERT_TRUE(findLocaleByCode(locale, "EN", "us"));
    expectSame(locale, EnUs);
}

TEST(LocaleLookup, FindByCodeMissesLeaveTheRecordAlone)
{
    const std::pair<const char *, const char *> cases[] = {
        {"e", ""}, {"eng", ""}, {"qu", ""}, // only whole codes match
        {"en", "U"}, {"en", "USA"}, // the country too
        {"xx", ""}, {"", ""}, {"", "US"}, // unknown or empty language
        {"en", "BZ"}, // no row carries Belize's code
        {" en", "US"}, {"en", "US "}, // nothing is trimmed
    };
    for (const auto &[language, country] : cases) {
        SCOPED_TRACE(std::string("'") + language + "'/'" + country + "'");
        Locale locale = sentinel();
        EXPECT_FALSE(findLocaleByCode(locale, language, country));
        expectSame(locale, sentinel());
    }
}

TEST(LocaleLookup, FillDefaultCountry)
{
    struct Case
    {
        const char *language;
        const char *countryIn;
        bool filled;
        const char *countryOut;
    };
    const Case cases[] = {
        // The eight home countries, whatever the language's first row says.
        {"en", "", true, "US"}, // first English row is en-AU
        {"el", "", true, "GR"},
        {"de", "", true, "DE"}, // first German row is de-AT
        {"fr", "", true, "FR"}, // fr-BE
        {"es", "", true, "ES"}, // es-AR
        {"it", "", true, "IT"},
        {"pt", "", true, "PT"}, // pt-BR
        {"ru", "", true, "RU"},
        {"DE", "", true, "DE"},
        // Other languages: the country of their first row.
        {"sv", "  ", true, "FI"},
        {"se", "", true, "FI"},
        {"zh", "", true, "HK"},
        {"ar", "", true, "DZ"},
        {"hr", "", true, "BA"},
        {"sr", "", true, "BA"},
        {"SMJ", "\t\r\n", true, "NO"},
        // A given country is only trimmed.
        {"de", " CH ", false, "CH"},
        {"de", "\tat\v\f", false, "at"},
        {"en", "\xA0", false, "\xA0"}, // not ASCII white space
        // Unknown languages; the language itself is not trimmed.
        {"xx", "", false, ""},
        {"xx", " \t", false, ""},
        {" en", "", false, ""},
        {"e", "", false, ""},
        {"", "", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("'") + c.language + "'/'" + c.countryIn + "'");
        std::string country = c.countryIn;
        EXPECT_EQ(fillDefaultCountry(c.language, country), c.filled);
        EXPECT_EQ(country, c.countryOut);
    }
}

} // namespace
