#pragma once
// The window front: the game in a resizable window with real time, keys and the mouse, drawn
// with OpenGL ES. `--frames N` / `--seconds S` end the run (and `--screenshot FILE` saves its
// last picture as PNG); otherwise it runs until the window is closed. `--trace FILE` writes the
// per-frame trace as the headless front does (in the browser the page names /dev/stdout, its
// console). The same front runs in the browser, where the page's animation frames drive it.

#include <filesystem>
#include <functional>

#include "app/cli.h"

namespace plat {
class Engine;
}

namespace app {

// What the front asks of the game that it cannot do itself.
struct WindowHooks {
  // Escape, or the window losing focus: pause the run as the play screen's pause button does.
  // Left empty, those only reach the game as the Escape key (and nothing on loss of focus).
  std::function<void(plat::Engine&)> pause;
};

// Returns the process exit code: 0 for a finished run, 1 when the data, the script, the window
// or the screenshot fails (the reason is printed on standard error).
int runWindow(const Options& options, const std::filesystem::path& defaultDataFolder,
              const WindowHooks& hooks = {});

}  // namespace app
