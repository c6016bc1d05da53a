#pragma once
// The base of every collider: a shape placed on an object, either solid (it stops character-motion
// bodies) or a trigger volume (it reports what enters it). A collider takes part in physics while
// it is enabled on an object that is active in the hierarchy.
//
// Shapes are tested by their world bounds: the axis-aligned box that encloses the shape after the
// object's position, rotation and lossy scale. The game's boxes turn only about y by multiples of
// 90 degrees, where that box is the shape itself.

#include <cstdint>
#include <cstring>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/bounds.h"

namespace plat {

class Physics;

class Collider : public Component {
 public:
  Collider() = default;
  // A copy (of a template) takes the configuration; it registers on its own once enabled.
  Collider(const Collider& other)
      : Component(other), center(other.center), isTrigger(other.isTrigger) {}
  ~Collider() override;

  Vec3 center{0};  // the shape's centre in the object's local space
  bool isTrigger = false;

  // Kept from the last call while the object's pose, `center` and the shape's size stay the same
  // (checked inline: physics asks for every collider's bounds each frame). The sizes are compared
  // bit for bit, which is cheaper than comparing floats and never keeps bounds made from other
  // values.
  Bounds worldBounds() const {
    const BoundsCache& cache = boundsCache_;
    if (cache.poseSerial == object().poseSerial() && sameBits(cache.center, center) &&
        sameBits(cache.halfExtents, localHalfExtents()))
      return cache.bounds;
    return computeWorldBounds();
  }

  // Engine use: a new number each time the collider joins physics, 0 while it is out. Contacts
  // are remembered by these numbers, so a collider that left and came back meets things anew.
  uint64_t registration() const { return registration_; }

  void onEnable() final;
  void onDisable() final;

 protected:
  // Half the size of the shape's local box about `center`, before the object's scale.
  virtual Vec3 localHalfExtents() const = 0;

 private:
  friend class Physics;

  Bounds computeWorldBounds() const;
  static bool sameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

  Physics* physics_ = nullptr;  // where it is registered
  uint64_t registration_ = 0;

  // What worldBounds last computed, and from what.
  struct BoundsCache {
    uint64_t poseSerial = 0;  // no object has serial 0
    Vec3 center{0};
    Vec3 halfExtents{0};
    Bounds bounds;
  };
  mutable BoundsCache boundsCache_;
};

}  // namespace plat
