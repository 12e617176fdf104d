#pragma once
// The few operating-system services the program needs, in the shape the rest
// of the code expects of them (milliseconds tick, program path, per-user data
// folder, error texts, ids, local time).

#include <cstdint>
#include <string>

namespace quendal::platform {

// Monotonic milliseconds, wrapping at 32 bits. Biased so that it never starts
// near 0: callers pace by "now - last >= period" with last starting at 0, and
// rely on that first test passing.
uint32_t GetTickCount();

// Full path of the running program file; "" when it cannot be read.
std::string getModuleFileName();

// The user's per-user data folder: $XDG_DATA_HOME when it is absolute (a
// relative one is ignored, as the XDG rules say), else $HOME/.local/share,
// else the passwd entry's home + /.local/share; "" when none is known.
std::string getUserDataFolder();

// Absolute, lexically normalised form of a path ("." and ".." resolved
// against the current folder, no symbolic links followed); "" on failure.
std::string getFullPathName(const std::string &path);

bool isDirectory(const std::string &path);
// Creates the folder and its missing parents; true when it exists afterwards.
bool createDirectories(const std::string &path);

// The system's message text of an error number.
std::string systemErrorText(int code);

uint64_t getCurrentProcessId();
uint64_t getCurrentThreadId();

struct LocalTime
{
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};
LocalTime getLocalTime();

} // namespace quendal::platform
