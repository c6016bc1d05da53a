/*
 * Moves the registered world positions together and keeps the sum of the moves.
 */
#include "platform/core/world_origin.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace plat {

void WorldOrigin::follow(Object& object) {
  dropGone();
  if (std::find(objects_.begin(), objects_.end(), &object) == objects_.end())
    objects_.emplace_back(&object);
}

void WorldOrigin::follow(const Component& owner, std::function<void(Vec3)> move) {
  dropGone();
  fields_.push_back({Handle<const Component>(&owner), std::move(move)});
}

void WorldOrigin::shift(Vec3 by) {
  // The loops below use the handles unchecked, so dead ones must go first.
  dropGone();
  for (const Handle<Object>& object : objects_)
    object->setPosition(object->position() + by);
  for (const Field& field : fields_)
    field.move(by);
  // After a shift of -700,000 in z, world z 5 reads as 700,005 in runPosition().
  shifted_ += glm::dvec3(by);
}

void WorldOrigin::dropGone() {
  std::erase_if(objects_, [](const Handle<Object>& o) { return !o; });
  std::erase_if(fields_, [](const Field& f) { return !f.owner; });
}

}  // namespace plat
