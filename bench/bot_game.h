#pragma once
// The shipped game in the real engine loop, headless on a fixed 1/60 s step with a fresh
// preferences store, played by the built-in player of the --bot front. The player's choice of
// inputs is kept apart from the engine step, so that a benchmark can time the game alone.

#include <cstdint>

#include "app/bot_player.h"
#include "platform/core/engine.h"

namespace bench {

class BotGame {
 public:
  static constexpr float kFrameTime = 1.0f / 60;

  explicit BotGame(uint64_t seed = 1);

  // The built-in player looks at the game and gives its inputs for the coming frame.
  void giveInputs();
  // One frame of the game.
  void step() { engine_.step(kFrameTime); }
  void frame() {
    giveInputs();
    step();
  }

  // A run is on: the game screen shows, the runner lives and the run is playing, unpaused.
  bool playing() const;
  // Plays frames until a run is on; false when none starts within `seconds` of game time.
  bool playUntilRunning(double seconds = 60);

  plat::Engine& engine() { return engine_; }

 private:
  plat::Engine engine_;
  app::BotPlayer bot_;
};

}  // namespace bench
