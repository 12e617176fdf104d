// The main of every application GUI test: each test process gets its own
// empty settings and data folders, an offscreen Qt application that knows
// who it is, and the program's translator, as the program's start-up gives.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "foundation/i18n/apptranslator.h"
#include "foundation/i18n/strbundle.h"
#include "foundation/util/product.h"

int main(int argc, char **argv)
{
    // Set before anything reads them: Qt keeps the settings folder once found.
    QTemporaryDir config;
    QTemporaryDir data;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", data.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    QCoreApplication::setOrganizationName(QString::fromUtf8(kestrow::OrganizationName));
    QCoreApplication::setOrganizationDomain(QString::fromUtf8(kestrow::OrganizationName));
    QCoreApplication::setApplicationName(QString::fromUtf8(kestrow::ThisProduct.name));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.3.141"));
    kestrow::i18n::getStrBundleMgr()->setBundleName(kestrow::ThisProduct.name);
    kestrow::i18n::getStrBundleMgr()->loadLocale("en", "US", true);

    QApplication app(argc, argv);
    MyTranslator translator;
    QApplication::installTranslator(&translator);

    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    QApplication::removeTranslator(&translator);
    return result;
}
