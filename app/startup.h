#pragma once
// The program's start-up and shut-down, in the order the program relies on.

#include <functional>

#include "foundation/i18n/locale.h"

class CMainWindow;

namespace thisapp {

// The locale that "LocaleId" names; en-US when the key is missing, does not
// convert or names no row of the locale table.
kestrow::i18n::internal::Locale<char> readStartupLocale();

// Sets the process identity, picks the language from the settings, builds
// the application, shows the main window, runs the event loop, tears
// everything down and returns the loop's exit code. onShown, when given,
// runs right after the window is shown (tests use it to drive the loop).
int runApplication(int argc, char **argv, const std::function<void(CMainWindow &)> &onShown = {});

} // namespace thisapp
