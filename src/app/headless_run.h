#pragma once
// The headless front: the real game scene on a fixed step, with no window, audio device or GPU,
// driven by an optional input script and writing an optional per-frame trace.

#include <filesystem>
#include <memory>

#include "app/cli.h"
#include "platform/net/http_client.h"

namespace app {

// Runs the game as the options say and prints the session's summary line on standard output;
// with `board` (the client for --board), the session's run is offered to the leaderboard and the
// result panel's line about it follows the summary ("Board: Rank 3 on the board"). Returns the
// process exit code: 0 for a finished run, 1 when the data, the script or an output file is bad
// (the reason is printed on standard error).
int runHeadless(const Options& options, const std::filesystem::path& defaultDataFolder,
                std::unique_ptr<plat::HttpClient> board = nullptr);

}  // namespace app
