/*
 * Takes a snapshot of the live run from the game's global objects. It first makes sure that a run
 * is in progress, then copies the runner's state, then walks the floor tiles and keeps the items
 * whose boxes fall in a window along z. The result holds values rather than pointers into the
 * world, so it stays readable but goes stale as the game moves on.
 */
#include "app/road_view.h"

#include <string_view>

#include "items/item.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_body.h"
#include "player/controller.h"
#include "presentation/animation_manager.h"
#include "run/game_attribute.h"
#include "run/game_controller.h"
#include "world/pattern_system.h"

namespace app {

namespace {

constexpr float kBehind = 2;         // items just behind the runner may still touch it
constexpr float kParkedBelow = -50;  // collected and idle copies wait far below the road

// All four must hold: a paused run or a half-built world gives no view.
bool runIsLive(const tr::GameAttribute& run, const tr::PatternSystem& world) {
  return run.life > 0 && run.isPlaying && !run.pause && world.loadingComplete;
}

RunnerState runnerState(const tr::Controller& runner, const tr::GameAttribute& run) {
  RunnerState s;
  s.position = runner.object().position();
  if (const auto* trigger = runner.object().getComponent<plat::BoxCollider>()) {
    const plat::Bounds world = trigger->worldBounds();
    // Subtracting the position lets the box be placed at any predicted position: with the runner
    // at z 100, a world edge at 99.5 is stored as -0.5.
    s.trigger = {world.min - s.position, world.max - s.position};
  }
  s.velocityY = runner.moveDir.y;
  s.directionX = runner.direction.x;
  // A runner without a body counts as not grounded.
  s.grounded = runner.body() && runner.body()->isGrounded();
  s.lane = runner.positionStand;
  s.secondJumpArmed = runner.jumpSecond;
  s.doubleJumpOn = runner.isDoubleJump;
  const tr::AnimationManager* states = runner.animations();
  const char* state = states ? states->StateName() : nullptr;
  // The flag alone is not enough: the animation must be in its "Roll" state as well. The null test
  // comes first because a string_view cannot be built from a null pointer.
  s.rolling = runner.isRoll && state && std::string_view(state) == "Roll";
  s.speed = run.speed;
  s.gravity = runner.gravity;
  s.jumpValue = runner.jumpValue;
  s.sprintLeft = runner.timeSprint;
  const tr::GameController* director = tr::GameController::instace.get();
  // Without a game controller there is no ramp to ask, so the starting speed stands in.
  s.speedAfterSprint = director ? director->RampSpeed(run.starterSpeed) : run.starterSpeed;
  return s;
}

std::optional<RoadItem> itemAhead(const tr::Item& item, float fromZ, float toZ, float seconds) {
  // Skips inactive items, those marked useAbsorb and those without a type.
  if (!item.itemActive || item.useAbsorb || item.typeItem == tr::TypeItem::Null) return {};
  const auto* collider = item.object().getComponent<plat::BoxCollider>();
  if (!collider || item.object().position().y < kParkedBelow) return {};
  // A moving obstacle looks like any other until it starts to run.
  const bool moving =
      item.typeItem == tr::TypeItem::Moving_Obstacle && item.runningRoutines("MovingItem") > 0;
  // Negative because it runs toward smaller z, against the runner.
  const float velocity = moving ? -item.speedMove : 0;
  const plat::Bounds box = collider->worldBounds();
  // The far limit grows by the distance a moving obstacle covers: with toZ 240, speedMove 10 and 2
  // seconds, boxes starting up to z 260 are kept. For a standing item the limit stays at 240.
  if (box.max.z < fromZ || box.min.z > toZ - velocity * seconds) return {};
  return RoadItem{item.typeItem, box, velocity};
}

// The solid colliders below an item (a parked vehicle's body), as obstacles nothing gets past.
void addSolidBodies(const tr::Item& item, float fromZ, float toZ, std::vector<RoadItem>& items) {
  // Starts from the children, so a collider on the item's own object is not added a second time as
  // a solid body.
  for (const plat::Object* child : item.object().children())
    for (const auto* box : child->getComponentsInChildren<plat::BoxCollider>()) {
      // Triggers are skipped, as they block nothing.
      if (box->isTrigger()) continue;
      const plat::Bounds bounds = box->worldBounds();
      // Bodies are entered with velocity 0 and tested against the plain window, without the
      // allowance for moving obstacles.
      if (bounds.max.z >= fromZ && bounds.min.z <= toZ)
        items.push_back(RoadItem{item.typeItem, bounds, 0, true});
    }
}

}  // namespace

std::optional<RoadView> readRoad(float reach, float seconds) {
  const tr::Controller* runner = tr::Controller::instace.get();
  const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get();
  const tr::PatternSystem* world = tr::PatternSystem::Instance.get();
  // Any of the three objects may be absent, so the pointers are tested before runIsLive
  // dereferences them.
  if (!runner || !run || !world || !runIsLive(*run, *world)) return {};
  RoadView view;
  view.runner = runnerState(*runner, *run);
  const float z = view.runner.position.z;
  for (const auto& tile : world->queneFloor)
    for (const auto& handle : tile->getItem)
      if (const tr::Item* item = handle.get()) {
        // With the runner at z 200 and a reach of 40, the window runs from 198 to 240.
        if (auto seen = itemAhead(*item, z - kBehind, z + reach, seconds)) {
          view.items.push_back(*seen);
          // An item's bodies follow it directly in the list, and each is its own entry with the
          // item's type and `solid` set.
          addSolidBodies(*item, z - kBehind, z + reach, view.items);
        } else if (item->itemActive) {
          // A vehicle's body reaches on along the road after its front has been passed.
          addSolidBodies(*item, z - kBehind, z + reach, view.items);
        }
      }
  return view;
}

}  // namespace app
