#pragma once
// A box collider: `size` is the box's full size in the object's local space, about `center`.

#include "platform/physics/collider.h"

namespace plat {

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

  template <class V>
  void fields(V& v) {
    v("center", center);
    v("size", size);
    v("isTrigger", isTrigger);
  }

  // A box with no extent on some axis is never touched: a floor of size 0 lets the runner fall.
  template <class Check>
  void validate(Check& check) const {
    if (!(size.x > 0 && size.y > 0 && size.z > 0)) check.fail("size", "every size must be above 0");
  }

 protected:
  Vec3 localHalfExtents() const override;
};

}  // namespace plat
