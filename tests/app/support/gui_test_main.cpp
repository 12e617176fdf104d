// The main of the dialog and options tests: fresh settings and data folders
// per process, then an offscreen application that knows who it is and
// translates through the program's translator, as the program's start-up
// sets it up.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/resources/resources.h"
#include "app_test_support.h"
#include "foundation/i18n/apptranslator.h"
#include "foundation/i18n/strbundle.h"
#include "foundation/util/product.h"

int main(int argc, char **argv)
{
    quendal_test::setUpTestFolders();

    QCoreApplication::setOrganizationName(QString::fromUtf8(kestrow::OrganizationName));
    QCoreApplication::setOrganizationDomain(QString::fromUtf8(kestrow::OrganizationName));
    QCoreApplication::setApplicationName(QString::fromUtf8(kestrow::ThisProduct.name));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.3.141"));
    kestrow::i18n::getStrBundleMgr()->setBundleName(kestrow::ThisProduct.name);
    kestrow::i18n::getStrBundleMgr()->loadLocale("en", "US", true);

    ::testing::InitGoogleTest(&argc, argv);
    thisapp::initResources();
    QApplication app(argc, argv);
    MyTranslator translator;
    QApplication::installTranslator(&translator);
    const int result = RUN_ALL_TESTS();
    QApplication::removeTranslator(&translator);
    return result;
}
