// Runs far from the world's origin: a run hours long must move the runner by its speed in every
// frame and count its distance to the unit, though the world's positions are 32-bit floats.

#include <gtest/gtest.h>

#include <cmath>

#include "careless_bot.h"
#include "platform/physics/character_body.h"
#include "player/controller.h"
#include "presentation/camera_follow.h"
#include "run/game_attribute.h"
#include "world/pattern_system.h"

namespace {

// Positions of the world farther out than this have drifted from the origin.
constexpr float kNearOrigin = 1024;

const tr::Controller* runner() {
  return tr::Controller::instace.get();
}

bool running() {
  const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get();
  const tr::PatternSystem* world = tr::PatternSystem::Instance.get();
  return run && runner() && world && world->loadingComplete && run->isPlaying && !run->pause &&
         run->life > 0;
}

// The farthest from the origin that the runner, the camera and the road lie.
float farthestOut() {
  float out = std::abs(runner()->object().position().z);
  if (const tr::CameraFollow* camera = tr::CameraFollow::instace.get())
    out = std::max(out, std::abs(camera->object().position().z));
  for (const auto& tile : tr::PatternSystem::Instance->queneFloor)
    out = std::max(out, std::abs(tile->floorObj->position().z));
  return out;
}

// The runner's z along the run, in double precision.
double runZ(plat::Engine& engine) {
  return engine.origin().runPosition(runner()->object().position()).z;
}

// How far this frame should carry the runner along the road: its speed along its heading, unless
// it ran into something.
std::optional<double> expectedStep(float dt) {
  const tr::Controller* r = runner();
  const plat::CharacterBody* body = r->object().getComponent<plat::CharacterBody>();
  if (body && (body->collisionFlags() & plat::kCollidedSides)) return std::nullopt;
  return static_cast<double>(r->speedMove) * r->object().forward().z * dt;
}

// Until the bot's runner has left the start platform (which stays where runs start) behind.
void playOntoTheRoad(soak::CarelessBot& game) {
  for (int f = 0; f < 60 * 60 && !(running() && runner()->object().position().z > 48); ++f)
    game.frame();
  ASSERT_TRUE(running()) << "the bot's run did not get going";
}

// The world of a run ten hours in (speed 20 at 60 frames a second): 700,000 units out, where a
// float rounds a third of a unit to 0.3125. Within a tile or two it is back near the origin, and
// from then on every frame moves the runner by speed x dt.
TEST(FarFromOrigin, ARunTenHoursOutMovesByItsSpeedInEveryFrame) {
  soak::CarelessBot game(1, 1.0f / 60, soak::CarelessBot::kAlwaysAttentive);
  playOntoTheRoad(game);
  plat::Engine& engine = game.engine();
  // Carried out there as if the run had always been there.
  engine.origin().shift(plat::Vec3(0, 0, 700000));
  engine.origin().reset();
  ASSERT_GT(runner()->object().position().z, 699000);

  int settle = 0;
  while (farthestOut() > kNearOrigin && settle++ < 600)
    game.frame();
  ASSERT_LE(farthestOut(), kNearOrigin) << "the world stayed far out";
  EXPECT_GT(runZ(engine), 700000) << "the run's own coordinates went back with the world";

  int checked = 0;
  for (int f = 0; f < 30 * 60 && running(); ++f) {
    const double before = runZ(engine);
    game.frame();
    if (!running()) break;
    const std::optional<double> step = expectedStep(game.frameTime());
    if (!step || *step <= 0) continue;
    const double moved = runZ(engine) - before;
    ASSERT_NEAR(moved, *step, *step * 1e-3) << "frame " << f << " at z " << runZ(engine);
    ASSERT_LE(farthestOut(), kNearOrigin) << "frame " << f;
    ++checked;
  }
  EXPECT_GT(checked, 20 * 60) << "the run ended too soon to tell";
}

}  // namespace

// A long run of the built-in player: its distance is the sum of speed x time, the runner has
// travelled it along the road, and the world has stayed near the origin all along. Sanitized and
// debug builds play a minute.
TEST(FarFromOrigin, ALongRunTravelsItsDistanceNearTheOrigin) {
  const double minutes = TR_FULL_LENGTH_RUNS ? 40 : 1;
  soak::CarelessBot game(2, 1.0f / 60, soak::CarelessBot::kAlwaysAttentive);
  playOntoTheRoad(game);
  plat::Engine& engine = game.engine();
  const tr::GameAttribute& run = *tr::GameAttribute::gameAttribute;
  const int revivals = run.revivalCount;
  const double startDistance = run.distance;
  double speedTime = 0, travelled = 0, headed = 0;
  const auto frames = static_cast<long long>(minutes * 60 * 60);
  for (long long f = 0; f < frames && running() && run.revivalCount == revivals; ++f) {
    const double before = runZ(engine);
    game.frame();
    if (!running()) break;
    // The speed the runner moved at in this frame (a pickup may have changed it).
    speedTime += static_cast<double>(runner()->speedMove) * game.frameTime();
    travelled += runZ(engine) - before;
    headed += expectedStep(game.frameTime()).value_or(runZ(engine) - before);
    ASSERT_LE(farthestOut(), kNearOrigin) << "frame " << f;
  }
  const double distance = run.distance - startDistance;
  std::printf(
      "far from origin: %.0f units in %.1f min, %.0f units out; travel off by %.1e, distance by "
      "%.1e\n",
      distance, minutes, runZ(engine), travelled / headed - 1, distance / speedTime - 1);
  EXPECT_GT(speedTime, minutes * 60 * 5 * 0.9) << "the run ended early";
  // A float sum, or a world tens of thousands of units out, is already off by a few parts in
  // 10,000.
  EXPECT_NEAR(distance, speedTime, speedTime * 1e-4);
  EXPECT_NEAR(travelled, headed, headed * 5e-5);
}
