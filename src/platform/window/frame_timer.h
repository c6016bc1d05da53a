#pragma once
// The window's frame clock: each frame's dt is the real time since the last frame, clamped to
// [kShortest, kLongest] so that a stall (a dragged window, a slow disk, a breakpoint) never moves
// the game by more than a tenth of a second at once; and the wait that paces frames to a target
// rate where the display does not (virtual displays ignore vsync).

#include <algorithm>

namespace plat {

class FrameTimer {
 public:
  static constexpr double kShortest = 1.0 / 1000;
  static constexpr double kLongest = 0.1;

  explicit FrameTimer(double now) : last_(now) {}

  // The dt of the frame that starts at `now`.
  float next(double now) {
    const double dt = std::clamp(now - last_, kShortest, kLongest);
    last_ = now;
    return static_cast<float>(dt);
  }

  // Seconds still to wait at `now` before the next frame may start at `fps` frames per second
  // (no wait when fps is 0 or less).
  double waitBefore(double now, int fps) const {
    if (fps <= 0) return 0;
    return std::max(0.0, last_ + 1.0 / fps - now);
  }

 private:
  double last_;
};

}  // namespace plat
