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

 protected:
  Vec3 localHalfExtents() const override;
};

}  // namespace plat
