/*
 * Eases the camera's field of view on each late update toward its starting value, or that value
 * plus `widen` while the runner's sprint timer is above zero.
 */
#include "presentation/sprint_view.h"

#include "platform/core/engine.h"
#include "player/controller.h"

namespace tr {

void SprintView::start() {
  camera_ = object().getComponent<plat::Camera>();
  if (camera_) normal_ = camera_->fieldOfView;
}

void SprintView::lateUpdate() {
  plat::Camera* camera = camera_.get();
  if (!camera) return;
  const Controller* runner = Controller::instace.get();
  const bool sprinting = runner && runner->timeSprint > 0;
  const float target = sprinting ? normal_ + widen : normal_;
  const float dt = plat::engine().time().deltaTime();
  // At rate 4, a 0.05 s frame closes a fifth of the gap.
  camera->fieldOfView = plat::lerp(camera->fieldOfView, target, rate * dt);
}

}  // namespace tr
