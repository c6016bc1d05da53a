#pragma once
// The chase camera: behind and above the runner, smoothing sideways and vertical motion, locked
// to the runner along the road, pitched by a fixed angle. Before the runner passes the start line
// (z = 0) it holds the start pose. A hit shakes it sideways for a fifth of a second.

#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace tr {

class CameraFollow : public plat::Component {
 public:
  plat::Handle<plat::Object> target;
  float angle = 15;
  float distance = -4;
  float height = 2.5f;

  static inline plat::Handle<CameraFollow> instace;

  template <class V>
  void fields(V& v) {
    v("target", target);
    v("angle", angle);
    v("distance", distance);
    v("height", height);
  }

  static void methods(plat::MethodTable<CameraFollow>& m) {
    m.add("Reset", &CameraFollow::Reset);
    m.add("ActiveShake", &CameraFollow::ActiveShake);
  }

  void start() override;
  // The follow step runs after everything else has moved the runner.
  void lateUpdate() override;

  // One follow step (the director also runs it once when it gives the camera its runner).
  void FollowTarget();
  void Reset();
  void ActiveShake();
  plat::Routine ShakeCamera();

  bool shaking() const { return shake; }

 private:
  // Follows a runner that has passed the start line.
  void Follow(const plat::Object& runner, float dt);
  // Holds the start pose while the runner is behind the start line.
  void HoldAtStart(float dt);
  // Pitch `angle`, keeping the camera's present yaw and roll, applied at once.
  void ApplyStartAngles();
  // Height and distance locked to the runner (or where the camera is, without one).
  plat::Vec3 LockedTo(float x) const;

  plat::Vec3 posCamera{0};
  plat::Vec3 angleCam{0};
  bool shake = false;
};

}  // namespace tr
