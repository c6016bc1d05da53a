// The runner's input readers: the letter keys A, D, W, S and swipes of a touch or the mouse. Each
// press or touch gives at most one command; while the side-bounce lockout holds, none.

#include <optional>

#include "platform/core/engine.h"
#include "player/calculate_angle.h"
#include "player/controller.h"

namespace tr {

namespace {

constexpr float kSwipeDistance = 20;
constexpr float kSteep = 45;
constexpr float kNearVertical = 89;

struct KeyCommand {
  plat::Key key;
  DirectionInput command;
};
constexpr KeyCommand kKeyCommands[] = {
    {plat::Key::A, DirectionInput::Left},
    {plat::Key::D, DirectionInput::Right},
    {plat::Key::W, DirectionInput::Up},
    {plat::Key::S, DirectionInput::Down},
};

// The command of a drag from `start` to `now`, or none while it is not recognised yet.
std::optional<DirectionInput> ClassifySwipe(plat::Vec2 start, plat::Vec2 now) {
  const float angle = CalculateAngle::GetAngle(plat::Vec3(start, 0), plat::Vec3(now, 0));
  const float dx = now.x - start.x;
  const float dy = now.y - start.y;
  if (dx > kSwipeDistance) {
    if (angle > -kSteep && angle < kSteep) return DirectionInput::Right;
    return angle >= kSteep ? DirectionInput::Up : DirectionInput::Down;
  }
  if (dx < -kSwipeDistance) {
    if (angle > -kSteep && angle < kSteep) return DirectionInput::Left;
    return angle >= kSteep ? DirectionInput::Down : DirectionInput::Up;
  }
  if (dy > kSwipeDistance) {
    if (dx > 0) return DirectionInput::Up;
    if (dx < 0 && angle >= -kNearVertical) return DirectionInput::Up;
  } else if (dy < -kSwipeDistance) {
    if (dx > 0 && angle > -kNearVertical) return DirectionInput::Down;
    if (dx < 0 && angle < kNearVertical) return DirectionInput::Down;
  }
  return std::nullopt;
}

}  // namespace

void Controller::KeyInput() {
  const plat::Input& input = plat::engine().input();
  if (input.anyKeyDown()) {
    activeInput = true;
  } else if (!activeInput) {
    directInput = DirectionInput::Null;
    return;
  }
  if (checkSideCollision) {
    directInput = DirectionInput::Null;
    return;
  }
  for (const KeyCommand& k : kKeyCommands) {
    if (input.getKey(k.key)) {
      directInput = k.command;
      activeInput = false;
      return;
    }
  }
}

void Controller::DirectionAngleInput() {
  const plat::Input& input = plat::engine().input();
  if (input.pointerDown()) {
    currentPos = input.pointerPosition();
    activeInput = true;
  }
  if (input.pointerHeld() && !checkSideCollision && activeInput) {
    if (auto command = ClassifySwipe(currentPos, input.pointerPosition())) {
      directInput = *command;
      activeInput = false;
    }
  }
  if (input.pointerUp()) {
    directInput = DirectionInput::Null;
    activeInput = false;
  }
}

}  // namespace tr
