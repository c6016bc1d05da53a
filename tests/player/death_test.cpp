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

TEST(Death, TheRunnerStopsShowsDeadAndTheDieEventComesOnceTwoSecondsLater) {
  RunScene scene;
  // Enough saved coins for the save-me panel to offer a revival (and so to stay open).
  scene.engine.prefs().setInt("Coin", 1000);
  plat::Object& screenObject = scene.engine.scene().createObject("PlayGui");
  screenObject.setActive(false);
  auto* screen = screenObject.addComponent<tr::PlayGuiManager>();
  screen->savemeGroup =
      scene.engine.scene().createObject("SaveMe").addComponent<plat::PanelGroup>();
  screenObject.setActive(true);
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
