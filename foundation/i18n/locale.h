#pragma once
// Locale records and the lookups over the built-in locale table.

#include <string>

namespace kestrow::i18n {

namespace internal {

// One Windows locale as a plain value. A default-constructed record has zero
// ids and empty texts; texts are UTF-8 in the narrow form.
template<typename CharT>
struct Locale
{
    using String = std::basic_string<CharT>;

    int lcid = 0; // Windows locale identifier, the stored "LocaleId"
    int primaryLangId = 0;
    int subLangId = 0;
    String displayName; // "English (United States)"
    String languageName; // "English"
    String countryName; // "United States"
    String isoName; // "en-US"
    String languageCode; // "en"
    String countryCode; // "US"

    Locale() = default;
    Locale(int lcid, int primaryLangId, int subLangId, const String &displayName, const String &languageName,
        const String &countryName, const String &isoName, const String &languageCode,
        const String &countryCode)
        : lcid(lcid)
        , primaryLangId(primaryLangId)
        , subLangId(subLangId)
        , displayName(displayName)
        , languageName(languageName)
        , countryName(countryName)
        , isoName(isoName)
        , languageCode(languageCode)
        , countryCode(countryCode)
    {
    }

    Locale(const Locale &) = default;
    Locale(Locale &&) = default;
    Locale &operator=(Locale &&) = default;

    Locale &operator=(const Locale &other)
    {
        if (this != &other) {
            lcid = other.lcid;
            primaryLangId = other.primaryLangId;
            subLangId = other.subLangId;
            displayName = other.displayName;
            languageName = other.languageName;
            countryName = other.countryName;
            isoName = other.isoName;
            languageCode = other.languageCode;
            countryCode = other.countryCode;
        }
        return *this;
    }

    // Lets a caller hand over a record it may not have: null leaves this one as it is.
    Locale &operator=(const Locale *other)
    {
        if (other != nullptr)
            *this = *other;
        return *this;
    }
};

// Offers the application's current locale.
template<typename CharT>
class ILocaleProvider
{
public:
    virtual ~ILocaleProvider() = default;
    virtual void getLocale(Locale<CharT> &locale) = 0;
};

} // namespace internal

// The lookups walk the table from its first row and stop at the first match,
// so of two rows with the same codes only the first is ever found by code.
// Codes compare as whole texts, ASCII letters without regard to case. On a
// miss the caller's record is left as it was.

bool findLocaleById(internal::Locale<char> &locale, int lcid);

// An empty country takes the first row of the language; an empty language
// matches nothing. Neither code is trimmed.
bool findLocaleByCode(
    internal::Locale<char> &locale, const std::string &language, const std::string &country);

// The en-US row (LCID 1033), the locale that stands in for any unknown one.
void getDefaultLocale(internal::Locale<char> &locale);

// Trims the country; when it is then empty, gives it the language's usual
// country and returns true. The eight big languages get their home country
// (en US, el GR, de DE, fr FR, es ES, it IT, pt PT, ru RU) whatever their
// first row says (en-AU, de-AT, ...); any other language gets the country of
// its first row. Returns false, country untouched after the trim, when a country
// was given or the language is unknown.
bool fillDefaultCountry(const std::string &language, std::string &country);

} // namespace kestrow::i18n
