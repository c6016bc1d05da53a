#include "platform/physics/box_sweep.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace plat {

namespace {

constexpr int kMaxSteps = 1000;
// Vertical first: a body on the floor settles on it before it moves across.
constexpr int kAxisOrder[] = {1, 0, 2};

float overlapDepth(const Bounds& a, const Bounds& b, int axis) {
  return std::min(a.max[axis], b.max[axis]) - std::max(a.min[axis], b.min[axis]);
}

// An obstacle can stop a move along `axis` only if it overlaps the box across both other axes.
bool inTheWay(const Bounds& box, const Bounds& obstacle, int axis) {
  return overlapDepth(box, obstacle, (axis + 1) % 3) > kContactSkin &&
         overlapDepth(box, obstacle, (axis + 2) % 3) > kContactSkin;
}

// Moves the box along one axis up to the nearest face in its way; true when it reached one.
bool moveAlong(Bounds& box, int axis, float distance, std::span<const Bounds> obstacles) {
  if (distance == 0) return false;
  const bool forward = distance > 0;
  float travel = std::abs(distance);
  bool touched = false;
  for (const Bounds& obstacle : obstacles) {
    if (!inTheWay(box, obstacle, axis)) continue;
    const float gap = forward ? obstacle.min[axis] - box.max[axis]  //
                              : box.min[axis] - obstacle.max[axis];
    // Boxes behind the leading face are not in the way, nor are boxes the body was put inside
    // (by setting its position): it may leave them. Faces beyond the reach of this step wait.
    if (gap < -kContactSkin || gap > travel + kContactSkin) continue;
    travel = std::min(travel, gap);
    touched = true;
  }
  const float offset = forward ? travel : -travel;
  box.min[axis] += offset;
  box.max[axis] += offset;
  return touched;
}

CollisionFlags contactOf(int axis, float distance) {
  if (axis != 1) return kCollidedSides;
  return distance > 0 ? kCollidedAbove : kCollidedBelow;
}

int stepCount(float length, float maxStep) {
  if (!(length > maxStep)) return 1;
  return static_cast<int>(std::min(std::ceil(length / maxStep), static_cast<float>(kMaxSteps)));
}

}  // namespace

SweepResult sweepBox(const Bounds& box, Vec3 displacement, float maxStep,
                     std::span<const Bounds> obstacles) {
  SweepResult result{box};
  const int steps = stepCount(glm::length(displacement), maxStep);
  const Vec3 step = displacement / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i)
    for (int axis : kAxisOrder)
      if (moveAlong(result.box, axis, step[axis], obstacles))
        result.flags |= contactOf(axis, step[axis]);
  return result;
}

}  // namespace plat
