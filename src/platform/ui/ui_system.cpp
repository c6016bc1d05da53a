#include "platform/ui/ui_system.h"

#include "platform/core/scene.h"
#include "platform/input/input.h"

namespace plat {

void UiSystem::dispatchInput(Scene& scene, const Input& input, const ScreenSize& screen) {
  screen_ = screen;
  // The input reports y growing upwards; the interface measures it from the top.
  const Vec2 at = input.pointerPosition();
  pointer_ = {
      {at.x, static_cast<float>(screen.height) - at.y}, input.pointerDown(), input.pointerUp()};
  retained_.dispatch(scene, pointer_, screen);
}

DrawList UiSystem::frameDrawList(const Scene& scene) {
  DrawList list;
  retained_.draw(scene, screen_, list);
  const DrawList& immediate = immediate_.drawList();
  list.insert(list.end(), immediate.begin(), immediate.end());
  return list;
}

}  // namespace plat
