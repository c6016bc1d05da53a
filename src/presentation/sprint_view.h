#pragma once
// The speed of a sprint in the picture: while the runner sprints, the camera's view widens by
// `widen` degrees, easing in and out at `rate` (a share of the gap per second), so the road
// rushes past the edges. Only the drawn view changes.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/camera.h"

namespace tr {

class SprintView : public plat::Component {
 public:
  float widen = 14;
  float rate = 4;

  template <class V>
  void fields(V& v) {
    v("widen", widen);
    v("rate", rate);
  }

  void start() override;
  void lateUpdate() override;

 private:
  plat::Handle<plat::Camera> camera_;  // on the same object
  float normal_ = 0;                   // the camera's own field of view
};

}  // namespace tr
