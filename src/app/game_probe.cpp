/*
 * Takes a snapshot of the game for one line of the trace. traceOf stamps the frame's number and
 * time, lets describeGame add the game's state, then copies the engine's events in their order.
 * describeGame finds the screen manager, the runner and the run state through their static
 * pointers and passes over each one that is null, so it can be called before they exist.
 */
#include "app/game_probe.h"

#include "frontend/scenes_manager.h"
#include "platform/core/engine.h"
#include "player/controller.h"
#include "presentation/animation_manager.h"
#include "run/game_attribute.h"

namespace app {

namespace {

// Maps the kinds by name; the return after the switch gives Log for a value outside its cases.
TraceEvent::Kind traceKind(plat::FrameEvent::Kind kind) {
  switch (kind) {
    case plat::FrameEvent::Kind::Sound:
      return TraceEvent::Kind::Sound;
    case plat::FrameEvent::Kind::Log:
      return TraceEvent::Kind::Log;
    case plat::FrameEvent::Kind::Screen:
      return TraceEvent::Kind::Screen;
    case plat::FrameEvent::Kind::Panel:
      return TraceEvent::Kind::Panel;
    case plat::FrameEvent::Kind::Item:
      return TraceEvent::Kind::Item;
  }
  return TraceEvent::Kind::Log;
}

}  // namespace

void describeGame(TraceFrame& frame) {
  if (const tr::ScenesManager* screens = tr::ScenesManager::instance.get())
    if (const auto shown = screens->LastLoaded()) frame.screen = plat::enumName(*shown);
  if (const tr::Controller* runner = tr::Controller::instace.get()) {
    // In the run's coordinates, so that a trace reads the same across shifts of the world.
    frame.runner = glm::vec3(plat::engine().origin().runPosition(runner->object().position()));
    frame.lane = plat::enumName(runner->positionStand);
    const tr::AnimationManager* states = runner->animations();
    // The animation manager and the name it returns can each be null, and frame.anim then stays
    // unset.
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

TraceFrame traceOf(plat::Engine& engine) {
  TraceFrame frame{};
  frame.frame = engine.time().frameCount();
  frame.t = engine.time().time();
  describeGame(frame);
  for (const auto& e : engine.events().events())
    frame.events.push_back({traceKind(e.kind), e.text, e.shown});
  return frame;
}

}  // namespace app
