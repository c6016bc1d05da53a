#pragma once
// A box collider: `size` is the box's full size in the object's local space, about `center`.

#include "platform/physics/collider.h"

namespace plat {

class BoxCollider : public Collider {
 public:
  Vec3 size() const { return size_; }
  void setSize(Vec3 size);

  template <class V>
  void fields(V& v) {
    v("center", center_);
    v("size", size_);
    v("isTrigger", isTrigger_);
  }

  // A box with no extent on some axis is never touched: a floor of size 0 lets the runner fall.
  template <class Check>
  void validate(Check& check) const {
    if (!(size_.x > 0 && size_.y > 0 && size_.z > 0))
      check.fail("size", "every size must be above 0");
  }

 protected:
  Vec3 localHalfExtents() const override;

 private:
  Vec3 size_{1};
};

}  // namespace plat
