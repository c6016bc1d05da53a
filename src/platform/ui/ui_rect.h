#pragma once
// Where a retained element sits: a rectangle of the reference canvas (1280 x 720, origin top-left,
// y down), stretched to the real screen axis by axis when it is drawn or hit-tested.

#include "platform/core/math.h"

namespace plat {

inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 720;

// The canvas rectangle in screen pixels for a screen of `width` x `height`.
inline Rect canvasToScreen(const Rect& canvas, int width, int height) {
  const float fx = static_cast<float>(width) / kCanvasWidth;
  const float fy = static_cast<float>(height) / kCanvasHeight;
  return {canvas.x * fx, canvas.y * fy, canvas.width * fx, canvas.height * fy};
}

}  // namespace plat
