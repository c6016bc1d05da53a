#pragma once
// Moving a box through still boxes, as the character-motion body does. The move is cut into
// steps; in each step the box moves along y, then x, then z, each time as far as the nearest face
// in its way allows, and keeps the rest of the step on the other axes (so it slides along walls and
// floors). Each axis is swept, so no step can pass through a box however thin.

#include <span>

#include "platform/physics/bounds.h"
#include "platform/physics/collision_flags.h"

namespace plat {

// Faces closer than this count as touching, and boxes overlapping by less than this are not in
// each other's way. It keeps a box resting on a floor from catching on the floor's edge or on the
// next floor tile laid flush with it, whatever the rounding of their positions.
inline constexpr float kContactSkin = 1e-4f;

struct SweepResult {
  Bounds box;
  CollisionFlags flags = kCollidedNone;
};

// Moves `box` by `displacement` in steps no longer than `maxStep` (a huge move is cut into at most
// a thousand steps). The flags tell where it touched: below or above when it was stopped moving
// down or up, sides when it was stopped along x or z.
SweepResult sweepBox(const Bounds& box, Vec3 displacement, float maxStep,
                     std::span<const Bounds> obstacles);

}  // namespace plat
