// One QApplication per test process, offscreen, with its own empty settings
// and data folders so that no test sees the user's or another test's keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char **argv)
{
    QTemporaryDir configHome;
    QTemporaryDir dataHome;
    if (!configHome.isValid() || !dataHome.isValid())
        return 2;
    setenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit().constData(), 1);
    setenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quendal"));
    return RUN_ALL_TESTS();
}
