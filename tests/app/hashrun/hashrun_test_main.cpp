// The main of the hash-run tests: one QGuiApplication for the process, since
// laying out a text document needs fonts, and queued signals an event loop.

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Test discovery runs the program outside ctest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
