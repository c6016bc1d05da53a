#include "presentation/sprint_view.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "player/controller.h"

namespace tr {

void SprintView::lateUpdate() {
  plat::Camera* camera = object().getComponent<plat::Camera>();
  if (!camera) return;
  if (normal_ < 0) normal_ = camera->fieldOfView;
  const Controller* runner = Controller::instace.get();
  const bool sprinting = runner && runner->timeSprint > 0;
  const float target = sprinting ? normal_ + widen : normal_;
  const float dt = plat::engine().time().deltaTime();
  camera->fieldOfView = plat::lerp(camera->fieldOfView, target, rate * dt);
}

}  // namespace tr
