#pragma once
// The window front: the game in a resizable window with real time, keys and the mouse, drawn
// with OpenGL ES. The game runs in fixed ticks of --dt, as many per drawn frame as real time has
// made due, and each frame is drawn between the last two ticks. `--frames N` / `--seconds S` end
// the run after that many ticks (and `--screenshot FILE` saves its last picture as PNG);
// otherwise it runs until the window is closed. Escape and the window losing focus pause a run as
// the play screen's pause button does. `--trace FILE` writes the per-tick trace as the headless
// front does (in the browser the page names /dev/stdout, its console). The same front runs in the
// browser, where the page's animation frames drive it.

#include <filesystem>
#include <memory>

#include "app/cli.h"
#include "platform/net/http_client.h"

namespace app {

// With `board` (the client for --board) the session's run is offered to the leaderboard. Returns
// the process exit code: 0 for a finished run, 1 when the data, the script, the window or the
// screenshot fails (the reason is printed on standard error).
int runWindow(const Options& options, const std::filesystem::path& defaultDataFolder,
              std::unique_ptr<plat::HttpClient> board = nullptr);

}  // namespace app
