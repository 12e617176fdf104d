#pragma once
// What a benchmark of the real window needs before its QApplication: the
// offscreen platform and settings and data folders of its own, so that it
// neither reads nor changes the user's settings or log file.

#include <QTemporaryDir>

#include <cstdlib>

class BenchEnvironment
{
public:
    BenchEnvironment()
    {
        setenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit().constData(), 1);
        setenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit().constData(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

private:
    QTemporaryDir configHome;
    QTemporaryDir dataHome;
};
