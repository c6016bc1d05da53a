#pragma once
// An axis-aligned box in world space: what colliders are tested and moved with.

#include <glm/common.hpp>

#include "platform/core/math.h"

namespace plat {

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  static Bounds around(Vec3 center, Vec3 halfExtents) {
    return {center - halfExtents, center + halfExtents};
  }

  // True when the boxes share volume; boxes that only touch at a face, edge or corner do not.
  // Depth (z) is compared first: in a world laid out along a road it parts most boxes soonest.
  bool overlaps(const Bounds& other) const {
    return min.z < other.max.z && other.min.z < max.z && min.y < other.max.y &&
           other.min.y < max.y && min.x < other.max.x && other.min.x < max.x;
  }
  Bounds translated(Vec3 offset) const { return {min + offset, max + offset}; }
  Bounds merged(const Bounds& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  Bounds expanded(float margin) const { return {min - Vec3(margin), max + Vec3(margin)}; }
};

}  // namespace plat
