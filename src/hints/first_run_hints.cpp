#include "hints/first_run_hints.h"

#include <string>

#include "hints/hint_progress.h"
#include "hints/lesson_spotter.h"
#include "hints/road_obstacles.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "player/controller.h"
#include "run/game_attribute.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

struct LessonWords {
  const char* name;
  const char* gesture;
  const char* keys;
};

LessonWords WordsOf(HintLesson lesson) {
  switch (lesson) {
    case HintLesson::Lane:
      return {"Lane", "Swipe left or right\nto change lane", "Keys A / D"};
    case HintLesson::Jump:
      return {"Jump", "Swipe up\nto jump", "Key W"};
    case HintLesson::Roll:
      return {"Roll", "Swipe down\nto roll", "Key S"};
  }
  return {"", "", ""};
}

// A paused run neither starts a lesson nor counts a gesture, yet a lesson already on survives the
// pause, because Follow does not treat pausing as a miss.
bool RunGoesOn() {
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  const PatternSystem* world = PatternSystem::Instance.get();
  return run && run->isPlaying && !run->pause && run->life > 0 && world && world->loadingComplete;
}

// A runner that can take a lesson now: on the ground, not sprinting through obstacles, and not
// in the middle of a command.
bool ReadyForLesson(const Controller& runner) {
  return runner.body() && runner.body()->isGrounded() && runner.timeSprint <= 0 &&
         runner.directInput == DirectionInput::Null;
}

void SetText(plat::TextLabel* label, const char* text) {
  if (label && label->text != text) label->text = text;
}

}  // namespace

void FirstRunHints::onEnable() {
  Show(std::nullopt);
}

// Drops the lesson without logging it or marking it learnt. Time is restored here because a
// disabled component gets no lateUpdate to do it.
void FirstRunHints::onDisable() {
  lesson_.reset();
  obstacle_ = plat::Handle<Item>();
  SetSlowed(false);
}

void FirstRunHints::lateUpdate() {
  if (lesson_)
    Follow();
  else
    Look();
  // Read after Look or Follow, so a lesson that starts or ends this frame changes time and panel
  // in the same frame.
  const bool on = lesson_ && RunGoesOn();
  SetSlowed(on);
  Show(on ? lesson_ : std::nullopt);
}

void FirstRunHints::Look() {
  const Controller* runner = Controller::instace.get();
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  if (!HintProgress::SessionShowsHints() || HintProgress::Skipped() || !runner || !run ||
      !RunGoesOn() || !ReadyForLesson(*runner))
    return;
  const std::optional<SpottedLesson> spotted = SpotLesson(*runner, run->speed);
  if (!spotted) return;
  lesson_ = spotted->lesson;
  obstacle_ = spotted->obstacle;
  // Follow measures against these two: moving from Middle to Left passes a Lane lesson, while life
  // falling from 3 to 2 without the gesture ends it as missed.
  laneAtStart_ = runner->positionStand;
  lifeAtStart_ = run->life;
  plat::engine().log().info(std::string("Hint ") + WordsOf(*lesson_).name + " shown");
}

void FirstRunHints::Follow() {
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  // Tested before the misses, so a gesture made in the very frame the obstacle is passed still
  // counts as learnt.
  if (GestureMade()) {
    HintProgress::Learn(*lesson_);
    return End("learnt");
  }
  if (!run || !run->isPlaying || run->life < lifeAtStart_ || ObstacleBehind()) End("missed");
}

bool FirstRunHints::GestureMade() const {
  const Controller* runner = Controller::instace.get();
  if (!runner || !RunGoesOn()) return false;
  switch (*lesson_) {
    case HintLesson::Lane:
      return runner->positionStand != laneAtStart_;
    case HintLesson::Jump:
      return runner->directInput == DirectionInput::Up;
    case HintLesson::Roll:
      return runner->directInput == DirectionInput::Down;
  }
  return false;
}

bool FirstRunHints::ObstacleBehind() const {
  const Item* item = obstacle_.get();
  const Controller* runner = Controller::instace.get();
  const auto box = item ? ObstacleBox(*item) : std::nullopt;
  const auto* trigger = runner ? runner->object().getComponent<plat::BoxCollider>() : nullptr;
  // A vanished obstacle or runner counts as behind, so the lesson cannot stay on forever. With a
  // box ending at z 12, a trigger starting at 12.1 is past it, one at 12 is not.
  return !box || !trigger || trigger->worldBounds().min.z > box->max.z;
}

void FirstRunHints::End(const char* how) {
  plat::engine().log().info(std::string("Hint ") + WordsOf(*lesson_).name + " " + how);
  lesson_.reset();
  obstacle_ = plat::Handle<Item>();
}

void FirstRunHints::SkipHints() {
  HintProgress::Skip();
  plat::engine().log().info("Hints skipped");
  lesson_.reset();
  obstacle_ = plat::Handle<Item>();
  SetSlowed(false);
  Show(std::nullopt);
}

void FirstRunHints::Show(std::optional<HintLesson> lesson) {
  if (plat::Object* p = panel.get()) p->setActive(lesson.has_value());
  if (!lesson) return;
  const auto showIf = [&](const plat::Handle<plat::Object>& picture, HintLesson its) {
    if (plat::Object* o = picture.get()) o->setActive(*lesson == its);
  };
  showIf(lanePicture, HintLesson::Lane);
  showIf(jumpPicture, HintLesson::Jump);
  showIf(rollPicture, HintLesson::Roll);
  const LessonWords words = WordsOf(*lesson);
  SetText(gestureText.get(), words.gesture);
  SetText(keysText.get(), words.keys);
}

void FirstRunHints::SetSlowed(bool slowed) {
  // The time scale is written only when the state flips, so the other frames leave a scale set
  // elsewhere alone.
  if (slowed == slowed_) return;
  slowed_ = slowed;
  plat::engine().setTimeScale(slowed ? kSlowScale : 1);
}

}  // namespace tr
