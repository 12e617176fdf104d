// Start-up: the language that "LocaleId" names, the window it opens, and the
// exit code it hands back. Start-up makes its own QApplication, so this
// program has no application of its own.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/appsettings.h"
#include "app/mainwindow/mainwindow.h"
#include "app/startup.h"
#include "app_test_support.h"
#include "foundation/i18n/strbundle.h"

namespace {

char programName[] = "quendal";
char *arguments[] = {programName, nullptr};

struct SeenAtStart
{
    QString title;
    QString stopText;
    QString caption;
    QStringList libraryPaths;
    QString programFolder;
};

// Runs the program until its window is shown, then ends the loop with code.
int runUntilShown(int code, SeenAtStart *seen = nullptr)
{
    int argc = 1;
    return thisapp::runApplication(argc, arguments, [code, seen](CMainWindow &window) {
        if (seen != nullptr) {
            seen->stopText = window.findChild<QAction *>(QStringLiteral("actionHash_stop"))->text();
            seen->caption = window.findChild<QLabel *>(QStringLiteral("labelInputTextCaption"))->text();
            seen->title = window.windowTitle();
            seen->libraryPaths = QCoreApplication::libraryPaths();
            seen->programFolder = QCoreApplication::applicationDirPath();
        }
        QTimer::singleShot(0, [code] { QCoreApplication::exit(code); });
    });
}

} // namespace

TEST(Startup, LocaleIdChoosesTheLanguage)
{
    struct Case
    {
        const char *stored; // nullptr: no key
        int lcid;
    };
    const Case cases[] = {
        {nullptr, 1033},
        {"0", 1033},
        {"12345", 1033},
        {"russian", 1033},
        {"-1", 1033},
        {"1049", 1049},
        {"1031", 1031},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored == nullptr ? "missing" : c.stored);
        if (c.stored == nullptr)
            quendal_test::removeSettingsFile();
        else
            quendal_test::writeSettingsFixture(QStringLiteral("LocaleId=") + QString::fromLatin1(c.stored));
        EXPECT_EQ(thisapp::readStartupLocale().lcid, c.lcid);
    }
}

TEST(Startup, RussianFromTheFirstPaint)
{
    quendal_test::writeSettingsFixture(QStringLiteral("LocaleId=1049"));
    SeenAtStart seen;
    EXPECT_EQ(runUntilShown(0, &seen), 0);
    EXPECT_EQ(seen.stopText, QStringLiteral("Стоп"));
    EXPECT_EQ(seen.caption, QStringLiteral("Текст для вычисления хеша"));
    EXPECT_EQ(seen.title, QStringLiteral("Quendal v2.0.3.141"));
}

TEST(Startup, EnglishWithoutAStoredLanguage)
{
    quendal_test::removeSettingsFile();
    SeenAtStart seen;
    EXPECT_EQ(runUntilShown(0, &seen), 0);
    EXPECT_EQ(seen.stopText, QStringLiteral("Stop"));
    EXPECT_EQ(seen.title, QStringLiteral("Quendal v2.0.3.141"));
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Kestrow"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quendal"));
    // Qt keeps only library paths that exist; "platforms" and "imageformats"
    // are not beside the test program.
    EXPECT_TRUE(seen.libraryPaths.contains(seen.programFolder));
}

TEST(Startup, ReturnsTheExitCodeOfTheEventLoop)
{
    quendal_test::removeSettingsFile();
    EXPECT_EQ(runUntilShown(7), 7);
    EXPECT_EQ(runUntilShown(0), 0);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

int main(int argc, char **argv)
{
    int exitCode = 0;
    quendal_test::setUpTestFolders();
    if (quendal_test::handleChildCommand(argc, argv, &exitCode))
        return exitCode;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
