#include "run/game_attribute.h"

#include "hud/gui_manager.h"
#include "items/item.h"
#include "meta/run_progress.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "player/controller.h"
#include "presentation/camera_follow.h"
#include "run/game_controller.h"
#include "world/building.h"
#include "world/pattern_system.h"

namespace tr {

void GameAttribute::start() {
  gameAttribute = this;
  object().setKeepAcrossLoads();
  distance = 0;
  coin = 0;
  revivalCount = 0;
  StartPlaying();
  speed = starterSpeed;
  life = starterLife;
}

void GameAttribute::Pause(bool isPause) {
  pause = isPause;
}

void GameAttribute::Resume() {
  pause = false;
}

void GameAttribute::CountDistance(float amountCount) {
  distance += plat::engine().time().smoothDeltaTime() * amountCount;
}

void GameAttribute::ActiveShakeCamera() {
  if (CameraFollow* camera = CameraFollow::instace.get()) camera->ActiveShake();
}

void GameAttribute::Reset() {
  RunProgress::RunStarting();
  distance = 0;
  coin = 0;
  StartPlaying();
  revivalCount = 0;
  speed = starterSpeed;
  life = starterLife;
  ResetScene();
}

void GameAttribute::Revival() {
  const GameController* director = GameController::instace.get();
  speed = director ? director->RampSpeed(starterSpeed) : starterSpeed;
  life = 1;
  StartPlaying();
  revivalCount += 1;
  ResetScene();
}

void GameAttribute::StartPlaying() {
  isPlaying = true;
  pause = false;
  ageless = false;
  deleyDetect = false;
}

void GameAttribute::ResetScene() {
  // The road is laid out again at its true place.
  plat::engine().origin().reset();
  // Each step is skipped when its part is missing from the scene (the play screen waits for all
  // of them before its first reset; the legacy HUD's restart buttons do not).
  if (Building* building = Building::instance.get()) building->Reset();
  if (Item* item = Item::instance.get()) item->Reset();
  if (PatternSystem* world = PatternSystem::Instance.get()) world->Reseted();
  if (CameraFollow* camera = CameraFollow::instace.get()) camera->Reset();
  if (Controller* runner = Controller::instace.get()) {
    runner->Reset();
    runner->timeJump = 0;
    runner->timeMagnet = 0;
    runner->timeMultiply = 0;
    runner->timeSprint = 0;
  }
  if (GUIManager* hud = GUIManager::instance.get()) hud->Reset();
}

}  // namespace tr
