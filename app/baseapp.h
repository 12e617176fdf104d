#pragma once
// The application base: the current user-interface language, the string
// bundle and translation list of the translation manager, the callbacks told
// of a language change, and who the program is (name, version, organisation).

#include <QString>
#include <string>

#include "foundation/callback/callback.h"
#include "foundation/i18n/locale.h"
#include "foundation/i18n/localecallback.h"
#include "foundation/i18n/strbundle.h"
#include "foundation/sync/lockable.h"

namespace kestrow {

class CBaseApp : public i18n::internal::ILocaleProvider<char>,
                 public i18n::internal::IStrBundle<char>,
                 public i18n::internal::ILocaleCallback<char>,
                 public callback::CallbackHolder<callback::LocaleChangedArgs>,
                 public i18n::internal::ITranslationListProvider<char>
{
public:
    using Locale = i18n::internal::Locale<char>;

    CBaseApp();
    ~CBaseApp() override;
    CBaseApp(const CBaseApp &) = delete;
    CBaseApp &operator=(const CBaseApp &) = delete;

    void getLocale(Locale &locale) override;
    virtual int getProductId() = 0;
    virtual void getVersion(int &major, int &minor, int &release, int &build) = 0;

    std::string translate(const char *context, const char *source) override;

    void onCallback(const callback::LocaleChangedArgs &args) override;
    // The language switch; silent, the caller reads getLocale afterwards.
    void onLocaleChanged(const std::string &language, const std::string &country, long userValue) override;

    int getTranslationCount() override;
    bool getTranslation(i18n::internal::Translation<char> &translation, int index) override;

    // Language equal and country (completed to the language's usual one when
    // empty) equal to the current locale's, both without regard to case.
    bool isCurrentLocale(const std::string &language, const std::string &country);
    Locale getDefaultLocale();

    QString getApplicationName();
    QString getVersionString();
    // "<name> v<version>"; empty without a product name.
    QString getApplicationTitle();
    QString getOrganizationName();
    QString getOrganizationDomain();
    // Qt's organisation domain and name, application name and version.
    void setApplicationIdentity();

    // <per-user data folder>/<organisation>/<product>/<product in lower case>.log;
    // "" when the folder is unknown.
    QString getLogFilePath();

private:
    void setCurrentLocale(const Locale &locale);
    void storeLocaleId(int lcid);

    sync::internal::SafeData<sync::Locker, Locale> currentLocale;
};

} // namespace kestrow
