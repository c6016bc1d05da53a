// The shipped runner, items, clips and sounds with the shipped world: a runner left to run
// straight collects coins, meets an obstacle, and dies with one save-me call two seconds later.
#include <gtest/gtest.h>

#include <optional>

#include "game_components.h"
#include "platform/data/data_loader.h"
#include "support/run_scene.h"

namespace {

struct Moment {
  long long frame;
  plat::FrameEvent event;
};

TEST(ShippedRun, ARunnerLeftToRunStraightCollectsCoinsHitsAnObstacleAndDies) {
  plat::Engine engine;
  engine.events().setRecording(true);
  plat::DataRegistry registry;
  plat::registerPlatformTypes(registry);
  registerGameComponents(registry);
  plat::loadGameData(engine, registry, std::string(TR_SOURCE_DIR) + "/tests/items/shipped_run");
  engine.loadSceneNow("Run");
  // The world's objects come from the shipped world scene, beside the run's.
  for (const char* name : {"PatternSystem", "StartPlatform"}) {
    const plat::Object* original = engine.templates().findByName(name);
    ASSERT_NE(original, nullptr) << name;
    engine.scene().instantiateAll({original});
  }
  // Enough saved coins for the save-me panel to stay open after the death.
  engine.prefs().setInt("Coin", 1000);

  std::vector<Moment> moments;
  std::optional<long long> died;
  bool shook = false;
  for (long long f = 0; f < 120 * 60; ++f) {
    engine.step(1.0f / 60);
    for (const auto& e : engine.events().events())
      moments.push_back({f, e});
    if (tr::CameraFollow::instace && tr::CameraFollow::instace->shaking()) shook = true;
    const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get();
    if (!died && run && run->life <= 0) died = f;
    if (died && f > *died + 4 * 60) break;
  }
  ASSERT_TRUE(died) << "the runner never met an obstacle";
  auto count = [&](plat::FrameEvent::Kind kind, const std::string& text, bool shownOnly = false) {
    int n = 0;
    for (const Moment& m : moments)
      if (m.event.kind == kind && m.event.text == text && (!shownOnly || m.event.shown)) ++n;
    return n;
  };
  EXPECT_GT(count(plat::FrameEvent::Kind::Item, "Coin"), 0);
  EXPECT_GT(tr::GameAttribute::gameAttribute->coin, 0);
  EXPECT_GE(count(plat::FrameEvent::Kind::Sound, "HitOBJ"), 1);
  EXPECT_TRUE(shook);
  EXPECT_EQ(tr::Controller::instace->animations()->StateName(), std::string("Dead"));
  EXPECT_EQ(count(plat::FrameEvent::Kind::Panel, "savemeGroup", true), 1);
  for (const Moment& m : moments) {
    if (m.event.kind == plat::FrameEvent::Kind::Panel && m.event.text == "savemeGroup" &&
        m.event.shown) {
      EXPECT_EQ(m.frame - *died, 120);
    }
  }
}

}  // namespace
