/*
 * Counts frames and long frames until a window is full, then judges it, moves the level by at most
 * one step and starts counting afresh.
 */
#include "platform/render/render_scale.h"

#include <algorithm>

namespace plat {

float RenderScale::frame(double seconds, double budget) {
  ++frames_;
  longFrames_ += seconds > budget * kLong ? 1 : 0;
  if (frames_ == kWindow) judgeWindow();
  return scale();
}

void RenderScale::judgeWindow() {
  // Of 30 frames, 16 long ones make a slow window (32 > 30), 15 do not; 3 make a fast one (30 <=
  // 30), 4 do not.
  const bool slow = longFrames_ * 2 > frames_;
  const bool fast = longFrames_ * 10 <= frames_;
  frames_ = longFrames_ = 0;
  if (sinceRaise_ >= 0) ++sinceRaise_;
  if (slow) {
    fastWindows_ = 0;
    if (level_ == kSteps) return;
    ++level_;
    if (sinceRaise_ >= 0) patience_ = std::min(patience_ * 2, kMostPatience);
    sinceRaise_ = -1;
    return;
  }
  if (sinceRaise_ >= kProbe) {
    patience_ = kLeastPatience;
    sinceRaise_ = -1;
  }
  fastWindows_ = fast ? std::min(fastWindows_ + 1, kMostPatience) : 0;
  if (fastWindows_ < patience_ || level_ == 0) return;
  --level_;
  fastWindows_ = 0;
  sinceRaise_ = 0;
}

}  // namespace plat
