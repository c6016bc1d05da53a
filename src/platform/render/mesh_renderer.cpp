/*
 * Hashes the rounded world position to pick a palette colour, then keeps that index for later
 * draws.
 */
#include "platform/render/mesh_renderer.h"

#include <cmath>
#include <cstdint>

namespace plat {

namespace {

// A well-mixed number for a place, whole units apart.
uint32_t placeHash(Vec3 p) {
  uint32_t h = 2166136261u;
  for (float v : {p.x, p.y, p.z}) {
    // Rounding absorbs small differences: 2.6 and 3.4 both hash as 3.
    h ^= static_cast<uint32_t>(static_cast<int32_t>(std::lround(v)));
    h *= 16777619u;
    h ^= h >> 13;
  }
  return h;
}

}  // namespace

Color MeshRenderer::tint(Vec3 worldPosition) {
  if (palette.empty()) return color;
  // Picks again if the palette has since shrunk to exclude the stored index.
  if (paletteChoice_ < 0 || paletteChoice_ >= static_cast<int>(palette.size()))
    paletteChoice_ = static_cast<int>(placeHash(worldPosition) % palette.size());
  const Color& c = palette[static_cast<size_t>(paletteChoice_)];
  return {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
}

}  // namespace plat
