// The main of the application tests: fresh folders, then one QApplication
// for all tests of the process.

#include <QApplication>
#include <gtest/gtest.h>

#include "app/resources/resources.h"
#include "app_test_support.h"

int main(int argc, char **argv)
{
    int exitCode = 0;
    quendal_test::setUpTestFolders();
    if (quendal_test::handleChildCommand(argc, argv, &exitCode))
        return exitCode;
    ::testing::InitGoogleTest(&argc, argv);
    thisapp::initResources();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
