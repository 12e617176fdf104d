/*
 * Gives each test process its own config, data and runtime folders under a temporary directory,
 * writes settings fixture files, and lets the test program run itself as a child that writes
 * sample settings. The child inherits the parent's environment with QUENDAL_TEST_CHILD set, so
 * setUpTestFolders keeps the parent's folders and the child writes into the parent's config home.
 * handleChildCommand records the program path, so it must run before runSettingsWriter.
 */
#include "app_test_support.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/appsettings.h"

namespace quendal_test {

namespace {

constexpr const char *ChildVariable = "QUENDAL_TEST_CHILD";
constexpr const char *WriteSettingsArgument = "--write-settings";

QString programPath;

void writeSampleSettings()
{
    CAppSettings settings;
    // Gives the child fixed values of several types (number, colours, booleans, text) for the
    // parent to read back.
    settings.setValue(thisapp::KeyLocaleId, static_cast<quint32>(1049));
    settings.setValue(thisapp::KeyInputWindowBkgColor, kestrow::colorToSettings(Qt::white));
    settings.setValue(thisapp::KeyInputWindowTextColor, kestrow::colorToSettings(QColor(0x12, 0x34, 0x56)));
    settings.setValue(thisapp::KeyUseLogFile, true);
    settings.setValue(thisapp::KeyOutputWindowFontBold, false);
    settings.setValue(thisapp::KeyLogLevel, 6);
    settings.setValue(thisapp::KeyInputWindowFontName, QStringLiteral("DejaVu Sans Mono"));
}

} // namespace

void setUpTestFolders()
{
    // Also when the build lists the tests, which runs the program bare.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (std::getenv(ChildVariable) != nullptr)
        return;
    // The static holder keeps the temporary directory alive until the process exits; assigning
    // again deletes an earlier one with its contents.
    static std::unique_ptr<QTemporaryDir> root;
    root = std::make_unique<QTemporaryDir>();
    const QString path = root->path();
    for (const char *name : {"config", "data", "runtime"})
        QDir(path).mkpath(QString::fromLatin1(name));
    // Owner-only access (0700), the mode the XDG runtime folder is expected to have.
    QFile::setPermissions(path + QStringLiteral("/runtime"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", (path + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (path + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (path + QStringLiteral("/runtime")).toLocal8Bit());
}

bool handleChildCommand(int argc, char **argv, int *exitCode)
{
    // Recorded before the argument check, so a normal test run can also start itself as the child.
    programPath = QString::fromLocal8Bit(argv[0]);
    if (argc < 2 || std::strcmp(argv[1], WriteSettingsArgument) != 0)
        return false;
    writeSampleSettings();
    *exitCode = 0;
    return true;
}

QString configHome()
{
    return QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
}

QString dataHome()
{
    return QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
}

QString settingsFilePath()
{
    // The one path that writeSettingsFixture and removeSettingsFile use.
    return configHome() + QStringLiteral("/Kestrow/Quendal.conf");
}

void writeSettingsFixture(const QString &lines)
{
    QDir().mkpath(configHome() + QStringLiteral("/Kestrow"));
    QFile file(settingsFilePath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The lines go under a [General] group, so fixture keys are top-level keys.
    file.write("[General]\n");
    file.write(lines.toUtf8());
    file.write("\n");
    // Qt re-reads a settings file only when its size or time has changed:
    // two fixtures of one size written within one clock tick would look the
    // same, so every fixture gets a time of its own.
    file.flush();
    // The stamp starts at the time of the first fixture and moves one second forward for each
    // later one.
    static QDateTime stamp = QDateTime::currentDateTime();
    stamp = stamp.addSecs(1);
    file.setFileTime(stamp, QFileDevice::FileModificationTime);
}

void removeSettingsFile()
{
    QFile::remove(settingsFilePath());
}

bool runSettingsWriter()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(programPath, {QString::fromLatin1(WriteSettingsArgument)});
    // Gives false on a 30-second timeout, a crash or a non-zero exit code.
    return child.waitForFinished(30000) && child.exitStatus() == QProcess::NormalExit
        && child.exitCode() == 0;
}

QString largeText(int bytes)
{
    QString text;
    text.reserve(bytes);
    // Appends 100-character lines (99 'a' plus a newline) until the text is long enough, then cuts
    // it; for 250 that is two full lines and 50 'a'.
    while (text.size() < bytes)
        text += QString(99, QLatin1Char('a')) + QLatin1Char('\n');
    text.truncate(bytes);
    return text;
}

} // namespace quendal_test
