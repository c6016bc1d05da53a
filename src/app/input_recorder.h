#pragma once
// `--record FILE`: saves the inputs of a session as an input script that `--input` replays to the
// same run. Keys, the pointer and the screen size are taken, frame by frame, from what the
// engine's input state latched for that frame and the screen it ran on (so a window session
// records exactly what the game read); interface clicks, ad outcomes and pauses that a front
// applies without passing through that state are noted as they are applied. The recording also
// keeps, beside FILE, the preferences the session started with (FILE.prefs), since the game's path
// depends on them. The same lines can be kept in memory too (a run offered to the leaderboard
// carries them), with or without a file.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/input_script.h"
#include "platform/core/engine.h"
#include "platform/support/files.h"

namespace app {

// The script inputs that make a replay's input state latch what a live one latched, frame after
// frame. A, D, W and S stay themselves; any other key becomes "any", pressed and released in the
// same frame (the game reads other keys only as "a key went down").
class InputChanges {
 public:
  std::vector<ScriptInput> read(const plat::Input& input);

 private:
  std::array<bool, 4> held_{};  // A, D, W, S as the replay holds them
  bool pointerHeld_ = false;
  plat::Vec2 pointer_{0, 0};
};

class InputRecorder {
 public:
  // Creates `options.recordFile` with a header, and FILE.prefs with `preferences` (the store's
  // contents as the session starts); false with the reason in *error.
  bool open(const Options& options, const std::string& preferences, std::string* error);
  // Also keeps every line in memory, from now on.
  void keepLines() { keeping_ = true; }
  // The lines kept, each ending with a newline.
  const std::string& keptLines() const { return kept_; }

  // An input the front applies before `frame`. Keys, the pointer and the screen are left to
  // capture().
  void noteApplied(int64_t frame, const ScriptInput& input);
  // After `frame` ran: its keys and pointer, and the screen size when it changed.
  void capture(int64_t frame, const plat::Input& input, const plat::ScreenSize& screen);
  // Ends the file (when one was opened) with the number of frames and the command line that
  // replays it, and closes it; false with the reason in *error when a write failed (a full disk).
  bool finish(int64_t frames, std::string* error);

 private:
  void write(int64_t frame, const ScriptInput& input);

  plat::LineFile file_;
  bool toFile_ = false;
  bool keeping_ = false;
  std::string kept_;
  Options options_;
  InputChanges changes_;
  plat::ScreenSize screen_;  // the size replays run at until the file says otherwise
};

}  // namespace app
