#pragma once
// The files a session writes (--trace, --record with its FILE.prefs copy, --screenshot) never
// overwrite what it reads or keeps: the preferences file and its backup, the input script, the
// data folder, nor each other. Checked before anything is written.

#include <filesystem>
#include <optional>
#include <string>

#include "app/cli.h"

namespace app {

// What is wrong, naming the flag and the file, or nothing. `prefsFile` is the preferences file the
// session uses (none for a store kept in memory).
std::optional<std::string> outputClash(const Options& options,
                                       const std::filesystem::path& dataFolder,
                                       const std::optional<std::filesystem::path>& prefsFile);

}  // namespace app
