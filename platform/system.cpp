/*
 * Implements the platform services with POSIX and Linux calls: a monotonic tick, the program path
 * from /proc/self/exe, the data folder from environment variables or the passwd entry, path
 * handling through std::filesystem, error texts, ids and local time. The functions share no state
 * and can be called in any order. Failures give an empty string or false; the filesystem calls use
 * their error_code overloads, so they do not throw.
 */
#include "platform/system.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <pwd.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

namespace quendal::platform {

uint32_t GetTickCount()
{
    // Truncating to 32 bits wraps about every 49.7 days; the bias keeps the first readings far
    // from 0, so "now - 0 >= period" holds for any period below the bias.
    constexpr uint64_t bias = 0x10000000u; // about three days of milliseconds
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, 5 s and 250,000,000 ns give 5,250 ms.
    const uint64_t ms
        = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    // Keeps the low 32 bits, so the value wraps modulo 2^32 and unsigned differences stay right
    // across the wrap.
    return static_cast<uint32_t>(ms + bias);
}

std::string getModuleFileName()
{
    std::vector<char> buffer(4096);
    for (;;) {
        // readlink writes no terminating zero, so the string is built from the returned length.
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        // readlink truncates silently: a full buffer may be a cut path.
        if (static_cast<size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(length));
        // Growth from 4096 by doubling ends at 1 MiB; a full buffer of that size gives "" rather
        // than a cut path.
        if (buffer.size() >= (1u << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string getUserDataFolder()
{
    const char *xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return xdg;
    std::string home;
    if (const char *env = std::getenv("HOME"); env != nullptr && env[0] != '\0') {
        home = env;
    } else {
        passwd entry {};
        passwd *found = nullptr;
        // A fixed buffer: if getpwuid_r fails, for example with ERANGE because the buffer is too
        // small, home stays empty and the result is "".
        std::vector<char> buffer(16384);
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr
            && found->pw_dir != nullptr)
            home = found->pw_dir;
    }
    if (home.empty())
        return {};
    // A home of "/" gives "/.local/share", not "//.local/share".
    while (!home.empty() && home.back() == '/')
        home.pop_back();
    return home + "/.local/share";
}

std::string getFullPathName(const std::string &path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return {};
    // For example, "/x/./a/../b" becomes "/x/b".
    return absolute.lexically_normal().string();
}

bool isDirectory(const std::string &path)
{
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool createDirectories(const std::string &path)
{
    std::error_code error;
    // The error is not used: success means the path is a directory afterwards, so a folder that
    // already exists also gives true.
    std::filesystem::create_directories(path, error);
    return isDirectory(path);
}

std::string systemErrorText(int code)
{
    char buffer[512] = {};
    // GNU strerror_r may return a static string instead of filling the buffer.
    const char *text = strerror_r(code, buffer, sizeof(buffer));
    return text != nullptr ? std::string(text) : std::string();
}

uint64_t getCurrentProcessId()
{
    return static_cast<uint64_t>(getpid());
}

uint64_t getCurrentThreadId()
{
    // The kernel's thread id, not the pthread_self value.
    return static_cast<uint64_t>(syscall(SYS_gettid));
}

LocalTime getLocalTime()
{
    timeval now {};
    gettimeofday(&now, nullptr);
    const time_t seconds = now.tv_sec;
    tm parts {};
    localtime_r(&seconds, &parts);
    LocalTime result;
    // tm counts years from 1900 and months from 0, so January comes out as 1.
    result.year = parts.tm_year + 1900;
    result.month = parts.tm_mon + 1;
    result.day = parts.tm_mday;
    result.hour = parts.tm_hour;
    result.minute = parts.tm_min;
    result.second = parts.tm_sec;
    // Microseconds are truncated to milliseconds, so 999,999 µs gives 999.
    result.millisecond = static_cast<int>(now.tv_usec / 1000);
    return result;
}

} // namespace quendal::platform
