/*
 * Blends the atmosphere's three colours a little each frame toward the look chosen by the runner's
 * district. The target is looked up afresh on every update and the blend starts from the colours
 * as they stand, so a change of district halfway through simply redirects it.
 */
#include "presentation/district_sky.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/atmosphere.h"
#include "player/controller.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

// The district of the tile under the runner; of the rearmost tile while there is no runner.
int districtUnderRunner(const PatternSystem& world) {
  if (world.queneFloor.empty()) return 0;
  const Controller* runner = Controller::instace.get();
  if (runner) {
    const float z = runner->object().position().z;
    // A tile covers half of nextPosFloor on either side of its centre; if none covers the runner,
    // the front tile decides.
    for (const auto& tile : world.queneFloor)
      if (std::abs(tile->floorObj->position().z - z) <= world.nextPosFloor / 2)
        return tile->district;
  }
  return world.queneFloor.front()->district;
}

float toward(float from, float to, float step) {
  // The clamp stops a channel exactly on its target instead of swinging around it.
  return from < to ? std::min(to, from + step) : std::max(to, from - step);
}

plat::Color toward(plat::Color from, plat::Color to, float step) {
  return {toward(from.r, to.r, step), toward(from.g, to.g, step), toward(from.b, to.b, step),
          toward(from.a, to.a, step)};
}

}  // namespace

void DistrictSky::update() {
  auto* atmosphere = object().getComponent<plat::Atmosphere>();
  const PatternSystem* world = PatternSystem::Instance.get();
  if (!atmosphere || !world || looks.empty()) return;
  // The index wraps: district 5 with 3 looks uses look 2. The check for empty looks above keeps
  // the modulo from dividing by zero.
  const DistrictLook& look = looks[static_cast<size_t>(districtUnderRunner(*world)) % looks.size()];
  const float dt = plat::engine().time().deltaTime();
  // Colour channels run from 0 to 1: the whole way takes blendSeconds.
  const float step = blendSeconds > 0 ? dt / blendSeconds : 1;
  // Channels with smaller gaps arrive sooner: with blendSeconds at 3, a difference of 0.3 closes
  // in 0.9 seconds.
  atmosphere->skyZenith = toward(atmosphere->skyZenith, look.skyZenith, step);
  atmosphere->skyHorizon = toward(atmosphere->skyHorizon, look.skyHorizon, step);
  atmosphere->ground = toward(atmosphere->ground, look.ground, step);
}

}  // namespace tr
