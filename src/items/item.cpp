/*
 * Carries out what an item does on contact. ItemGet chooses by type: coins are credited, obstacles
 * cost life, and power-ups start an effect on the runner before a shared ending. Two routines move
 * items over several frames: MovingItem runs while `itemActive` holds, and UseAbsorb draws a coin
 * to a target and credits it itself. `useAbsorb` and `absorbCredited` tie the pull to the contact
 * path, and Reset clears both and parks the item.
 */
#include "items/item.h"

#include "meta/run_progress.h"
#include "platform/core/engine.h"
#include "player/controller.h"
#include "presentation/sound_manager.h"
#include "run/game_attribute.h"

namespace tr {

namespace {

constexpr float kEffectHeight = 0.5f;
constexpr float kAbsorbReach = 0.6f;
constexpr float kAbsorbRate = 2;

void PlaySound(const char* name) {
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayingSound(name);
}

}  // namespace

void Item::start() {
  instance = this;
}

void Item::ItemGet() {
  GameAttribute* run = GameAttribute::gameAttribute.get();
  Controller* runner = Controller::instace.get();
  // While `deleyDetect` is set, contacts have no effect at all.
  if (!run || !runner || run->deleyDetect) return;
  switch (typeItem) {
    case TypeItem::Null:
      return;
    case TypeItem::Coin:
      if (absorbCredited) return Reset();
      ReportContact();
      HitCoin();
      PlaySound("GetCoin");
      return;
    case TypeItem::Obstacle_Roll:
      // Rolling under the bar is noted as progress and does no harm; the bar stays in place.
      if (runner->isRoll) return RunProgress::Note(RunMoment::RollUnderBar);
      return MeetObstacle();
    case TypeItem::Obstacle:
    case TypeItem::Moving_Obstacle:
      return MeetObstacle();
    case TypeItem::ItemJump:
      runner->JumpDouble(duration);
      return PowerUpEnding();
    case TypeItem::ItemSprint:
      runner->Sprint(itemEffectValue, duration);
      return PowerUpEnding();
    case TypeItem::ItemMagnet:
      runner->Magnet(duration);
      return PowerUpEnding();
    case TypeItem::ItemMultiply:
      runner->Multiply(duration);
      run->multiplyValue = itemEffectValue;
      return PowerUpEnding();
  }
}

void Item::MeetObstacle() {
  ReportContact();
  HitObstacle();
  PlaySound("HitOBJ");
}

// The effect appears at the runner, not at the item, so hiding the item first does not misplace
// it.
void Item::PowerUpEnding() {
  ReportContact();
  RunProgress::Note(RunMoment::PowerUp, typeItem);
  PlaySound("GetItem");
  HideObj();
  initEffect(effectHit);
}

void Item::ReportContact() const {
  plat::engine().events().add(plat::FrameEvent::Kind::Item, plat::enumName(typeItem));
}

void Item::HitCoin() {
  GameAttribute* run = GameAttribute::gameAttribute.get();
  const Controller* runner = Controller::instace.get();
  if (!run) return;
  const bool multiplied = runner && runner->isMultiply;
  // With `scoreAdd` 1 and `multiplyValue` 2 a coin adds 2 while the multiplier is on, otherwise 1.
  run->coin += multiplied ? scoreAdd * run->multiplyValue : scoreAdd;
  RunProgress::Note(RunMoment::Coin);
  initEffect(effectHit);
  HideObj();
}

void Item::HitObstacle() {
  GameAttribute* run = GameAttribute::gameAttribute.get();
  const Controller* runner = Controller::instace.get();
  // `ageless` skips both the loss of life and the camera shake.
  if (!run || run->ageless) return;
  // During a sprint the obstacle is cleared away instead of costing life; the camera shakes either
  // way.
  if (runner && runner->timeSprint > 0)
    HideObj();
  else
    run->life -= static_cast<float>(decreaseLife);
  run->ActiveShakeCamera();
}

void Item::HideObj() {
  // A coin being pulled stays with its routine, which parks it through Reset after crediting it.
  if (useAbsorb) return;
  object().setParent(nullptr);
  object().setPosition(kParkingPlace);
}

void Item::initEffect(const plat::Handle<plat::Object>& effectTemplate) {
  const plat::Object* effect = effectTemplate.get();
  Controller* runner = Controller::instace.get();
  if (!effect || !runner) return;
  plat::Object& host = runner->object();
  plat::Object& copy = plat::engine().scene().instantiate(*effect, host.position(), plat::Vec3(0));
  copy.setParent(&host);
  const plat::Vec3 local = copy.localPosition();
  // Keeps the copy's x and z under the runner and sets just its height.
  copy.setLocalPosition(plat::Vec3(local.x, kEffectHeight, local.z));
}

void Item::UseMovingItem() {
  // A second routine on the same item would double its speed.
  if (runningRoutines("MovingItem") == 0) startRoutine(MovingItem(), "MovingItem");
}

plat::Routine Item::MovingItem() {
  // `itemActive` must be set before the start, or the routine ends at once. A pause just skips the
  // movement and the loop keeps waiting.
  while (itemActive) {
    const GameAttribute* run = GameAttribute::gameAttribute.get();
    if (run && !run->pause)
      object().translate(plat::Vec3(0, 0, -speedMove * plat::engine().time().deltaTime()));
    co_await plat::nextFrame();
  }
}

plat::Routine Item::UseAbsorb(plat::Handle<plat::Object> targetObj) {
  useAbsorb = true;
  absorbCredited = false;
  while (true) {
    const plat::Object* target = targetObj.get();
    const GameAttribute* run = GameAttribute::gameAttribute.get();
    // Without a target or run the pull is given up uncredited; clearing the flag lets the magnet
    // take the coin again.
    if (!target || !run) {
      useAbsorb = false;
      co_return;
    }
    // The share of the remaining distance covered this frame: speed 10 and 0.02 s give 0.4, so a
    // gap of 5 shrinks to 3.
    const float pull = run->speed * kAbsorbRate * plat::engine().time().smoothDeltaTime();
    object().setPosition(plat::lerp(object().position(), target->position(), pull));
    if (plat::distance(object().position(), target->position()) < kAbsorbReach) break;
    co_await plat::nextFrame();
  }
  PlaySound("GetCoin");
  ReportContact();
  HitCoin();
  absorbCredited = true;
  co_await plat::nextFrame();
  Reset();
  co_await plat::nextFrame();
}

void Item::Reset() {
  // Also ends a MovingItem loop at its next check.
  itemActive = false;
  object().setPosition(kParkingPlace);
  object().setParent(nullptr);
  useAbsorb = false;
  absorbCredited = false;
}

}  // namespace tr
