#pragma once
// Where every object stood at the tick before the last one, so that a frame drawn between two
// ticks can place what moves between where it was and where it is. For drawing only: the scene
// is never changed. An object that was not there (or not active) at that tick, or that went
// farther than any motion goes in one tick (a road piece laid anew ahead, an item put back in its
// pool, the world shifted back towards the origin), is drawn where it is.

#include <cstdint>
#include <unordered_map>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace plat {

class Scene;

class PoseHistory {
 public:
  // Farther than this in one tick, in units, is a jump rather than a motion.
  static constexpr float kLongestMotion = 4;

  struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  // Keeps the local placement of every active object as it is now.
  void keep(const Scene& scene);

  // The local placement of `object` `blend` of the way (0 to 1) from the kept one to the present
  // one; the present one when nothing was kept for it or it jumped.
  Placement placement(const Object& object, float blend) const;

 private:
  struct Kept {
    Handle<const Object> object;  // tells the object from a later one at the same address
    Vec3 position, euler, scale;
    uint64_t keeping = 0;  // the call of keep that wrote it
  };
  // Entries are rewritten in place, so a steady scene keeps its placements without allocating;
  // those of objects gone or inactive are dropped after each keep.
  std::unordered_map<const Object*, Kept> kept_;
  uint64_t keeping_ = 0;
};

}  // namespace plat
