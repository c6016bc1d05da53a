#pragma once
// The shipped game, headless on a fixed step (1/60 s unless asked otherwise) with a fresh
// preferences store, played by the built-in player of the --bot front, who every so often stops
// steering until the runner dies. So a long session goes through every path of a real one: runs,
// deaths, revivals by video and by coins, results and restarts.

#include <cstdint>
#include <limits>

#include "app/bot_player.h"
#include "platform/core/engine.h"

namespace soak {

class CarelessBot {
 public:
  static constexpr float kFrameTime = 1.0f / 60;
  // Seconds of attentive play in a run before the player lets the runner crash.
  static constexpr double kAttentiveSeconds = 10;

  // A player who never stops steering.
  static constexpr double kAlwaysAttentive = std::numeric_limits<double>::infinity();

  explicit CarelessBot(uint64_t seed, float frameTime = kFrameTime,
                       double attentiveSeconds = kAttentiveSeconds);

  // The player's inputs, then one frame of the game.
  void frame();

  plat::Engine& engine() { return engine_; }
  float frameTime() const { return frameTime_; }

  // What the sessions went through so far.
  int deaths() const { return deaths_; }
  int revivals() const { return revivals_; }
  int restarts() const { return restarts_; }

 private:
  void observeRun();

  plat::Engine engine_;
  app::BotPlayer bot_;
  float frameTime_;
  double attentiveSeconds_;
  double attentiveLeft_;
  float life_ = 0;
  int revivalCount_ = 0;
  double distance_ = 0;
  int deaths_ = 0, revivals_ = 0, restarts_ = 0;
};

}  // namespace soak
