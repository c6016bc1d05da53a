#include "platform/render/sky_grid.h"

namespace plat {

namespace {

// The same ray the sky's vertex shader works out for a corner at normalised device x, y.
Vec3 cornerRay(const FrameView& view, float x, float y) {
  const Vec4 far = view.inverseViewProjection * Vec4(x, y, 1, 1);
  return glm::normalize(Vec3(far) / far.w - view.cameraPosition);
}

bool edgeOnGround(const FrameView& view, int edge) {
  const float y = static_cast<float>(edge) / SkyGrid::kRows * 2 - 1;
  for (int column = 0; column <= SkyGrid::kColumns; ++column) {
    const float x = static_cast<float>(column) / SkyGrid::kColumns * 2 - 1;
    if (cornerRay(view, x, y).y * SkyGrid::kGroundFade > -1) return false;
  }
  return true;
}

}  // namespace

int SkyGrid::groundRows(const FrameView& view) {
  int edges = 0;
  while (edges <= kRows && edgeOnGround(view, edges))
    ++edges;
  return edges > 0 ? edges - 1 : 0;
}

}  // namespace plat
