#pragma once
// The character-motion body: a solid upright capsule that the game moves by displacements. A move
// stops at solid colliders and slides along them, keeping the motion along a wall or floor, and
// reports where the body touched (sides, above, below). Triggers, and solid colliders of the
// body's own object and its descendants, do not stop it.
//
// The capsule is handled as its bounding box (width 2 × radius, `height` tall, at least as tall as
// it is wide): against the game's boxes this makes the contact flags and the sliding exact, and a
// runner keeps a flat footing on floor edges. Moves are cut into steps of at most half the radius.

#include <vector>

#include "platform/physics/bounds.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision_flags.h"

namespace plat {

class CharacterBody : public Collider {
 public:
  CharacterBody() { center_ = Vec3(0, 1, 0); }

  float radius() const { return radius_; }
  void setRadius(float radius);
  // From the bottom of the lower cap to the top of the upper one.
  float height() const { return height_; }
  void setHeight(float height);

  template <class V>
  void fields(V& v) {
    v("center", center_);
    v("radius", radius_);
    v("height", height_);
  }

  // Moves the object by `displacement`, stopped and deflected by solid colliders; returns where it
  // touched them during this move.
  CollisionFlags move(Vec3 displacement);
  // The flags of the last move.
  CollisionFlags collisionFlags() const { return flags_; }
  bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }

  // While off, moves go through everything and report no contact (used to place the body
  // somewhere without sweeping it there).
  void setCollisionsEnabled(bool enabled) { collisionsEnabled_ = enabled; }
  bool collisionsEnabled() const { return collisionsEnabled_; }

 protected:
  Vec3 localHalfExtents() const override;

 private:
  CollisionFlags sweep(Vec3 displacement);

  float radius_ = 0.5f;
  float height_ = 2.0f;
  CollisionFlags flags_ = kCollidedNone;
  bool collisionsEnabled_ = true;
  std::vector<Bounds> obstacles_;  // reused by every move
};

}  // namespace plat
