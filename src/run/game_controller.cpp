/*
 * Drives a run through a chain of routines: enabling starts a wait for the world, which starts
 * runner creation, which starts a per-frame loop that adds distance and raises speed. The number
 * of speed steps is kept apart from the speed itself, so RampSpeed can rebuild the speed after it
 * has been changed elsewhere. ResetGame ends the run, banks its coins and clears the ramp.
 */
#include "run/game_controller.h"

#include <algorithm>
#include <string>

#include "hud/cal_on_gui.h"
#include "hud/gui_manager.h"
#include "platform/core/engine.h"
#include "player/controller.h"
#include "presentation/camera_follow.h"
#include "run/game_attribute.h"
#include "run/game_data.h"
#include "run/whole_count.h"
#include "world/pattern_system.h"

namespace tr {

void GameController::onEnable() {
  selectPlayer = GameData::LoadSelectPlayer();
  instace = this;
  calOnGUI = object().getComponent<CalOnGUI>();
  startRoutine(WaitLoading(), "WaitLoading");
}

bool GameController::WorldLoaded() const {
  // The configured world takes precedence; the shared instance is the fallback.
  const PatternSystem* world = patSysm ? patSysm.get() : PatternSystem::Instance.get();
  return world && world->loadingComplete;
}

plat::Routine GameController::WaitLoading() {
  while (!WorldLoaded())
    co_await plat::nextFrame();
  startRoutine(InitPlayer(), "InitPlayer");
}

const plat::Object* GameController::ChosenTemplate() {
  // A negative index, one past the end and an empty slot all count as invalid.
  const bool valid = selectPlayer >= 0 && selectPlayer < static_cast<int>(playerPref.size()) &&
                     playerPref[selectPlayer];
  if (valid) return playerPref[selectPlayer].get();
  plat::engine().log().warning("SelectPlayer " + std::to_string(selectPlayer) +
                               " names no character; using character 0");
  selectPlayer = 0;
  if (playerPref.empty() || !playerPref[0]) {
    plat::engine().log().error("GameController has no runner template to create");
    return nullptr;
  }
  return playerPref[0].get();
}

plat::Routine GameController::InitPlayer() {
  CameraFollow* camera = cameraFol.get();
  // A camera that already has a target prevents creation; with no camera at all, a runner is still
  // created.
  if (!camera || !camera->target) {
    if (const plat::Object* runnerTemplate = ChosenTemplate()) {
      plat::Object& runner =
          plat::engine().scene().instantiate(*runnerTemplate, posStart, plat::Vec3(0));
      if (camera) {
        camera->target = &runner;
        if (PatternSystem::Instance) camera->FollowTarget();
      }
    }
  }
  co_await plat::nextFrame();
  startRoutine(UpdatePerDistance(), "UpdatePerDistance");
}

plat::Routine GameController::UpdatePerDistance() {
  distanceCheck = 0;
  while (true) {
    AdvanceRamp();
    co_await plat::nextFrame();
  }
}

void GameController::AdvanceRamp() {
  GameAttribute* run = GameAttribute::gameAttribute.get();
  const Controller* runner = Controller::instace.get();
  const PatternSystem* world = PatternSystem::Instance.get();
  if (!run || !runner || !world || !world->loadingComplete) return;
  if (run->pause || !run->isPlaying || run->life <= 0) return;
  // No distance counts until the runner has passed z = 0.
  if (runner->object().position().z <= 0) return;
  const float covered = run->speed * plat::engine().time().deltaTime();
  run->distance += covered;
  distanceCheck += covered;
  // With the defaults, every 300 units add 0.5. The counter restarts at 0, so any overshoot is not
  // carried into the next stretch.
  if (distanceCheck >= speedAddEveryDistance) {
    run->speed += speedAdd;
    if (run->speed >= speedMax) run->speed = speedMax;
    distanceCheck = 0;
    countAddSpeed += 1;
  }
}

float GameController::RampSpeed(float starterSpeed) const {
  // From 5, four steps of 0.5 give 7. The cap is needed here because countAddSpeed goes on rising
  // at top speed.
  return std::min(starterSpeed + speedAdd * static_cast<float>(countAddSpeed), speedMax);
}

void GameController::ResetGame() {
  GameAttribute* run = GameAttribute::gameAttribute.get();
  if (run) run->isPlaying = false;
  if (GUIManager* hud = GUIManager::instance.get()) hud->showSumGUI = true;
  const int runCoins = run ? WholeCount(run->coin) : 0;
  GameData::SaveCoin(GameData::BalanceAfter(runCoins));
  distanceCheck = 0;
  // With no steps counted, RampSpeed gives the starter speed again, still capped by speedMax.
  countAddSpeed = 0;
}

}  // namespace tr
