/*
 * Checks the ASCII-only string helpers, the UTF-8 and wide conversions that throw on malformed
 * input, the yes/no word test, removal of a substring and an atoi-like parser.
 */
#include "foundation/util/strings.h"

#include <clocale>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace kestrow;

TEST(Strings, TrimRemovesAsciiWhiteSpaceOnly)
{
    struct Case
    {
        std::string in, out;
    };
    const Case cases[] = {
        {"  a b \t\r\n\v\f", "a b"}, {"", ""}, {" \t ", ""},
        {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"}, // bytes >= 0x80 are never white space
    };
    for (const Case &c : cases) {
        std::string text = c.in;
        trim(text);
        EXPECT_EQ(text, c.out) << '"' << c.in << '"';
    }
    std::wstring wide = L"\t wide \n";
    trim(wide);
    EXPECT_EQ(wide, L"wide");
}

TEST(Strings, ComparisonsIgnoreAsciiCaseWhateverTheCLocale)
{
    // Qt switches the C library to the user's locale; a Turkish one would
    // otherwise fold "I" to a dotless i.
    std::setlocale(LC_ALL, "");
    EXPECT_TRUE(equalsNoCase(std::string("EN-us"), std::string("en-US")));
    EXPECT_TRUE(equalsNoCase(std::string("TITLE"), std::string("title")));
    EXPECT_FALSE(equalsNoCase(std::string("en"), std::string("en ")));
    EXPECT_FALSE(equalsNoCase(std::string("\xC3\x84"), std::string("\xC3\xA4"))); // Ä vs ä: not ASCII
    EXPECT_TRUE(equalsNoCase(L"YES", L"yes"));
    // A null pointer never equals even an empty string; equals() is false for two nulls, while
    // isEmpty() treats null as empty.
    EXPECT_FALSE(equalsNoCase(static_cast<const wchar_t *>(nullptr), L""));
    EXPECT_TRUE(equals("abc", "abc"));
    EXPECT_FALSE(equals("abc", "ab"));
    EXPECT_FALSE(equals(nullptr, nullptr));
    EXPECT_TRUE(isEmpty(nullptr));
    EXPECT_TRUE(isEmpty(""));
    EXPECT_FALSE(isEmpty(" "));
    std::string lower = "AbC-Ü";
    toLowerAscii(lower);
    EXPECT_EQ(lower, "abc-Ü");
}

TEST(Strings, Utf8AndWideRoundTripAndRejectMalformedInput)
{
    const std::string utf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"; // a é € 😀
    const std::wstring wide = utf8ToWide(utf8);
    // Each code point, even 0x1F600 above the 16-bit range, is held in one wchar_t, which relies
    // on this platform's 32-bit wchar_t.
    EXPECT_EQ(wide, (std::wstring {L'a', 0xE9, 0x20AC, 0x1F600}));
    EXPECT_EQ(wideToUtf8(wide), utf8);
    const char *const malformed[] = {"\xC3", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"};
    for (const char *bad : malformed)
        EXPECT_THROW(utf8ToWide(bad), std::range_error) << bad;
    // A lone surrogate has no UTF-8 form, so the reverse conversion throws as well.
    EXPECT_THROW(wideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), std::range_error);
}

TEST(Strings, BoolWords)
{
    // The second argument picks the true or the false word list, case is ignored, and a leading
    // space is not trimmed.
    EXPECT_TRUE(isBoolWord(L"OK", true));
    EXPECT_TRUE(isBoolWord(L"ofcouse", true));
    EXPECT_TRUE(isBoolWord(L"True", true));
    EXPECT_FALSE(isBoolWord(L"yes", false));
    EXPECT_TRUE(isBoolWord(L"Never", false));
    EXPECT_FALSE(isBoolWord(L" yes", true));
}

TEST(Strings, ReplaceAllRemovesEveryOccurrence)
{
    std::string text = "a--b----c";
    EXPECT_TRUE(replaceAll(text, "--"));
    EXPECT_EQ(text, "abc");
    EXPECT_FALSE(replaceAll(text, "x"));
    EXPECT_FALSE(replaceAll(text, ""));
    std::string nested = "aabb";
    // Removing 'ab' at index 1 leaves 'ab'; the search resumes at index 1, so it does not see the
    // pair that the removal just formed.
    EXPECT_TRUE(replaceAll(nested, "ab")); // searches on from the removal point
    EXPECT_EQ(nested, "ab");
}

TEST(Strings, ParseUnsignedReadsLikeAtoi)
{
    struct Case
    {
        const char *text;
        uint32_t value;
    };
    // Values above 2147483647 give 0, while -2147483648 fits and, like -1, comes back as its
    // 32-bit two's complement.
    const Case cases[] = {
        {nullptr, 0},
        {"", 0},
        {"1033", 1033},
        {"  42x", 42},
        {"+7", 7},
        {"-1", 0xFFFFFFFFu},
        {"abc", 0},
        {"2147483647", 2147483647u},
        {"2147483648", 0},
        {"99999999999", 0},
        {"-2147483648", 0x80000000u},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseUnsigned(c.text), c.value) << (c.text ? c.text : "(null)");
}
