#pragma once
// The base of every collider: a shape placed on an object, either solid (it stops character-motion
// bodies) or a trigger volume (it reports what enters it). A collider takes part in physics while
// it is enabled on an object that is active in the hierarchy.
//
// Shapes are tested by their world bounds: the axis-aligned box that encloses the shape after the
// object's position, rotation and lossy scale. The game's boxes turn only about y by multiples of
// 90 degrees, where that box is the shape itself.
//
// The bounds are kept until the object's placement changes (the object tells its colliders) or
// the shape changes through a setter; physics then files the collider anew before its next query.
// The data files write the shape's fields directly, before the collider joins physics.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/physics/bounds.h"

namespace plat {

class Physics;
class DepthGrid;

class Collider : public Component {
 public:
  Collider() = default;
  // A copy (of a template) takes the configuration; it registers on its own once enabled.
  Collider(const Collider& other)
      : Component(other), center_(other.center_), isTrigger_(other.isTrigger_) {}
  ~Collider() override;

  // The shape's centre in the object's local space.
  Vec3 center() const { return center_; }
  void setCenter(Vec3 center);
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool isTrigger);

  const Bounds& worldBounds() const {
    if (boundsStale_) computeWorldBounds();
    return bounds_;
  }

  // Engine use: a new number each time the collider joins physics, 0 while it is out. Contacts
  // are remembered by these numbers, so a collider that left and came back meets things anew.
  uint64_t registration() const { return registration_; }

  void onEnable() final;
  void onDisable() final;
  void onPoseChanged() final { shapeChanged(); }
  void onTriggerListenerAdded() final;

 protected:
  // Half the size of the shape's local box about `center`, before the object's scale.
  virtual Vec3 localHalfExtents() const = 0;
  // The bounds are out of date: the setters of a shape's fields call it.
  void shapeChanged();

  Vec3 center_{0};
  bool isTrigger_ = false;

 private:
  friend class Physics;
  friend class DepthGrid;

  void computeWorldBounds() const;

  Physics* physics_ = nullptr;  // where it is registered
  uint64_t registration_ = 0;
  bool awaitingFiling_ = false;  // on physics' list of colliders to file anew
  mutable bool boundsStale_ = true;
  mutable Bounds bounds_;

  // Where the depth grid keeps it: the cells its depth spans, or its list of wide colliders.
  struct GridPlace {
    bool filed = false;
    bool wide = false;
    int32_t firstCell = 0;
    int32_t lastCell = 0;
  };
  GridPlace gridPlace_;
  uint64_t gatherMark_ = 0;  // the last gathering that took it, so that it is taken once
};

}  // namespace plat
