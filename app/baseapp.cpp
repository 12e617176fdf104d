/*
 * Implements the application base. It keeps the current locale under a lock and switches the
 * translation manager's loaded language on request. On a switch it stores the chosen locale id in
 * the settings and tells the registered callbacks. It also derives the program's name, version,
 * title, Qt identity and log file path from the product id and version that subclasses supply. The
 * constructor starts at the default locale with logging off; the destructor turns logging off
 * again, clears the appenders and releases the shared log sender.
 */
#include "app/baseapp.h"

#include <QCoreApplication>
#include <cctype>
#include <mutex>

#include "app/appsettings.h"
#include "foundation/logger/logger.h"
#include "foundation/util/appdata.h"
#include "foundation/util/paths.h"
#include "foundation/util/product.h"
#include "foundation/util/strings.h"

namespace kestrow {

CBaseApp::CBaseApp()
{
    // Starting at the default locale gives isCurrentLocale something to compare against before any
    // language is loaded.
    setCurrentLocale(getDefaultLocale());
    logger::LogSender<char>::instance()->setMaxLevel(logger::LogLevelOff);
}

CBaseApp::~CBaseApp()
{
    auto *sender = logger::LogSender<char>::instance();
    // The level is turned off first; only then are the appenders cleared and the instance
    // released.
    sender->setMaxLevel(logger::LogLevelOff);
    sender->appenders.clear();
    logger::LogSender<char>::releaseInstance();
}

void CBaseApp::getLocale(Locale &locale)
{
    // Reading and writing both take the currentLocale lock, so a reader never sees a locale that
    // is half written.
    std::lock_guard<decltype(currentLocale)> guard(currentLocale);
    locale = currentLocale.value;
}

void CBaseApp::setCurrentLocale(const Locale &locale)
{
    std::lock_guard<decltype(currentLocale)> guard(currentLocale);
    currentLocale.value = locale;
}

std::string CBaseApp::translate(const char *context, const char *source)
{
    return i18n::getStrBundleMgr()->translate(context, source);
}

void CBaseApp::onCallback(const callback::LocaleChangedArgs &args)
{
    onLocaleChanged(std::get<0>(args), std::get<1>(args), std::get<2>(args));
}

void CBaseApp::onLocaleChanged(const std::string &language, const std::string &country, long userValue)
{
    // Asking for the current language does nothing: nothing is loaded, stored or notified.
    if (isCurrentLocale(language, country))
        return;

    const Locale defaultLocale = getDefaultLocale();
    std::string fullCountry = country;
    // An empty country is completed to the language's usual one, so a request that names only a
    // language can still match the default locale.
    i18n::fillDefaultCountry(language, fullCountry);

    auto *manager = i18n::getStrBundleMgr();
    if (equalsNoCase(language, defaultLocale.languageCode)
        && equalsNoCase(fullCountry, defaultLocale.countryCode)) {
        // Loading en-US rather than unloading: unload would also empty the
        // translation list, and the options dialog would offer no language
        // until the next start.
        manager->loadLocale(defaultLocale.languageCode, defaultLocale.countryCode, true);
        setCurrentLocale(defaultLocale);
        storeLocaleId(defaultLocale.lcid);
        notify({defaultLocale.languageCode, defaultLocale.countryCode, userValue});
        return;
    }

    // Any other language must be in the locale table and its bundle must load. Either failure
    // leaves the current locale, the stored id and the callbacks untouched.
    Locale row;
    if (!i18n::findLocaleByCode(row, language, fullCountry))
        return;
    if (!manager->loadLocale(row.languageCode, row.countryCode, true).isOk())
        return;
    // The locale is set before the callbacks are notified, so a callback that reads getLocale sees
    // the new one.
    setCurrentLocale(row);
    storeLocaleId(row.lcid);
    notify({row.languageCode, row.countryCode, userValue});
}

void CBaseApp::storeLocaleId(int lcid)
{
    AppSettings settings(getProductId());
    // The id goes into "LocaleId" as an unsigned value; the settings object on the stack is
    // dropped when this returns.
    settings.setValue(thisapp::KeyLocaleId, static_cast<quint32>(lcid));
}

int CBaseApp::getTranslationCount()
{
    return i18n::getStrBundleMgr()->getTranslationCount();
}

bool CBaseApp::getTranslation(i18n::internal::Translation<char> &translation, int index)
{
    return i18n::getStrBundleMgr()->getTranslation(translation, index);
}

bool CBaseApp::isCurrentLocale(const std::string &language, const std::string &country)
{
    std::string fullCountry = country;
    i18n::fillDefaultCountry(language, fullCountry);
    // The country is completed before the lock is taken, so the lock covers only the comparison.
    std::lock_guard<decltype(currentLocale)> guard(currentLocale);
    return equalsNoCase(language, currentLocale.value.languageCode)
        && equalsNoCase(fullCountry, currentLocale.value.countryCode);
}

CBaseApp::Locale CBaseApp::getDefaultLocale()
{
    Locale locale;
    i18n::getDefaultLocale(locale);
    return locale;
}

QString CBaseApp::getApplicationName()
{
    return QString::fromUtf8(getProductName(getProductId()).c_str());
}

QString CBaseApp::getVersionString()
{
    int major = 0, minor = 0, release = 0, build = 0;
    getVersion(major, minor, release, build);
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(release).arg(build);
}

QString CBaseApp::getApplicationTitle()
{
    const QString name = getApplicationName();
    if (name.isEmpty())
        return {};
    return name + QStringLiteral(" v") + getVersionString();
}

QString CBaseApp::getOrganizationName()
{
    return QString::fromUtf8(OrganizationName);
}

QString CBaseApp::getOrganizationDomain()
{
    // The domain is the organisation name as well.
    return QString::fromUtf8(OrganizationName);
}

void CBaseApp::setApplicationIdentity()
{
    QCoreApplication::setOrganizationDomain(getOrganizationDomain());
    QCoreApplication::setOrganizationName(getOrganizationName());
    QCoreApplication::setApplicationName(getApplicationName());
    QCoreApplication::setApplicationVersion(getVersionString());
}

QString CBaseApp::getLogFilePath()
{
    std::string path = getAppDataFolder(getProductId(), false);
    // An unknown data folder gives an empty path rather than a bare file name.
    if (path.empty())
        return {};
    std::string name = getProductName(getProductId());
    // The product name is lower-cased byte by byte; for example, "Tool" gives the file name
    // "tool.log".
    for (char &c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    appendPathComponent(path, name + ".log");
    return QString::fromUtf8(path.c_str());
}

} // namespace kestrow
