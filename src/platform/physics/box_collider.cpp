/*
 * Halves the full size into the extents that bounds need.
 */
#include "platform/physics/box_collider.h"

namespace plat {

void BoxCollider::setSize(Vec3 size) {
  size_ = size;
  shapeChanged();
}

Vec3 BoxCollider::localHalfExtents() const {
  return size_ * 0.5f;
}

}  // namespace plat
