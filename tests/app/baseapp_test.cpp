// The application base: identity, log file path, and the language switch
// over the Russian fixture translation beside the test program.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "app/appsettings.h"
#include "app/baseapp.h"
#include "app_test_support.h"
#include "foundation/i18n/strbundle.h"
#include "foundation/logger/log_appender_utf8_file.h"
#include "foundation/logger/logger.h"

namespace {

class TestApp : public kestrow::CBaseApp
{
public:
    explicit TestApp(int productId = 40)
        : productId(productId)
    {
    }
    int getProductId() override { return productId; }
    void getVersion(int &major, int &minor, int &release, int &build) override
    {
        major = 2;
        minor = 0;
        release = 3;
        build = 141;
    }

private:
    int productId;
};

// calls counts only notifications that arrive through onCallback; onLocaleChanged alone records
// the last language-country pair, such as ru-RU.
class CountingCallback : public kestrow::i18n::internal::ILocaleCallback<char>
{
public:
    void onCallback(const kestrow::callback::LocaleChangedArgs &args) override
    {
        ++calls;
        onLocaleChanged(std::get<0>(args), std::get<1>(args), std::get<2>(args));
    }
    void onLocaleChanged(const std::string &language, const std::string &country, long) override
    {
        last = language + "-" + country;
    }
    int calls = 0;
    std::string last;
};

// A fresh settings object reads what the app stored; 0 comes back when no locale id was written.
quint32 storedLocaleId()
{
    CAppSettings settings;
    return kestrow::readSettingsUInt(settings, thisapp::KeyLocaleId, 0);
}

// Gives the isoName of the app's current locale, for example en-US.
std::string currentCode(kestrow::CBaseApp &app)
{
    kestrow::CBaseApp::Locale locale;
    app.getLocale(locale);
    return locale.isoName;
}

// Each test starts with no settings file and the Quendal bundle loaded in English, so every switch
// is measured from en-US and storedLocaleId starts at 0.
class LanguageSwitch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        quendal_test::removeSettingsFile();
        manager = kestrow::i18n::getStrBundleMgr();
        manager->setBundleName("Quendal");
        manager->loadLocale("en", "US", true);
        // The callback is added here and removed in TearDown, before the members are destroyed.
        app.add(&callback);
    }
    void TearDown() override { app.remove(&callback); }

    kestrow::i18n::internal::IStrBundleMgr<char> *manager = nullptr;
    TestApp app;
    CountingCallback callback;
};

} // namespace

TEST(BaseApp, IdentityOfTheProduct)
{
    TestApp app;
    EXPECT_EQ(app.getApplicationName(), QStringLiteral("Quendal"));
    EXPECT_EQ(app.getVersionString(), QStringLiteral("2.0.3.141"));
    EXPECT_EQ(app.getApplicationTitle(), QStringLiteral("Quendal v2.0.3.141"));
    EXPECT_EQ(app.getOrganizationName(), QStringLiteral("Kestrow"));
    EXPECT_EQ(app.getOrganizationDomain(), QStringLiteral("Kestrow"));

    // setApplicationIdentity copies the app's strings into QCoreApplication's process-wide values.
    app.setApplicationIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quendal"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("2.0.3.141"));
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Kestrow"));
    EXPECT_EQ(QCoreApplication::organizationDomain(), QStringLiteral("Kestrow"));

    // An id other than the known product gives an empty name and an empty title.
    TestApp unknown(12);
    EXPECT_TRUE(unknown.getApplicationName().isEmpty());
    EXPECT_TRUE(unknown.getApplicationTitle().isEmpty());
}

TEST(BaseApp, LogFileLiesInTheProductsDataFolder)
{
    TestApp app;
    EXPECT_EQ(
        app.getLogFilePath(), quendal_test::dataHome() + QStringLiteral("/Kestrow/Quendal/quendal.log"));
}

TEST(BaseApp, StartsInEnglishWhateverTheSettingsSay)
{
    // The stored 1049 is the id that ru-RU stores in the tests below, yet the new app reports
    // en-US: construction does not apply the stored language.
    quendal_test::writeSettingsFixture(QStringLiteral("LocaleId=1049"));
    TestApp app;
    EXPECT_EQ(currentCode(app), "en-US");
}

TEST(BaseApp, DestructionTurnsLoggingOffAndDropsTheAppenders)
{
    using namespace kestrow::logger;
    {
        TestApp app;
        // LogSender is a process-wide instance, so what the app's destruction does to it can still
        // be checked after the scope ends.
        LogSender<char>::instance()->setMaxLevel(LogLevelTrace);
        // The appender is tagged 7 so that find can look for it afterwards.
        LogSender<char>::instance()->appenders.add(new LogAppenderUtf8File(7, ""));
    }
    EXPECT_EQ(LogSender<char>::instance()->getMaxLevel(), 0);
    EXPECT_FALSE(LogSender<char>::instance()->appenders.find(7));
}

TEST_F(LanguageSwitch, RussianWithoutCountryLoadsRuRuAndStoresItsLcid)
{
    // A Russian code without a country completes to ru-RU, stores 1049, switches the translations
    // to the fixture's Стоп and notifies the callback once.
    app.onLocaleChanged("ru", "", 0);
    EXPECT_EQ(currentCode(app), "ru-RU");
    EXPECT_EQ(storedLocaleId(), 1049u);
    EXPECT_EQ(manager->translate("CMainWindow", "Stop"), "Стоп");
    EXPECT_EQ(callback.calls, 1);
    EXPECT_EQ(callback.last, "ru-RU");
}

TEST_F(LanguageSwitch, BackToEnglishKeepsTheTranslationList)
{
    app.onLocaleChanged("ru", "RU", 0);
    ASSERT_EQ(currentCode(app), "ru-RU");

    // Codes match whatever their case: EN and us select en-US and store 1033.
    app.onLocaleChanged("EN", "us", 5);
    EXPECT_EQ(currentCode(app), "en-US");
    EXPECT_EQ(storedLocaleId(), 1033u);
    EXPECT_EQ(manager->translate("CMainWindow", "Stop"), "Stop");
    EXPECT_EQ(callback.last, "en-US");
    // The options dialog still finds Russian to offer.
    bool russianListed = false;
    kestrow::i18n::internal::Translation<char> entry;
    // The flag stays true once any entry reports language ru; an entry counts only when
    // getTranslation succeeds for it.
    for (int i = 0; i < app.getTranslationCount(); ++i)
        russianListed = russianListed || (app.getTranslation(entry, i) && entry.language == "ru");
    EXPECT_TRUE(russianListed);
}

TEST_F(LanguageSwitch, TheCurrentLanguageOrAnUnknownOneChangesNothing)
{
    // en is already current and zz has no translation, so neither call notifies, switches or
    // stores anything.
    app.onLocaleChanged("en", "", 0);
    app.onLocaleChanged("zz", "ZZ", 0);
    EXPECT_EQ(callback.calls, 0);
    EXPECT_EQ(currentCode(app), "en-US");
    EXPECT_EQ(storedLocaleId(), 0u);
    // A blank country and a different case still match the current locale, but another country
    // does not.
    EXPECT_TRUE(app.isCurrentLocale("EN", " "));
    EXPECT_FALSE(app.isCurrentLocale("en", "GB"));
}
