/*
 * Remembers the local placements of active objects and blends from them to the present ones. keep
 * must run before the tick whose motion is to be smoothed; placement only reads the map and falls
 * back to the present placement when it holds nothing usable.
 */
#include "platform/render/pose_history.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/scene.h"

namespace plat {

void PoseHistory::keep(const Scene& scene) {
  ++keeping_;
  for (const auto& object : scene.objects())
    if (object->isAlive() && object->activeInHierarchy())
      kept_[object.get()] = {Handle<const Object>(object.get()), object->localPosition(),
                             object->localEulerAngles(), object->localScale(), keeping_};
  // Entries without this call's number belong to objects the loop above passed over or never met.
  for (auto it = kept_.begin(); it != kept_.end();)
    it = it->second.keeping == keeping_ ? std::next(it) : kept_.erase(it);
}

PoseHistory::Placement PoseHistory::placement(const Object& object, float blend) const {
  const Vec3 position = object.localPosition(), euler = object.localEulerAngles(),
             scale = object.localScale();
  // Most objects stand unturned: their rotation needs no sines and cosines.
  const Quat rotation = euler == Vec3(0) ? Quat(1, 0, 0, 0) : eulerToQuat(euler);
  const Placement present{position, rotation, scale};
  if (blend >= 1) return present;
  const auto found = kept_.find(&object);
  if (found == kept_.end()) return present;
  const Kept& kept = found->second;
  // A move of exactly 4 units still blends; one of 4.5 is drawn at its end.
  if (kept.object.get() != &object || glm::distance(kept.position, position) > kLongestMotion)
    return present;
  if (kept.position == position && kept.euler == euler && kept.scale == scale) return present;
  return {glm::mix(kept.position, position, blend),
          glm::slerp(eulerToQuat(kept.euler), present.rotation, blend),
          glm::mix(kept.scale, scale, blend)};
}

}  // namespace plat
