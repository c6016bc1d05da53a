#pragma once
// The floating origin. A 32-bit float world rounds a step of a third of a unit to 0.3125 at
// z = 700,000, so an endless run keeps its world near 0: at a quiet moment the game moves the whole
// world back by a whole number of road tiles. Everything that holds a world position registers
// here, the roots of the world's objects (their descendants follow) and positions kept in fields,
// and all of them move together in one call. The sum of the moves turns a world position back into
// the run's own coordinates, in double precision.

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plat {

class Component;
class Object;

class WorldOrigin {
 public:
  // `object`, a root of the world, moves with every shift while it lives (once, however often it
  // is followed).
  void follow(Object& object);
  // `move` is called with every shift while `owner` lives: for world positions held in fields.
  void follow(const Component& owner, std::function<void(Vec3 by)> move);

  // Adds `by` to every followed position. Called between frames' tests, never inside one.
  void shift(Vec3 by);
  // How far the world has been moved since the last reset.
  glm::dvec3 shifted() const { return shifted_; }
  // A world position in the run's coordinates: where it would be had the world never moved.
  glm::dvec3 runPosition(Vec3 world) const { return glm::dvec3(world) - shifted_; }
  // The world is laid out afresh at its true place (a new run, a new scene): nothing is moved, the
  // followers stay.
  void reset() { shifted_ = glm::dvec3(0); }

 private:
  struct Field {
    Handle<const Component> owner;
    std::function<void(Vec3)> move;
  };
  void dropGone();

  std::vector<Handle<Object>> objects_;
  std::vector<Field> fields_;
  glm::dvec3 shifted_{0};
};

}  // namespace plat
