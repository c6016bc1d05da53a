// The road on long runs of the shipped game: the built-in player plays for half an hour of game
// time at 60 frames a second and for ten minutes at 30 and at 20, on several seeds, picking up
// sprints (whose end leaves the speed above the ramp's top until its next step). In every frame of
// a run the runner stands on a laid tile with road ahead of it, and never falls below the road.
// Sanitized and debug builds play each run shortened to keep their test time small.

#include <gtest/gtest.h>

#include <string>

#include "careless_bot.h"
#include "player/controller.h"
#include "run/game_attribute.h"
#include "world/pattern_system.h"

namespace {

struct Session {
  uint64_t seed;
  float frameTime;
  double minutes;
};

constexpr double kShortenedMinutes = 1;
// The start platform ends where the first tile begins.
constexpr float kRoadStart = 16;

// What is wrong with the road under and ahead of the runner, or "" while it is sound: the laid
// tiles follow each other without a gap, one of them is under the runner, and at least a tile
// of road lies beyond it.
std::string roadFault(const tr::PatternSystem& world, plat::Vec3 runner) {
  const float tile = world.nextPosFloor;
  if (runner.y < -1) return "the runner is below the road";
  if (runner.z < kRoadStart) return "";
  const auto& tiles = world.queneFloor;
  for (size_t t = 1; t < tiles.size(); ++t)
    if (tiles[t]->floorObj->position().z != tiles[t - 1]->floorObj->position().z + tile)
      return "a gap between tiles " + std::to_string(t - 1) + " and " + std::to_string(t);
  const float rear = tiles.front()->floorObj->position().z - tile / 2;
  const float end = tiles.back()->floorObj->position().z + tile / 2;
  if (runner.z < rear || runner.z > end) return "no tile under the runner";
  if (end < runner.z + tile) return "less than a tile of road ahead";
  return "";
}

class RoadOnLongRuns : public ::testing::TestWithParam<Session> {};

TEST_P(RoadOnLongRuns, GroundUnderTheRunnerInEveryFrame) {
  const Session session = GetParam();
  const double minutes = TR_FULL_LENGTH_RUNS ? session.minutes : kShortenedMinutes;
  soak::CarelessBot game(session.seed, session.frameTime, soak::CarelessBot::kAlwaysAttentive);
  const auto frames = static_cast<long long>(minutes * 60 / session.frameTime);
  float fastest = 0;
  long long sprintFrames = 0;
  for (long long f = 0; f < frames; ++f) {
    game.frame();
    const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get();
    const tr::PatternSystem* world = tr::PatternSystem::Instance.get();
    const tr::Controller* runner = tr::Controller::instace.get();
    if (!run || !world || !runner || !world->loadingComplete || !run->isPlaying) continue;
    ASSERT_EQ(roadFault(*world, runner->object().position()), "")
        << "frame " << f << ", runner at z " << runner->object().position().z << ", speed "
        << run->speed;
    fastest = std::max(fastest, run->speed);
    if (runner->timeSprint > 0) ++sprintFrames;
  }
  EXPECT_FALSE(game.engine().log().contains("The runner fell below the road: the run ends"));
  EXPECT_GT(sprintFrames, 0) << "no sprint was picked up";
  std::printf("road: %.1f min at %.0f fps, seed %llu: fastest %.1f units/s, %lld sprint frames\n",
              minutes, 1 / session.frameTime, static_cast<unsigned long long>(session.seed),
              fastest, sprintFrames);
}

INSTANTIATE_TEST_SUITE_P(Sessions, RoadOnLongRuns,
                         ::testing::Values(Session{1, 1.0f / 60, 30}, Session{2, 1.0f / 60, 30},
                                           Session{3, 1.0f / 60, 30}, Session{1, 1.0f / 30, 10},
                                           Session{2, 1.0f / 30, 10}, Session{3, 1.0f / 30, 10},
                                           Session{1, 1.0f / 20, 10}, Session{2, 1.0f / 20, 10}),
                         [](const ::testing::TestParamInfo<Session>& info) {
                           return "Seed" + std::to_string(info.param.seed) + "At" +
                                  std::to_string(
                                      static_cast<int>(1 / info.param.frameTime + 0.5f)) +
                                  "Fps";
                         });

}  // namespace
