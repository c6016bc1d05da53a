#include "platform/physics/box_collider.h"

namespace plat {

Vec3 BoxCollider::localHalfExtents() const {
  return size * 0.5f;
}

}  // namespace plat
