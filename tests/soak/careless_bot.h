#pragma once
// The shipped game, headless on a fixed 1/60 s step with a fresh preferences store, played by the
// built-in player of the --bot front, who every so often stops steering until the runner dies.
// So a long session goes through every path of a real one: runs, deaths, revivals by video and by
// coins, results and restarts.

#include <cstdint>

#include "app/bot_player.h"
#include "platform/core/engine.h"

namespace soak {

class CarelessBot {
 public:
  static constexpr float kFrameTime = 1.0f / 60;
  // Seconds of attentive play in a run before the player lets the runner crash.
  static constexpr double kAttentiveSeconds = 10;

  explicit CarelessBot(uint64_t seed);

  // The player's inputs, then one frame of the game.
  void frame();

  plat::Engine& engine() { return engine_; }

  // What the sessions went through so far.
  int deaths() const { return deaths_; }
  int revivals() const { return revivals_; }
  int restarts() const { return restarts_; }

 private:
  void observeRun();

  plat::Engine engine_;
  app::BotPlayer bot_;
  double attentiveLeft_ = kAttentiveSeconds;
  float life_ = 0;
  int revivalCount_ = 0;
  float distance_ = 0;
  int deaths_ = 0, revivals_ = 0, restarts_ = 0;
};

}  // namespace soak
