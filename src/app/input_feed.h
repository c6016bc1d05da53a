#pragma once
// The inputs of a session, tick by tick, as both fronts feed them: the lines of the input script
// (--input), the built-in player's presses and clicks (--bot), what the window hands over (a pause
// it was asked for), and the recording of everything the game read (--record).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/bot_player.h"
#include "app/cli.h"
#include "app/input_recorder.h"
#include "app/input_script.h"
#include "platform/core/engine.h"

namespace app {

class InputFeed {
 public:
  // Loads the script the options name (throws ScriptError) and readies the built-in player.
  explicit InputFeed(const Options& options);

  // Starts the recording the options ask for, with the engine's preferences as they are now;
  // false with the reason in *error. With --board the lines are kept in memory too; without
  // --record or --board it does nothing.
  bool startRecording(const Options& options, plat::Engine& engine, std::string* error);
  bool recording() const { return recorder_ != nullptr; }
  // The session's inputs so far as script lines (with --board), else empty.
  const std::string& recordedLines() const;

  // An input of the window's own, applied (and recorded) before the next frame with the others.
  void handOver(const ScriptInput& input);
  // Applies the inputs of `frame` to the engine: the script's, the built-in player's, then those
  // handed over.
  void beforeStep(plat::Engine& engine, int64_t frame);
  // Records what `frame` read.
  void afterStep(plat::Engine& engine, int64_t frame);
  // Closes the recording after `frames` frames; false with the reason in *error when it could not
  // be written whole.
  bool finish(int64_t frames, std::string* error);

 private:
  void apply(plat::Engine& engine, int64_t frame, const ScriptInput& input);

  std::optional<ScriptPlayer> script_;
  std::optional<BotPlayer> bot_;
  std::unique_ptr<InputRecorder> recorder_;
  std::vector<ScriptInput> handedOver_;
};

}  // namespace app
