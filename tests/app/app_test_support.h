#pragma once
// Shared by the application tests: the per-process settings and data
// folders, settings fixtures, large input texts, and a child process that
// writes settings.

#include <QString>

namespace quendal_test {

// Selects the offscreen platform unless one is set, and points XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR at a fresh
// temporary folder kept until the process ends. A child started by
// runSettingsWriter keeps its parent's folders.
void setUpTestFolders();

// Handles the child's command line; true when this process was such a child
// (main then returns *exitCode).
bool handleChildCommand(int argc, char **argv, int *exitCode);

QString configHome();
QString dataHome();
// Where the program's settings file must lie.
QString settingsFilePath();

// Replaces the settings file with this text under [General], one "key=value"
// per line, as a user or an older version could have left it.
void writeSettingsFixture(const QString &lines);
void removeSettingsFile();

// `bytes` bytes of ASCII in lines of 100: a single long line would make the
// editor's layout, not the run, the slow part.
QString largeText(int bytes);

// Starts this test program again as a child that writes sampleSettings with
// the program's own settings class, and waits for it; true on success.
bool runSettingsWriter();

} // namespace quendal_test
