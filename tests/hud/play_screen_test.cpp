// The play screen: the panels each action shows, the counters and the score, the restart routine
// that waits for every part of the run, the end of a run, and the shipped panel buttons.
#include <gtest/gtest.h>

#include <functional>

#include "frontend/scenes_manager.h"
#include "hud_scene.h"
#include "presentation/camera_follow.h"
#include "world/pattern_system.h"

namespace {

using hud_scene::HudScene;
using hud_scene::Shown;

// Field order matters: the table rows and PanelsOf fill this struct by position. The defaulted
// comparison lets one check cover all five panels, so a panel left showing by mistake fails it
// too.
struct Panels {
  bool play, pause, result, saveme, backdrop;
  friend bool operator==(const Panels&, const Panels&) = default;
};

// The backdrop field is the blackScreen object. The values come from Shown for each group, in the
// order the struct declares them.
Panels PanelsOf(const tr::PlayGuiManager& p) {
  return {Shown(p.playGroup), Shown(p.pauseGroup), Shown(p.resultGroup), Shown(p.savemeGroup),
          Shown(p.blackScreen)};
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Panels. Without it a failed comparison would print raw bytes instead of named flags.
void PrintTo(const Panels& p, std::ostream* os) {
  *os << "play " << p.play << " pause " << p.pause << " result " << p.result << " saveme "
      << p.saveme << " backdrop " << p.backdrop;
}

TEST(PlayScreen, EnablingShowsThePlayPanelAndPublishes) {
  // Neither Begin nor Step is called, so the panels and the published instance checked here are
  // already in place once the scene is built.
  HudScene scene;
  EXPECT_EQ(tr::PlayGuiManager::instance.get(), scene.play);
  EXPECT_EQ(PanelsOf(*scene.play), (Panels{true, false, false, false, false}));
}

TEST(PlayScreen, EachActionSetsThePanelsOfTheTable) {
  using Action = std::function<void(tr::PlayGuiManager&)>;
  // Shared starting state with the pause panel and the backdrop up. Restart, resume and revival
  // must take both down again, which they could not prove from a fresh play screen.
  const Action pause = [](auto& p) { p.ClickOnPauseButton(); };
  struct Case {
    const char* action;
    Action run;
    Panels after;
    Action from;  // a state that differs from the expected one in as many panels as it can
  };
  // The pause row starts from the save-me panel, so pausing has to hide that panel and bring the
  // play panel back. The save-me row starts from plain play, which differs in three panels: play
  // goes, save-me and backdrop come.
  const Case cases[] = {
      {"restart",
       [](auto& p) { p.ClickOnRestartButton(); },
       {true, false, false, false, false},
       pause},
      {"pause",
       [](auto& p) { p.ClickOnPauseButton(); },
       {true, true, false, false, true},
       [](auto& p) { p.ShowSaveMe(); }},
      {"resume",
       [](auto& p) { p.ClickOnResumeGameButton(); },
       {true, false, false, false, false},
       pause},
      {"result", [](auto& p) { p.ShowResult(); }, {false, false, true, false, true}, pause},
      {"save me", [](auto& p) { p.ShowSaveMe(); }, {false, false, false, true, true}, [](auto&) {}},
      {"revival", [](auto& p) { p.Revival(); }, {true, false, false, false, false}, pause},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // Each row gets its own scene, so the panels and the run flags left by one action cannot help
    // the next one pass.
    HudScene scene;
    scene.Begin();
    tr::GameData::SaveCoin(5000);  // so that the save-me panel opens
    c.from(*scene.play);
    c.run(*scene.play);
    // Compared straight after the action with no step in between, because a frame update can show
    // the play panel again and hide what the action itself did.
    EXPECT_EQ(PanelsOf(*scene.play), c.after);
  }
}

TEST(PlayScreen, PauseAndResumeDriveTheRunWhileAlive) {
  HudScene scene;
  scene.Begin();
  scene.Click("PauseButton");
  EXPECT_TRUE(scene.run->pause);
  scene.Click("ResumeButton");
  EXPECT_FALSE(scene.run->pause);
  // After death the pause panel still opens but the run is not paused.
  scene.run->life = 0;
  scene.Click("PauseButton");
  EXPECT_TRUE(Shown(scene.play->pauseGroup));
  EXPECT_TRUE(Shown(scene.play->blackScreen));
  EXPECT_FALSE(scene.run->pause);
}

// The score is ten points for each whole coin plus the distance, then truncated: 12.9 coins count
// as 12, so 12 * 10 + 345.5 = 465.5 gives 465. Keeping the coin fraction would give 474 instead.
TEST(PlayScreen, CountersShowTruncatedCoinsAndTheScore) {
  HudScene scene;
  scene.Begin();
  scene.run->coin = 12.9f;
  scene.run->distance = 345.5f;
  scene.run->life = 0;  // the run stands still
  scene.Step();
  EXPECT_EQ(scene.play->goldText->text, "12");
  EXPECT_EQ(scene.play->scoreText->text, "465");
  // The static Score reads the same run as the label, so both must apply the same truncation.
  EXPECT_EQ(tr::PlayGuiManager::Score(), 465);
}

TEST(PlayScreen, BeforeTheWorldIsBuiltTheCountersAreLeftAlone) {
  HudScene scene;
  scene.Begin();
  // The result panel hides the play panel. That gives the later steps something visible to
  // restore, besides the coin text.
  scene.play->ShowResult();
  scene.world->loadingComplete = false;
  scene.run->coin = 40;
  scene.Step(3);
  EXPECT_EQ(scene.play->goldText->text, "0");
  EXPECT_FALSE(Shown(scene.play->playGroup));
  // Once the flag is back, a single step both refreshes the coin text and shows the play panel
  // again, even though the result was shown before.
  scene.world->loadingComplete = true;
  scene.Step();
  EXPECT_EQ(scene.play->goldText->text, "40");
  EXPECT_TRUE(Shown(scene.play->playGroup));
}

TEST(PlayScreen, TheResultBanksTheCoinsAndMarksOnlyABetterScore) {
  struct Case {
    int storedBest;
    bool newBest;
  };
  // The best score must be strictly beaten. The run scores 465, so a stored 465 is no new best,
  // while 464 and 0 are both replaced.
  for (const Case& c : {Case{465, false}, Case{464, true}, Case{0, true}}) {
    SCOPED_TRACE(c.storedBest);
    HudScene scene;
    scene.Begin();
    // Written straight to the preferences under the key that LoadScore reads back below, so the
    // old best is in place before the result compares against it.
    plat::engine().prefs().setInt("Score", c.storedBest);
    tr::GameData::SaveCoin(100);
    scene.run->coin = 12.9f;
    scene.run->distance = 345.5f;
    scene.play->ShowResult();
    EXPECT_FALSE(scene.run->isPlaying);
    EXPECT_TRUE(scene.hud->showSumGUI);
    // Only whole coins are banked: 100 stored plus 12 from the run's 12.9.
    EXPECT_EQ(tr::GameData::LoadCoin(), 112);
    EXPECT_EQ(scene.play->resultScoreLabel->text, "465");
    EXPECT_EQ(scene.play->resultCoinLabel->text, "12");
    EXPECT_EQ(scene.play->resultHighScore->activeSelf(), c.newBest);
    EXPECT_EQ(tr::GameData::LoadScore(), c.newBest ? 465 : c.storedBest);
  }
}

TEST(PlayScreen, CountsBeyondTheLargestNumberAreHeldThereAndBankedWithinRange) {
  // Coins and distance are floats, as in the run, while the bank is an int. The texts are the
  // clamped values expected on the counters and again on the result panel.
  struct Case {
    int stored;
    float coin, distance;
    const char *coins, *score;
    int banked;
  };
  // The largest 32-bit signed int, the ceiling for the shown coins, the score and the bank.
  constexpr int kMax = 2147483647;
  // In the first row 2147483640 + 44 would overflow, so the bank stops at the maximum. The rows
  // with 214748352 coins, a value a float holds exactly, straddle the score limit: ten times that
  // is 2147483520, so distance 126 ends one below the maximum, 127 lands on it and 128 is held
  // there. In the last row 100 - 500 would be negative, so the bank stops at 0, though the
  // counters show the negative numbers.
  const Case cases[] = {
      {2147483640, 44, 10, "44", "450", kMax},
      {100, 3e9f, 10, "2147483647", "2147483647", kMax},
      {100, 214748352, 127, "214748352", "2147483647", 214748452},
      {100, 214748352, 128, "214748352", "2147483647", 214748452},
      {100, 214748352, 126, "214748352", "2147483646", 214748452},
      {100, -500, 10, "-500", "-4990", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coin);
    HudScene scene;
    scene.Begin();
    tr::GameData::SaveCoin(c.stored);
    scene.run->coin = c.coin;
    scene.run->distance = c.distance;
    scene.run->life = 0;  // the run stands still
    scene.Step();
    EXPECT_EQ(scene.play->goldText->text, c.coins);
    EXPECT_EQ(scene.play->scoreText->text, c.score);
    scene.play->ShowResult();
    EXPECT_EQ(tr::GameData::LoadCoin(), c.banked);
    // The log line carries the amount handed to the save, so the clamping is seen there as well as
    // in the value read back.
    EXPECT_TRUE(scene.engine.log().contains("SaveCoin" + std::to_string(c.banked)));
    EXPECT_EQ(scene.play->resultCoinLabel->text, c.coins);
    EXPECT_EQ(scene.play->resultScoreLabel->text, c.score);
  }
}

TEST(PlayScreen, RestartRoutineWaitsForEverySevenPartsAndResetsOnce) {
  // Each of the seven parts missing in turn: the routine keeps waiting and resets nothing.
  const std::function<void(HudScene&)> removals[] = {
      [](HudScene& s) { s.engine.scene().destroy(s.run->object()); },
      [](HudScene& s) { s.engine.scene().destroy(*s.runnerObject); },
      [](HudScene& s) { s.engine.scene().destroy(tr::Building::instance->object()); },
      [](HudScene& s) { s.engine.scene().destroy(tr::Item::instance->object()); },
      [](HudScene& s) { s.engine.scene().destroy(s.camera->object()); },
      [](HudScene& s) { s.engine.scene().destroy(s.world->object()); },
      [](HudScene& s) { s.engine.scene().destroy(*s.hud); },
  };
  // A new scene for each removal means exactly one part is missing at a time, and each index tells
  // in the trace which one it was.
  for (size_t i = 0; i < std::size(removals); ++i) {
    SCOPED_TRACE(i);
    HudScene scene;
    scene.Step();  // the parts start and the first reset runs
    // A nonzero distance is the marker: a reset would bring it back to 0.
    scene.run->distance = 50;
    removals[i](scene);
    scene.play->ClickOnRestartButton();
    scene.Step(5);
    // Still running after five steps shows that the routine neither gave up nor finished, and that
    // the click did not leave a second copy beside it.
    EXPECT_EQ(scene.play->runningRoutines("ResetGame"), 1);
    // Case 0 destroyed the object that holds the run itself, so its distance must not be read.
    if (i != 0) {
      EXPECT_FLOAT_EQ(scene.run->distance, 50);
    }
  }
  HudScene scene;
  scene.Step();
  scene.run->distance = 50;
  scene.play->ClickOnRestartButton();
  EXPECT_FLOAT_EQ(scene.run->distance, 0);  // everything exists: the reset comes at once
  // A new marker after the reset: if the routine went on and reset again in the next steps, 9
  // would be lost.
  scene.run->distance = 9;
  scene.Step(3);
  EXPECT_FLOAT_EQ(scene.run->distance, 9);
  EXPECT_EQ(scene.play->runningRoutines("ResetGame"), 0);
}

TEST(PlayScreen, TheFirstResetWaitsForTheLastPartToStart) {
  HudScene scene(false);  // no building, item or director yet
  scene.Step(3);
  scene.play->ClickOnRestartButton();  // asked again while waiting: still one reset to come
  EXPECT_EQ(scene.play->runningRoutines("ResetGame"), 1);
  scene.AddParts();
  scene.Step();  // the new parts start, then the routine finds them all
  EXPECT_FLOAT_EQ(scene.run->distance, 0);
  // With the waiting over, the distance is set again to show that the second request did not queue
  // another reset.
  scene.run->distance = 50;
  scene.Step(3);
  EXPECT_FLOAT_EQ(scene.run->distance, 50);
  EXPECT_EQ(scene.play->runningRoutines("ResetGame"), 0);
}

// The countdown started by the death must not outlive the restart. If it still ended the run, the
// result would show and the 8 run coins would be banked, giving 1008.
TEST(PlayScreen, RestartDuringTheSaveMeCountdownKeepsTheFreshRun) {
  HudScene scene;
  scene.Begin();
  tr::GameData::SaveCoin(1000);
  scene.run->coin = 8;
  scene.play->DieEvent();
  scene.Step();  // the play panel, with its pause button, comes back over the save-me panel
  scene.Click("PauseButton");
  scene.Click("PauseRestartButton");
  // Longer than the three-second countdown, so a leftover one would have ended by now.
  scene.Run(4);
  EXPECT_TRUE(scene.run->isPlaying);
  EXPECT_FALSE(Shown(scene.play->resultGroup));
  EXPECT_EQ(tr::GameData::LoadCoin(), 1000);
}

TEST(PlayScreen, ExitRemovesTheRunnerAndGoesToTheTitleWithoutBankingTheRun) {
  HudScene scene;
  plat::Object& title = scene.engine.scene().createObject("TitleScreen");
  auto* screens = scene.engine.scene().createObject("Screens").addComponent<tr::ScenesManager>();
  // The screen list pairs each scene value with the objects it shows, so leaving the game can swap
  // the HUD object for the title object.
  screens->startScreen = tr::SceneEnum::Game;
  screens->scenes = {{tr::SceneEnum::Title, {&title}, {}},
                     {tr::SceneEnum::Game, {scene.hudObject}, {}}};
  scene.Begin();
  // The title has to be hidden at this point, or finding it active after the exit would prove
  // nothing.
  ASSERT_FALSE(title.activeSelf());
  tr::GameData::SaveCoin(1000);
  scene.run->coin = 30;
  scene.play->DieEvent();  // leaving with a save-me countdown running
  scene.Step();
  scene.Click("PauseButton");
  scene.Click("PauseExitButton");
  EXPECT_FALSE(scene.camera->target);
  // The published runner reference must be empty as well as the camera's target, or other code
  // could still reach a runner that is gone.
  EXPECT_FALSE(tr::Controller::instace);
  EXPECT_TRUE(title.activeSelf());
  EXPECT_FALSE(scene.hudObject->activeSelf());
  // Runs past the end of the countdown that was going when the player left. Had it banked the run,
  // the stored coins would be 1030.
  scene.Run(4);
  EXPECT_EQ(tr::GameData::LoadCoin(), 1000);
}

TEST(PlayScreen, ShippedButtonsCallTheirOperations) {
  HudScene scene;
  scene.Begin();
  scene.Click("PauseButton");
  EXPECT_TRUE(Shown(scene.play->pauseGroup));
  scene.Click("ResumeButton");
  EXPECT_FALSE(Shown(scene.play->pauseGroup));
  scene.Click("PauseButton");
  scene.Click("GiveUpButton");
  EXPECT_TRUE(Shown(scene.play->resultGroup));
  scene.Click("RestartButton");
  EXPECT_TRUE(scene.run->isPlaying);
  EXPECT_FALSE(Shown(scene.play->resultGroup));
  // The restart took the result panel down, so it is opened again to make its exit button
  // pressable.
  scene.play->ShowResult();
  scene.Click("ExitButton");
  EXPECT_FALSE(scene.camera->target);
  // Buttons of hidden panels take no presses.
  scene.Click("ResumeButton");
  // The press is refused by the button itself and logged, so the operation behind it is not
  // reached.
  EXPECT_TRUE(scene.engine.log().contains("click ResumeButton: the button takes no input now"));
}

TEST(PlayScreen, PanelChangesReachTheTraceByFieldName) {
  HudScene scene;
  scene.Begin();
  tr::GameData::SaveCoin(1000);
  // Drops what the setup recorded, so the counts below belong to the pause and the resume alone.
  scene.ClearEvents();
  scene.Click("PauseButton");
  EXPECT_EQ(scene.Panel("pauseGroup", true), 1);
  EXPECT_EQ(scene.Panel("blackScreen", true), 1);
  EXPECT_EQ(scene.Panel("playGroup", false), 0);  // hidden and shown again in the same action
  scene.Step(5);
  EXPECT_EQ(scene.Panel("pauseGroup", true), 1);  // unchanged states are not repeated
  scene.Click("ResumeButton");
  EXPECT_EQ(scene.Panel("pauseGroup", false), 1);
  EXPECT_EQ(scene.Panel("blackScreen", false), 1);
}

}  // namespace

namespace {

TEST(PlayScreen, EveryShippedButtonNamesAnOperationOfThePlayScreen) {
  HudScene scene;
  const auto buttons = scene.hudObject->getComponentsInChildren<plat::Button>(true);
  ASSERT_FALSE(buttons.empty());
  // The shipped buttons name their operation by text, which the compiler cannot check. Renaming a
  // method of the play screen without its binding would show up here.
  for (const plat::Button* button : buttons) {
    SCOPED_TRACE(button->object().name());
    // Exactly one binding is required before the first is read, so an unbound button stops the
    // test instead of indexing an empty list.
    ASSERT_EQ(button->onClick.size(), 1u);
    const plat::ButtonBinding& b = button->onClick[0];
    EXPECT_EQ(b.target.get(), scene.hudObject);
    EXPECT_EQ(b.component, "PlayGuiManager");
    EXPECT_NE(plat::componentType<tr::PlayGuiManager>().findMethod(b.method), nullptr);
  }
}

}  // namespace
