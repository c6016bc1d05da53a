#pragma once
// The headless front: the real game scene on a fixed step, with no window, audio device or GPU,
// driven by an optional input script and writing an optional per-frame trace.

#include <filesystem>

#include "app/cli.h"

namespace app {

// Runs the game as the options say and prints the session's summary line on standard output.
// Returns the process exit code: 0 for a finished run, 1 when the data, the script or an output
// file is bad (the reason is printed on standard error).
int runHeadless(const Options& options, const std::filesystem::path& defaultDataFolder);

}  // namespace app
