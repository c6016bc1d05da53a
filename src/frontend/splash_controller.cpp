/*
 * Each frame copies the world's loading percentage to the slider, 45 becoming 0.45, and requests
 * the title once loading is complete.
 */
#include "frontend/splash_controller.h"

#include "frontend/scenes_manager.h"
#include "world/pattern_system.h"

namespace tr {

void SplashController::update() {
  const PatternSystem* world = PatternSystem::Instance.get();
  if (!world) return;
  if (process) process->value = world->loadingPercent * 0.01f;
  if (world->loadingComplete && ScenesManager::instance)
    ScenesManager::instance->Load(SceneEnum::Title);
}

}  // namespace tr
