#pragma once
// The game's clock against real time. The game always moves in ticks of one fixed length, taken
// from an accumulator of the real time that passed: a frame drawn after a long wait runs several
// ticks, one drawn sooner than a tick after the last runs none, so the game runs at the same
// pace on every display. A frame counts at most kMostPerFrame seconds of real time (or one tick,
// when ticks are longer), so that a stall (a dragged window, a hidden page, a breakpoint) drops
// the rest of its time instead of making the game race to catch up. Drawing places what moves
// between the last two ticks by blend().

#include <algorithm>
#include <cmath>

namespace plat {

class TickClock {
 public:
  static constexpr double kMostPerFrame = 0.1;

  // Ticks of `tick` seconds from `now` on; the first frame runs its first tick at once.
  TickClock(double tick, double now) : tick_(tick), last_(now), owed_(tick) {}

  double tick() const { return tick_; }

  // The ticks due at `now`, the start of a drawn frame; they are taken from the accumulator.
  int ticksDue(double now) {
    owed_ += std::clamp(now - last_, 0.0, std::max(kMostPerFrame, tick_));
    last_ = now;
    // A hair of tolerance, so that frames a tick apart run a tick each despite rounding.
    const int due = static_cast<int>(std::floor(owed_ / tick_ + kTolerance));
    owed_ -= due * tick_;
    return due;
  }

  // How far real time has gone past the last tick, in ticks: 0 on it, nearly 1 just before the
  // next one is due.
  float blend() const { return static_cast<float>(std::clamp(owed_ / tick_, 0.0, 1.0)); }

  // Seconds still to wait at `now` before the next frame may start at `fps` frames per second
  // (no wait when fps is 0 or less).
  double waitBefore(double now, int fps) const {
    if (fps <= 0) return 0;
    return std::max(0.0, last_ + 1.0 / fps - now);
  }

 private:
  static constexpr double kTolerance = 1e-6;

  double tick_;
  double last_;
  double owed_;  // real time not yet run as ticks
};

}  // namespace plat
