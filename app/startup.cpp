/*
 * readStartupLocale starts from the default locale and replaces it by the row named in the
 * settings. runApplication keeps a fixed order: resources are registered and the string bundle
 * loaded before QApplication exists; the translator is created before the application and released
 * only after the application's scope ends; the window lives in an inner scope, so it is destroyed
 * before the QApplication.
 */
#include "app/startup.h"

#include <QApplication>
#include <QIcon>
#include <memory>

#include "app/appsettings.h"
#include "app/mainwindow/mainwindow.h"
#include "app/resources/resources.h"
#include "foundation/i18n/apptranslator.h"
#include "foundation/i18n/strbundle.h"
#include "foundation/util/product.h"

namespace thisapp {

kestrow::i18n::internal::Locale<char> readStartupLocale()
{
    kestrow::i18n::internal::Locale<char> locale;
    kestrow::i18n::getDefaultLocale(locale);
    kestrow::AppSettings settings(kestrow::ThisProductId);
    // The default passed is the default locale's own id, so a missing key looks the default up
    // again.
    const std::optional<quint32> lcid = kestrow::settingsToUInt(
        kestrow::getSettingsValue(settings, KeyLocaleId, static_cast<quint32>(locale.lcid)));
    // A value that does not convert counts as 0, which no row has.
    kestrow::i18n::findLocaleById(locale, static_cast<int>(lcid.value_or(0)));
    return locale;
}

int runApplication(int argc, char **argv, const std::function<void(CMainWindow &)> &onShown)
{
    initResources();

    const QString organization = QString::fromUtf8(kestrow::OrganizationName);
    QCoreApplication::setOrganizationName(organization);
    QCoreApplication::setOrganizationDomain(organization);
    QCoreApplication::setApplicationName(QString::fromUtf8(kestrow::ThisProduct.name));

    auto *manager = kestrow::i18n::getStrBundleMgr();
    manager->setBundleName(kestrow::ThisProduct.name);
    {
        const kestrow::i18n::internal::Locale<char> locale = readStartupLocale();
        // Loads the bundle before the QApplication exists, so its strings are ready when the
        // window is built.
        manager->loadLocale(locale.languageCode, locale.countryCode, true);
    }

    auto translator = std::make_unique<MyTranslator>();
    int exitCode = 0;
    {
        QApplication app(argc, argv);
        const QString folder = QCoreApplication::applicationDirPath();
        QCoreApplication::addLibraryPath(folder);
        QCoreApplication::addLibraryPath(folder + QStringLiteral("/platforms"));
        QCoreApplication::addLibraryPath(folder + QStringLiteral("/imageformats"));
        QCoreApplication::installTranslator(translator.get());
        {
            CMainWindow window(nullptr);
            window.setWindowIcon(QIcon(QStringLiteral(":/quendal/main.ico")));
            window.show();
            if (onShown)
                onShown(window);
            // exec returns here once the loop ends; the inner scope then destroys the window while
            // the application still exists.
            exitCode = QApplication::exec();
        }
    }
    // Released only after the QApplication's scope has ended.
    translator.reset();
    return exitCode;
}

} // namespace thisapp
