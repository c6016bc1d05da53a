#pragma once
// The sky behind the scene is a grid of cells over the screen at the far depth. Each corner takes
// its colour from the direction of its ray: from the horizon up to the zenith above the horizon,
// from the horizon down to the ground colour below it, reached where the ray falls one unit in
// `kGroundFade`. Rows at the bottom of the screen that see only that plain ground colour need not
// be drawn over a picture cleared to it; for a camera looking ahead that is most of the lower half.

#include "platform/render/render_queue.h"

namespace plat {

struct SkyGrid {
  static constexpr int kColumns = 4, kRows = 32;
  static constexpr float kGroundFade = 6;

  // How many rows, counted up from the bottom of the screen, have every corner on plain ground.
  static int groundRows(const FrameView& view);
};

}  // namespace plat
