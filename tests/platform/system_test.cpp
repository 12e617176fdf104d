// The Linux layer under the Windows-shaped services: the tick count, the
// per-user data folder by the XDG rules, full path names, folders, error
// texts and ids.

#include "platform/system.h"
#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>

using namespace quendal::platform;
using quendal::test::EnvironmentScope;
using quendal::test::TempFolder;

namespace {

// Milliseconds on CLOCK_MONOTONIC, the clock the tick count is compared with, so the test reads
// the same time base without the bias.
uint64_t monotonicMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
}

// The home folder from the user's passwd entry, or an empty string when there is none; this is the
// expected fallback when HOME is unset or empty.
std::string passwdHome()
{
    const passwd *entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

} // namespace

TEST(TickCount, IsTheMonotonicClockBiasedByAboutThreeDays)
{
    static_assert(std::is_same_v<decltype(GetTickCount()), uint32_t>, "a tick count wraps at 32 bits");
    const uint64_t before = monotonicMs();
    const uint32_t tick = GetTickCount();
    const uint64_t after = monotonicMs();
    // The bias keeps "now - last >= period" true on the first test, with last = 0.
    constexpr uint32_t bias = 0x10000000u;
    // 0x10000000 ms is 268,435,456 ms, a little over three days. The difference wraps to a huge
    // value if the tick lies below before + bias, so the check holds only when the tick falls
    // between the two biased readings.
    EXPECT_LE(static_cast<uint32_t>(tick - static_cast<uint32_t>(before + bias)),
        static_cast<uint32_t>(after - before));
}

TEST(TickCount, DifferencesSurviveTheWrap)
{
    const uint32_t first = GetTickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const uint32_t elapsed = GetTickCount() - first;
    // 20 ms is the least the sleep may take; 10 s only bounds the result from above.
    EXPECT_GE(elapsed, 20u);
    EXPECT_LT(elapsed, 10000u);

    // Callers subtract in 32 bits: a pair either side of the wrap still
    // gives the time between them.
    const uint32_t beforeWrap = 0xFFFFFFF0u;
    const uint32_t afterWrap = beforeWrap + 0x30u;
    // 0xFFFFFFF0 + 0x30 = 0x100000020, which truncates to 0x20; 0x20 - 0xFFFFFFF0 then wraps back
    // to 0x30.
    EXPECT_EQ(afterWrap, 0x20u);
    EXPECT_EQ(static_cast<uint32_t>(afterWrap - beforeWrap), 0x30u);
}

TEST(UserDataFolder, FollowsTheXdgRules)
{
    struct Case
    {
        const char *purpose;
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::string expected;
    };
    // passwdHome() is read once, when the table is built; the passwd entry does not depend on
    // HOME.
    const Case cases[] = {
        {"absolute XDG_DATA_HOME as it is", "/srv/data", "/home/q", "/srv/data"},
        {"relative XDG_DATA_HOME is ignored", "rel/data", "/home/q", "/home/q/.local/share"},
        {"empty XDG_DATA_HOME is ignored", "", "/home/q", "/home/q/.local/share"},
        {"unset XDG_DATA_HOME", std::nullopt, "/home/q", "/home/q/.local/share"},
        {"trailing slashes of HOME", std::nullopt, "/home/q//", "/home/q/.local/share"},
        {"root as HOME", std::nullopt, "/", "/.local/share"},
        {"no HOME: the passwd entry", std::nullopt, std::nullopt, passwdHome() + "/.local/share"},
        {"empty HOME: the passwd entry", std::nullopt, "", passwdHome() + "/.local/share"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.purpose);
        // Both scopes end with each iteration and restore the variables before the next case sets
        // them; nullopt removes a variable instead of setting it empty.
        EnvironmentScope dataHome("XDG_DATA_HOME", c.dataHome);
        EnvironmentScope home("HOME", c.home);
        EXPECT_EQ(getUserDataFolder(), c.expected);
    }
}

TEST(FullPathName, ResolvesDotsLexicallyAgainstTheCurrentFolder)
{
    const std::string current = std::filesystem::current_path().string();
    EXPECT_EQ(getFullPathName("a/./b/../c"), current + "/a/c");
    EXPECT_EQ(getFullPathName("/usr/./lib/../share"), "/usr/share");
    // Repeated slashes collapse, but a trailing slash is kept.
    EXPECT_EQ(getFullPathName("/a//b/"), "/a/b/");

    // A symbolic link is not followed: ".." after it leaves the link's folder.
    TempFolder temp;
    ASSERT_TRUE(createDirectories(temp.path("real/inner")));
    ASSERT_EQ(symlink(temp.path("real/inner").c_str(), temp.path("link").c_str()), 0);
    // link points to real/inner, so following it '..' would give real; the lexical result is the
    // temp folder itself, with a trailing slash.
    EXPECT_EQ(getFullPathName(temp.path("link/..")), temp.folder() + "/");
}

TEST(Folders, CreatesMissingParentsAndTellsFilesFromFolders)
{
    TempFolder temp;
    EXPECT_TRUE(isDirectory(temp.folder()));
    EXPECT_FALSE(isDirectory(temp.path("a")));
    EXPECT_TRUE(createDirectories(temp.path("a/b/c")));
    EXPECT_TRUE(isDirectory(temp.path("a/b/c")));
    EXPECT_TRUE(createDirectories(temp.path("a/b/c"))); // already there

    const std::string file = temp.write("file", "x");
    EXPECT_FALSE(isDirectory(file));
    // A plain file in the way makes the call fail, both as the target and as a parent.
    EXPECT_FALSE(createDirectories(file));
    EXPECT_FALSE(createDirectories(file + "/below"));
}

TEST(SystemErrorText, GivesTheSystemsMessage)
{
    // The expected strings are the C library's untranslated messages, compared literally.
    EXPECT_EQ(systemErrorText(ENOENT), "No such file or directory");
    EXPECT_EQ(systemErrorText(EACCES), "Permission denied");
    EXPECT_EQ(systemErrorText(123456), "Unknown error 123456");
}

TEST(Process, ProgramPathAndIds)
{
    const std::string program = getModuleFileName();
    ASSERT_FALSE(program.empty());
    EXPECT_EQ(program.front(), '/');
    EXPECT_EQ(std::filesystem::path(program).filename(), "test_platform");
    EXPECT_TRUE(std::filesystem::is_regular_file(program));

    EXPECT_EQ(getCurrentProcessId(), static_cast<uint64_t>(getpid()));
    const uint64_t mine = getCurrentThreadId();
    // On Linux the main thread's id equals the process id, so this must be the kernel thread id;
    // join() finishes before other is read.
    EXPECT_EQ(mine, static_cast<uint64_t>(getpid())); // the test body runs on the main thread
    uint64_t other = 0;
    std::thread([&] { other = getCurrentThreadId(); }).join();
    EXPECT_NE(other, mine);
    EXPECT_NE(other, 0u);
}
