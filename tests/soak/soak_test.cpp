// Endurance: the shipped game played for minutes of game time (TR_SOAK_SECONDS, default 300) by
// a player who now and then lets the runner crash, so that deaths, revivals, results and restarts
// come again and again. After every frame the world's pools, the tiles and the scene's objects
// must be as a steady game keeps them, and the heap must not grow from one minute to the next.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "careless_bot.h"
#include "creation_watch.h"
#include "frontend/scenes_manager.h"
#include "heap_in_use.h"
#include "player/controller.h"
#include "pool_invariants.h"
#include "run/game_attribute.h"
#include "world/pattern_system.h"

namespace {

double soakSeconds() {
  const char* text = std::getenv("TR_SOAK_SECONDS");
  return text ? std::atof(text) : 300;
}

// The heap may differ by what a frame holds for a moment (collection effects, a log line, the
// growth of a buffer to a new longest run); it may not grow with the length of the session.
constexpr size_t kHeapSlackBytes = 64 * 1024;
constexpr int kFramesPerMinute = 3600;

// The world is built and the first run is on: what follows is the steady game.
bool startUpOver() {
  const tr::PatternSystem* world = tr::PatternSystem::Instance.get();
  const tr::ScenesManager* screens = tr::ScenesManager::instance.get();
  const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get();
  return world && world->loadingComplete && screens &&
         screens->LastLoaded() == tr::SceneEnum::Game && tr::Controller::instace && run &&
         run->isPlaying;
}

TEST(Soak, PoolsObjectsAndHeapStaySteadyThroughRunsDeathsRevivalsAndRestarts) {
  const double seconds = soakSeconds();
  ASSERT_GE(seconds, 120) << "TR_SOAK_SECONDS: at least two minutes, to see the heap over time";
  soak::CarelessBot game(7);
  soak::CreationWatch watch;
  std::vector<size_t> heapByMinute;  // from the first whole minute after start-up
  const auto frames = static_cast<long long>(seconds / soak::CarelessBot::kFrameTime);
  long long steadyFrames = 0;
  for (long long f = 0; f < frames; ++f) {
    game.frame();
    if (!watch.started()) {
      if (startUpOver()) watch.start(game.engine().scene());
      continue;
    }
    ++steadyFrames;
    const std::string pools = soak::brokenPoolInvariant(*tr::PatternSystem::Instance);
    ASSERT_EQ(pools, "") << "frame " << f;
    const std::string objects = watch.check(game.engine().scene(), game.engine().time().time());
    ASSERT_EQ(objects, "") << "frame " << f;
    if (steadyFrames % kFramesPerMinute == 0) heapByMinute.push_back(soak::heapBytesInUse());
  }

  // The session went through what it is meant to.
  EXPECT_GE(game.deaths(), 5);
  EXPECT_GE(game.revivals(), 4);
  EXPECT_GE(game.restarts(), 1);
  EXPECT_GT(watch.effectsSeen(), 0);

  ASSERT_GE(heapByMinute.size(), 2u);
  for (size_t minute = 1; minute < heapByMinute.size(); ++minute)
    EXPECT_LE(heapByMinute[minute], heapByMinute[0] + kHeapSlackBytes)
        << "minute " << minute + 1 << " of the steady game";
  std::printf(
      "soak: %.0f s of game time, %d deaths, %d revivals, %d restarts, %d collection "
      "effects; heap by minute:",
      seconds, game.deaths(), game.revivals(), game.restarts(), watch.effectsSeen());
  for (size_t bytes : heapByMinute)
    std::printf(" %zu", bytes);
  std::printf("\n");
}

}  // namespace
