// The shipped game end to end: from the title's Play button into a run; a death opens the save-me
// panel with the video option; the script's click on the video button and the video's reward and
// close revive the runner; the second death's countdown runs out into the result, and the run's
// coins reach the preferences file exactly once. And a pause during a save-me countdown that holds
// it, with presses after the result that neither reopen nor bank it again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/rewarded_mediator.h"
#include "app/input_script.h"
#include "app/script_input.h"
#include "game_components.h"
#include "hud/play_gui_manager.h"
#include "platform/data/data_loader.h"
#include "platform/test_folder.h"
#include "platform/ui/button.h"
#include "platform/ui/panel_group.h"
#include "run/game_attribute.h"

namespace {

bool Shown(const plat::Handle<plat::PanelGroup>& group) {
  return group && group->alpha == 1 && group->blocksRaycasts;
}

class GameScreenRun : public ::testing::Test {
 protected:
  GameScreenRun() {
    plat::DataRegistry registry;
    plat::registerPlatformTypes(registry);
    registerGameComponents(registry);
    const plat::GameData game =
        plat::loadGameData(engine, registry, std::filesystem::path(TR_SOURCE_DIR) / "data");
    engine.setPreferences(std::make_unique<plat::Preferences>(prefsFile));
    engine.loadSceneNow(game.startScene);
  }

  // Steps until `done` holds; false when it did not within `seconds`.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      engine.step(1.0f / 60);
      if (done()) return true;
    }
    return false;
  }
  void Script(const std::string& line) {
    for (const app::ScriptLine& l : app::parseInputScript("0 " + line, "script"))
      app::applyScriptLine(engine, l);
    engine.step(1.0f / 60);
  }
  // Presses Play once the title takes it and lets the runner run into its first death.
  bool PlayUntilTheFirstSaveMePanel() {
    const bool title = RunUntil(
        [&] {
          const plat::Object* play = engine.scene().findByName("PlayButton");
          return play && play->getComponent<plat::Button>()->takesInput();
        },
        30);
    if (!title) return false;
    Script("click PlayButton");
    return RunUntil([&] { return Shown(Play().savemeGroup); }, 120);
  }
  tr::PlayGuiManager& Play() { return *tr::PlayGuiManager::instance; }
  tr::GameAttribute& Run() { return *tr::GameAttribute::gameAttribute; }

  testing_support::TestFolder folder{"game-run"};
  std::filesystem::path prefsFile = folder / "prefs.json";
  plat::Engine engine;
};

TEST_F(GameScreenRun, VideoRevivalThenCountdownIntoTheResult) {
  ASSERT_TRUE(PlayUntilTheFirstSaveMePanel());
  ASSERT_TRUE(Play().saveMeUsingWatchVideo->object().parent()->activeSelf());
  EXPECT_FALSE(Play().saveMeUsingGold->object().parent()->activeSelf());
  Script("click SaveMeVideoButton");
  Script("ad reward");
  Script("ad close");
  EXPECT_EQ(Run().revivalCount, 1);
  EXPECT_FLOAT_EQ(Run().life, 1);
  EXPECT_TRUE(Shown(Play().playGroup));
  const float coinsAfterRevival = Run().coin;

  ASSERT_TRUE(RunUntil([&] { return Shown(Play().savemeGroup); }, 120));
  ASSERT_TRUE(RunUntil([&] { return Shown(Play().resultGroup); }, 3.2f));
  EXPECT_FALSE(Run().isPlaying);
  RunUntil([] { return false; }, 4);
  const int banked = static_cast<int>(Run().coin);
  EXPECT_GE(Run().coin, coinsAfterRevival);
  // Missions done during the run paid into the same balance ("Mission ... done ..., +N").
  int saves = 0, rewards = 0;
  for (const auto& line : engine.log().lines()) {
    if (line.text.rfind("SaveCoin", 0) == 0) ++saves;
    if (line.text.rfind("Mission ", 0) == 0)
      rewards += std::stoi(line.text.substr(line.text.rfind('+') + 1));
  }
  EXPECT_EQ(plat::Preferences(prefsFile).getInt("Coin"), banked + rewards);
  EXPECT_EQ(saves, 1);
}

TEST_F(GameScreenRun, APausedCountdownWaitsAndTheResultBanksOnceWhateverIsPressedAfterIt) {
  ASSERT_TRUE(PlayUntilTheFirstSaveMePanel());
  RunUntil([] { return false; }, 1);
  // The window's Escape or loss of focus, as the front calls it, then the panel's own button.
  Play().ClickOnPauseButton();
  Script("click PauseButton");
  EXPECT_FALSE(RunUntil([&] { return !Shown(Play().pauseGroup); }, 10));
  EXPECT_FALSE(Shown(Play().resultGroup));
  Script("click ResumeButton");
  EXPECT_TRUE(Shown(Play().savemeGroup));
  EXPECT_FALSE(RunUntil([&] { return Shown(Play().resultGroup); }, 1.8f));
  ASSERT_TRUE(RunUntil([&] { return Shown(Play().resultGroup); }, 0.4f));
  const int banked = static_cast<int>(Run().coin);
  const bool newBest = Play().resultHighScore->activeSelf();

  for (const char* line : {"click PauseButton", "click GiveUpButton", "click ResumeButton"})
    Script(line);
  Play().ClickOnPauseButton();
  Script("click ResumeButton");
  Script("click GiveUpButton");
  RunUntil([] { return false; }, 4);
  EXPECT_TRUE(Shown(Play().resultGroup));
  EXPECT_FALSE(Shown(Play().pauseGroup));
  EXPECT_EQ(Play().resultHighScore->activeSelf(), newBest);
  EXPECT_EQ(plat::Preferences(prefsFile).getInt("Coin"), banked);
  int saves = 0;
  for (const auto& line : engine.log().lines())
    if (line.text.rfind("SaveCoin", 0) == 0) ++saves;
  EXPECT_EQ(saves, 1);
  Script("click RestartButton");
  EXPECT_TRUE(Run().isPlaying);
  EXPECT_FALSE(Shown(Play().resultGroup));
}

}  // namespace
