// The run director: the runner created once the world is built, the distance counted from the
// speed, the speed ramp, and the end of a run that banks its coins.
#include <gtest/gtest.h>

#include "hud/gui_manager.h"
#include "run/game_data.h"
#include "support/run_scene.h"

namespace {

using run_scene::kDt;
using run_scene::RunScene;

// A runner well past the start line, in a run whose ramp is going.
struct RampScene {
  // The order of these two members matters: they are initialised as declared, and the director is
  // added to the scene above it.
  RunScene scene;
  tr::GameController& director = scene.AddDirector();
  RampScene() {
    scene.StartRun();
    // The ramp stands still for a runner at z = 0 or behind it, and a run starts at z = -5, so the
    // runner is put at 10. Its height is kept so that only the place along the road changes.
    scene.runnerObject->setPosition(plat::Vec3(0, scene.Y(), 10));
    scene.Step();
  }
};

TEST(Ramp, DistanceIsCountedFromTheSpeed) {
  RampScene r;
  // The set-up has already covered some distance, so the test measures the difference over its own
  // 30 frames.
  const float before = r.scene.run->distance;
  r.scene.run->speed = 6;
  r.scene.Step(30);
  EXPECT_NEAR(r.scene.run->distance - before, 6 * 30 * kDt, 1e-3);
}

TEST(Ramp, AStepComesWhenTheStretchIsFullAndTheNextStretchStartsFromZero) {
  RampScene r;
  // The stretch is set just short of full: the first frame's 5 * kDt does not fill it and the
  // second frame's does, so the step falls on a known frame.
  r.director.distanceCheck = 299.9f;
  r.scene.run->speed = 5;
  r.scene.Step();
  EXPECT_FLOAT_EQ(r.scene.run->speed, 5);
  EXPECT_EQ(r.director.countAddSpeed, 0);
  r.scene.Step();
  EXPECT_FLOAT_EQ(r.scene.run->speed, 5.5f);
  EXPECT_EQ(r.director.countAddSpeed, 1);
  // The excess of the step's frame is not carried over.
  EXPECT_FLOAT_EQ(r.director.distanceCheck, 0);
  r.scene.Step();
  // The new stretch is counted at the raised speed, 5.5, not at the 5 that filled the last one.
  EXPECT_NEAR(r.director.distanceCheck, 5.5f * kDt, 1e-5);
}

TEST(Ramp, TheSpeedIsCappedAtTheMaximumAndStepsKeepCounting) {
  RampScene r;
  struct Case {
    float before, after;
  };
  // A step adds 0.5: 19.8 would become 20.3 and is held at 20, 20 stays as it is, and 19 becomes
  // 19.5 untouched by the cap.
  for (const Case& c : {Case{19.8f, 20}, Case{20, 20}, Case{19, 19.5f}}) {
    r.scene.run->speed = c.before;
    r.director.distanceCheck = 299.99f;
    // The three cases share one scene and the step count keeps growing, so each case compares with
    // the count read just before its frame.
    const int steps = r.director.countAddSpeed;
    r.scene.Step();
    EXPECT_FLOAT_EQ(r.scene.run->speed, c.after) << c.before;
    EXPECT_EQ(r.director.countAddSpeed, steps + 1);
  }
}

TEST(Ramp, NothingAdvancesWhenTheRunDoesNot) {
  struct Case {
    const char* what;
    std::function<void(RampScene&)> set;
  };
  // Each case breaks one condition and leaves the others met, so each is shown to stop the ramp by
  // itself. A runner exactly on the line, z = 0, does not count yet; it has to be past it.
  const Case cases[] = {
      {"paused", [](RampScene& r) { r.scene.run->pause = true; }},
      {"dead", [](RampScene& r) { r.scene.run->life = 0; }},
      {"ended", [](RampScene& r) { r.scene.run->isPlaying = false; }},
      {"world loading", [](RampScene& r) { r.scene.world->loadingComplete = false; }},
      {"behind the line",
       [](RampScene& r) { r.scene.runnerObject->setPosition(plat::Vec3(0, r.scene.Y(), -0.5f)); }},
      {"on the line",
       [](RampScene& r) { r.scene.runnerObject->setPosition(plat::Vec3(0, r.scene.Y(), 0)); }},
  };
  for (const Case& c : cases) {
    // A new scene for each case keeps one case's pause, death or loading flag from stopping the
    // next one as well.
    RampScene r;
    // So close to full, a single counted frame would complete the stretch and show up in all three
    // checks below.
    r.director.distanceCheck = 299.99f;
    c.set(r);
    const float distance = r.scene.run->distance;
    r.scene.run->speed = 5;
    // One frame: a runner placed on or behind the line is still there when the ramp looks.
    r.scene.runner->stopAllRoutines();
    r.scene.Step();
    EXPECT_FLOAT_EQ(r.scene.run->distance, distance) << c.what;
    EXPECT_FLOAT_EQ(r.director.distanceCheck, 299.99f) << c.what;
    EXPECT_EQ(r.director.countAddSpeed, 0) << c.what;
  }
}

TEST(ResetGame, EndsTheRunAndBanksItsCoinsTruncated) {
  RampScene r;
  auto* hud = r.scene.engine.scene().createObject("HUD").addComponent<tr::GUIManager>();
  // The HUD was added after the run began, so it gets a frame of its own before ResetGame has to
  // show the result on it.
  r.scene.Step();
  tr::GameData::SaveCoin(100);
  r.scene.run->coin = 12.7f;
  r.director.countAddSpeed = 3;
  r.director.distanceCheck = 42;
  r.director.ResetGame();
  EXPECT_FALSE(r.scene.run->isPlaying);
  EXPECT_TRUE(hud->showSumGUI);
  // 100 saved coins plus 12.7 from the run make 112: the fraction is dropped, not rounded.
  EXPECT_EQ(tr::GameData::LoadCoin(), 112);
  EXPECT_TRUE(r.scene.engine.log().contains("SaveCoin112"));
  EXPECT_EQ(r.director.countAddSpeed, 0);
  EXPECT_FLOAT_EQ(r.director.distanceCheck, 0);
  // The ramp goes on once a reset sets the run playing again.
  r.scene.run->Reset();
  // Reset puts the runner back at z = -5, behind the line, where the ramp would not count, so it
  // is moved past the line again.
  r.scene.runnerObject->setPosition(plat::Vec3(0, r.scene.Y(), 10));
  r.scene.Step(2);
  EXPECT_GT(r.director.distanceCheck, 0);
}

TEST(ResetGame, TheBankedBalanceStaysWithinZeroAndTheLargestBalance) {
  struct Case {
    int stored;
    float coin;
    int banked;
  };
  // 2147483640 + 44 would overflow an int and is held at the largest one, and 100 - 500 would be
  // -400 and becomes 0. The last case must be exact: 2147483000 + 600 fits, but a float cannot
  // hold 2147483600, so the sum may not be taken in float.
  const Case cases[] = {
      {2147483640, 44, 2147483647},     {2147483647, 0.9f, 2147483647},
      {100, 1e12f, 2147483647},         {100, -500, 0},
      {2147483000, 600.5f, 2147483600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coin);
    RampScene r;
    tr::GameData::SaveCoin(c.stored);
    r.scene.run->coin = c.coin;
    r.director.ResetGame();
    EXPECT_EQ(tr::GameData::LoadCoin(), c.banked);
    EXPECT_TRUE(r.scene.engine.log().contains("SaveCoin" + std::to_string(c.banked)));
  }
}

TEST(ResetGame, ARestartWithoutTheResultKeepsTheRampAndBanksNothing) {
  RampScene r;
  r.director.countAddSpeed = 3;
  r.director.distanceCheck = 42;
  // Thirty coins would show up in the saved balance if Reset banked them; the balance of 0 below
  // shows that only ResetGame does.
  r.scene.run->coin = 30;
  r.scene.run->Reset();
  EXPECT_EQ(r.director.countAddSpeed, 3);
  EXPECT_FLOAT_EQ(r.director.distanceCheck, 42);
  EXPECT_EQ(tr::GameData::LoadCoin(), 0);
}

// A runner template as the character data gives it (components only; its parts are not needed
// to be created).
plat::Object& RunnerTemplate(RunScene& scene, const char* name) {
  // The template is created among the engine's templates and not in its scene, so a runner found
  // in the scene later must have been created from it.
  plat::Object& t = scene.engine.templates().createObject(name);
  t.setTag("Player");
  t.addComponent<plat::CharacterBody>();
  t.addComponent<tr::AnimationManager>();
  t.addComponent<tr::Controller>();
  return t;
}

TEST(InitPlayer, TheChosenRunnerIsCreatedAtTheStartOnceTheWorldIsBuilt) {
  RunScene scene(false);
  scene.world->loadingComplete = false;
  scene.engine.prefs().setInt("SelectPlayer", 1);
  plat::Object& first = RunnerTemplate(scene, "Runner0");
  plat::Object& second = RunnerTemplate(scene, "Runner1");
  plat::Object& directorObject = scene.engine.scene().createObject("GameController");
  // The director stays inactive while its fields are filled, because it reads the stored choice
  // and the character list on being enabled. Activated first, it would find an empty list.
  directorObject.setActive(false);
  auto* director = directorObject.addComponent<tr::GameController>();
  director->cameraFol = scene.camera;
  director->playerPref = {&first, &second};
  director->posStart = plat::Vec3(0, 0, -5);
  directorObject.setActive(true);
  // No frame has run since the activation, so the stored choice is read while the object is being
  // enabled.
  EXPECT_EQ(director->selectPlayer, 1);
  // Ten frames pass with the world still loading, and the camera must have no target: the runner
  // waits for the world, not for a number of frames.
  scene.Step(10);
  EXPECT_FALSE(scene.camera->target);
  scene.world->loadingComplete = true;
  scene.Step();
  ASSERT_TRUE(scene.camera->target);
  EXPECT_EQ(scene.camera->target->name(), "Runner1");
  EXPECT_EQ(scene.camera->target->position(), plat::Vec3(0, 0, -5));
  EXPECT_EQ(tr::Controller::instace->object().name(), "Runner1");
  // Placed in the same frame: the camera already holds its start pose.
  EXPECT_FLOAT_EQ(scene.camera->object().position().z, scene.camera->distance);
  // The distance routine is not yet running in the frame that creates the runner; it starts with
  // the next one.
  EXPECT_EQ(director->runningRoutines("UpdatePerDistance"), 0);
  scene.Step();
  EXPECT_EQ(director->runningRoutines("UpdatePerDistance"), 1);
}

TEST(InitPlayer, NoSecondRunnerWhenTheCameraAlreadyFollowsOne) {
  RunScene scene;
  plat::Object& first = RunnerTemplate(scene, "Runner0");
  tr::GameController& director = scene.AddDirector();
  director.cameraFol = scene.camera;
  director.playerPref = {&first};
  // AddDirector gives a director whose fields are filled only afterwards, so enabling is repeated
  // by hand to make it look at the camera and the list.
  director.onEnable();
  scene.Step(3);
  // The count and the target together show that the existing runner was kept: one controller in
  // the scene, and the camera still on the same object.
  EXPECT_EQ(scene.engine.scene().findObjectsOfType<tr::Controller>().size(), 1u);
  EXPECT_EQ(scene.camera->target.get(), scene.runnerObject);
}

TEST(InitPlayer, AStoredChoiceThatNamesNoCharacterFallsBackToTheFirstWithAWarning) {
  // With a single character in the list, 5 lies past its end and -1 before its start, so both
  // bounds are covered.
  for (int stored : {5, -1}) {
    RunScene scene(false);
    scene.engine.prefs().setInt("SelectPlayer", stored);
    plat::Object& first = RunnerTemplate(scene, "Runner0");
    plat::Object& directorObject = scene.engine.scene().createObject("GameController");
    directorObject.setActive(false);
    auto* director = directorObject.addComponent<tr::GameController>();
    director->cameraFol = scene.camera;
    director->playerPref = {&first};
    directorObject.setActive(true);
    scene.Step();
    ASSERT_TRUE(scene.camera->target) << stored;
    EXPECT_EQ(scene.camera->target->name(), "Runner0");
    // The choice itself is corrected to 0, so the field agrees with the runner that was created.
    EXPECT_EQ(director->selectPlayer, 0);
    bool warned = false;
    // The search asks for the level and the key's name only, so the warning may be reworded
    // without failing the test.
    for (const auto& line : scene.engine.log().lines())
      warned = warned || (line.level == plat::LogLevel::Warning &&
                          line.text.find("SelectPlayer") != std::string::npos);
    EXPECT_TRUE(warned) << stored;
  }
}

}  // namespace
