// When life is gone the runner stops, shows Dead, and the play screen hears of it once, two
// seconds later.
#include <gtest/gtest.h>

#include "hud/play_gui_manager.h"
#include "platform/ui/panel_group.h"
#include "support/run_scene.h"

namespace {

using run_scene::RunScene;

int SaveMeShown(RunScene& scene) {
  scene.TakeEvents();
  int n = 0;
  for (const auto& e : scene.events)
    if (e.kind == plat::FrameEvent::Kind::Panel && e.text == "savemeGroup" && e.shown) ++n;
  return n;
}

// The play screen with its save-me panel, and enough saved coins for the panel to offer a revival
// (and so to stay open).
void AddPlayScreen(RunScene& scene) {
  scene.engine.prefs().setInt("Coin", 1000);
  plat::Object& screenObject = scene.engine.scene().createObject("PlayGui");
  screenObject.setActive(false);
  auto* screen = screenObject.addComponent<tr::PlayGuiManager>();
  screen->savemeGroup =
      scene.engine.scene().createObject("SaveMe").addComponent<plat::PanelGroup>();
  screenObject.setActive(true);
}

TEST(Death, TheRunnerStopsShowsDeadAndTheDieEventComesOnceTwoSecondsLater) {
  RunScene scene;
  AddPlayScreen(scene);
  scene.StartRun();
  scene.run->life = 0;
  scene.Step();
  const plat::Vec3 where = scene.runnerObject->position();
  EXPECT_EQ(scene.State(), "Dead");
  scene.Step(119);
  EXPECT_EQ(SaveMeShown(scene), 0);
  EXPECT_EQ(scene.runnerObject->position(), where);
  scene.Step();
  EXPECT_EQ(SaveMeShown(scene), 1);
  scene.Step(10 * 60);
  EXPECT_EQ(SaveMeShown(scene), 1);
  EXPECT_EQ(scene.runner->runningRoutines("UpdateAction"), 0);
  EXPECT_EQ(scene.State(), "Dead");
}

TEST(Death, WhilePausedTheRunnerKeepsItsPlaceWithItsClipsStopped) {
  RunScene scene;
  scene.StartRun();
  scene.Step(20);
  scene.run->Pause(true);
  scene.Step();
  const plat::Vec3 where = scene.runnerObject->position();
  scene.Step(30);
  EXPECT_EQ(scene.runnerObject->position(), where);
  EXPECT_FALSE(scene.clips->isPlaying());
  scene.run->Resume();
  scene.Step(2);
  EXPECT_GT(scene.Z(), where.z);
}

TEST(Death, ARunnerThatWasNeverResetDoesNotMove) {
  RunScene scene;
  scene.Step(30);
  const plat::Vec3 where = scene.runnerObject->position();
  scene.Step(30);
  EXPECT_EQ(scene.runnerObject->position(), where);
}

}  // namespace

namespace {

// The road gone from under the runner (a gap in broken data, a tile not laid): the runner falls,
// and once it is well below the road the run ends as when an obstacle takes the last life.
TEST(Death, ARunnerThatFallsBelowTheRoadDiesAndIsRevivedOnTheRoad) {
  RunScene scene;
  AddPlayScreen(scene);
  scene.StartRun();
  const float roadHeight = scene.Y();
  scene.engine.scene().findByName("Floor")->setActive(false);
  int frames = 0;
  while (scene.run->life > 0 && frames < 120) {
    ASSERT_GE(scene.Y(), roadHeight - 6) << "still falling at frame " << frames;
    scene.Step();
    ++frames;
  }
  ASSERT_LE(scene.run->life, 0) << "the runner fell for two seconds and lives on";
  EXPECT_LT(scene.Y(), roadHeight - 5);
  EXPECT_TRUE(scene.engine.log().contains("The runner fell below the road: the run ends"));
  scene.Step();
  EXPECT_EQ(scene.State(), "Dead");
  scene.Step(120);
  EXPECT_EQ(SaveMeShown(scene), 1);
  // A revival puts the runner back on the road at the start line.
  scene.engine.scene().findByName("Floor")->setActive(true);
  scene.run->Revival();
  scene.Step();
  EXPECT_EQ(scene.Y(), roadHeight);
  scene.Step(30);
  EXPECT_GT(scene.run->life, 0);
  EXPECT_NEAR(scene.Y(), roadHeight, 1e-3);
}

}  // namespace
