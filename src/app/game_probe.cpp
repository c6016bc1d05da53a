#include "app/game_probe.h"

#include "frontend/scenes_manager.h"
#include "player/controller.h"
#include "presentation/animation_manager.h"
#include "run/game_attribute.h"

namespace app {

void describeGame(TraceFrame& frame) {
  if (const tr::ScenesManager* screens = tr::ScenesManager::instance.get())
    if (const auto shown = screens->LastLoaded()) frame.screen = plat::enumName(*shown);
  if (const tr::Controller* runner = tr::Controller::instace.get()) {
    frame.runner = runner->object().position();
    frame.lane = plat::enumName(runner->positionStand);
    const tr::AnimationManager* states = runner->animations();
    const char* state = states ? states->StateName() : nullptr;
    if (state) frame.anim = state;
  }
  if (const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get()) {
    frame.speed = run->speed;
    frame.distance = run->distance;
    frame.coin = run->coin;
    frame.life = run->life;
    frame.revivalCount = run->revivalCount;
  }
}

}  // namespace app
