// The ways through the panels after a death: the result is shown and the run's coins banked once,
// whatever is pressed after it, and it stays up until Restart or Exit; a pause (the pause button,
// or the window's Escape and loss of focus, which call the same operation) holds the save-me
// countdown, and Resume returns to the panel with the time it had left.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hud_scene.h"

namespace {

using hud_scene::HudScene;
using hud_scene::Shown;
using plat::VideoOutcome;

constexpr int kStored = 1000;
// The fractions show where values are cut: coins count as 55 and distance as 100, so the score is
// 100 + 550 = 650. Uncut values would give 655.7.
constexpr float kRunCoins = 55.5f;
constexpr float kRunDistance = 100.7f;
const std::string kScore = "650";  // 100 + 10 x 55

// Counts log lines that begin with "SaveCoin", whatever amount follows. A second write of the same
// total would leave the stored coins unchanged, so the balance alone could not reveal it.
int SaveCoinLines(HudScene& scene) {
  int n = 0;
  for (const auto& line : scene.engine.log().lines())
    if (line.text.rfind("SaveCoin", 0) == 0) ++n;
  return n;
}

// What Escape or loss of focus does in the window and the browser.
void WindowPause(HudScene& scene) {
  // Calls the handler directly instead of queueing a click, so it gets through even when the pause
  // button is hidden or covered, as Escape would.
  scene.play->ClickOnPauseButton();
  scene.Step();
}

// Runs each of the 4 ways to the result with each of the 7 follow-ups, 28 combinations, and gives
// every one a fresh scene so that nothing banked or shown carries over.
TEST(PanelPaths, TheResultBanksOnceAndStaysUpWhateverIsPressedAfterIt) {
  struct Way {
    const char* label;
    std::function<void(HudScene&)> reach;
  };
  const Way ways[] = {
      {"the countdown runs out",
       [](HudScene& s) {
         s.Die();
         // Just past the three seconds of the save-me countdown.
         s.Run(3.2f);
       }},
      {"given up on the save-me panel",
       [](HudScene& s) {
         s.Die();
         s.Click("PauseButton");
         s.Click("GiveUpButton");
       }},
      {"given up while dying, before the death call",
       [](HudScene& s) {
         // Sets the life directly instead of using Die, which would also wait for the death call;
         // here the pause and the giving up have to come first.
         s.run->life = 0;
         s.Click("PauseButton");
         s.Click("GiveUpButton");
         s.Run(2.1f);  // the runner's death call comes after the result
       }},
      {"every revival used",
       [](HudScene& s) {
         // With no revival left, the death call leads straight to the result, without the save-me
         // panel or its countdown.
         s.run->revivalCount = tr::PlayGuiManager::kMaxRevivals;
         s.Die();
       }},
  };
  struct After {
    const char* label;
    std::function<void(HudScene&)> press;
  };
  const After afters[] = {
      {"nothing", [](HudScene&) {}},
      {"pause button, then give up",
       [](HudScene& s) {
         s.Click("PauseButton");
         s.Click("GiveUpButton");
       }},
      {"pause button, then restart on the pause panel",
       [](HudScene& s) {
         s.Click("PauseButton");
         s.Click("PauseRestartButton");
       }},
      {"window pause, then resume",
       [](HudScene& s) {
         WindowPause(s);
         s.Click("ResumeButton");
       }},
      {"window pause, then give up",
       [](HudScene& s) {
         WindowPause(s);
         s.Click("GiveUpButton");
       }},
      {"the result asked for again", [](HudScene& s) { s.play->ShowResult(); }},
      {"a late death call", [](HudScene& s) { s.play->DieEvent(); }},
  };
  for (const Way& way : ways) {
    for (const After& after : afters) {
      SCOPED_TRACE(std::string(way.label) + " / " + after.label);
      HudScene scene;
      scene.Begin();
      // Begin has to come first, since it resets the run and would wipe the coins and distance set
      // below.
      tr::GameData::SaveCoin(kStored);
      scene.run->coin = kRunCoins;
      scene.run->distance = kRunDistance;
      // Removes the SaveCoin line written by the setup above, so that the count of one below
      // stands for the result's own banking.
      scene.engine.log().clear();
      way.reach(scene);
      // Adds a failure and moves on; an ASSERT would leave the whole test and skip the remaining
      // combinations.
      if (!Shown(scene.play->resultGroup)) {
        ADD_FAILURE() << "no result";
        continue;
      }
      // From here on the recorded panel events belong to the follow-up alone.
      scene.ClearEvents();
      after.press(scene);
      // Longer than the two second death call and the three second countdown, so anything still
      // pending has time to go off.
      scene.Run(4);

      EXPECT_EQ(tr::GameData::LoadCoin(), kStored + 55);
      EXPECT_EQ(SaveCoinLines(scene), 1);
      EXPECT_TRUE(Shown(scene.play->resultGroup));
      EXPECT_TRUE(Shown(scene.play->blackScreen));
      EXPECT_FALSE(Shown(scene.play->pauseGroup));
      EXPECT_FALSE(Shown(scene.play->savemeGroup));
      // Catches a result panel that was hidden and shown again, which the Shown check above would
      // miss.
      EXPECT_EQ(scene.Panel("resultGroup", false), 0);
      EXPECT_EQ(scene.play->resultScoreLabel->text, kScore);
      EXPECT_EQ(scene.play->resultCoinLabel->text, "55");
      EXPECT_TRUE(scene.play->resultHighScore->activeSelf()) << "the new best stays marked";
      EXPECT_EQ(tr::GameData::LoadScore(), 650);
      EXPECT_FALSE(scene.run->isPlaying);
      EXPECT_FALSE(scene.run->pause);

      // The result leads on.
      scene.Click("RestartButton");
      EXPECT_TRUE(scene.run->isPlaying);
      EXPECT_FALSE(Shown(scene.play->resultGroup));
      EXPECT_TRUE(Shown(scene.play->playGroup));
    }
  }
}

// secondsLeft is the three second countdown less the time it ran before the pause: 3 - 1 = 2 in
// the first two cases, and the full 3 when the panel opens while already paused.
TEST(PanelPaths, APauseHoldsTheSaveMeCountdownAndResumeReturnsToIt) {
  struct Case {
    const char* label;
    std::function<void(HudScene&)> pause;
    float secondsLeft;
  };
  const Case cases[] = {
      {"pause button during the countdown",
       [](HudScene& s) {
         s.Die();
         s.Run(1);
         s.Click("PauseButton");
       },
       2},
      {"window pause during the countdown",
       [](HudScene& s) {
         s.Die();
         s.Run(1);
         WindowPause(s);
       },
       2},
      {"window pause while dying: the panel opens under the pause panel",
       [](HudScene& s) {
         // The pause falls inside the two seconds between losing the life and the death call, so
         // the call arrives with the pause panel up.
         s.run->life = 0;
         s.Step();
         WindowPause(s);
         s.Run(2.1f);  // the death call comes
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    HudScene scene;
    scene.Begin();
    tr::GameData::SaveCoin(kStored);
    scene.run->coin = kRunCoins;
    c.pause(scene);
    scene.Run(6);  // twice the countdown
    EXPECT_TRUE(Shown(scene.play->pauseGroup));
    EXPECT_FALSE(Shown(scene.play->savemeGroup));
    EXPECT_FALSE(Shown(scene.play->resultGroup));
    EXPECT_EQ(tr::GameData::LoadCoin(), kStored);

    scene.Click("ResumeButton");
    EXPECT_TRUE(Shown(scene.play->savemeGroup));
    EXPECT_TRUE(Shown(scene.play->blackScreen));
    EXPECT_FALSE(Shown(scene.play->pauseGroup));
    EXPECT_TRUE(scene.OptionShown(scene.play->saveMeUsingGold));
    // Brackets the end of the countdown. Die runs 0.1 seconds past the death call, so with one
    // more second before the pause about 1.9 are left: after 1.8 the panel must still be up, and
    // after 2.1 the result must have replaced it.
    scene.Run(c.secondsLeft - 0.2f);
    EXPECT_FALSE(Shown(scene.play->resultGroup)) << "the countdown went on while paused";
    EXPECT_TRUE(Shown(scene.play->savemeGroup));
    scene.Run(0.3f);
    EXPECT_TRUE(Shown(scene.play->resultGroup));
    EXPECT_EQ(tr::GameData::LoadCoin(), kStored + 55);
  }
}

TEST(PanelPaths, TheSaveMePanelTakesItsButtonsAgainAfterResume) {
  HudScene scene;
  scene.Begin();
  tr::GameData::SaveCoin(kStored);
  scene.Die();
  WindowPause(scene);
  scene.Click("SaveMeCoinButton");  // hidden under the pause panel: takes no press
  EXPECT_EQ(scene.run->revivalCount, 0);
  scene.Click("ResumeButton");
  // The same press that did nothing under the pause panel now revives the runner and costs 400 of
  // the 1000 stored coins.
  scene.Click("SaveMeCoinButton");
  EXPECT_EQ(scene.run->revivalCount, 1);
  EXPECT_EQ(tr::GameData::LoadCoin(), kStored - 400);
  EXPECT_TRUE(Shown(scene.play->playGroup));
  EXPECT_FALSE(Shown(scene.play->savemeGroup) || Shown(scene.play->pauseGroup));
}

// After an early close the countdown stays held until Resume; after a reward the run goes on at
// once, with no Resume needed, and the pause panel is taken down too.
TEST(PanelPaths, AVideoEndingUnderThePausePanelKeepsTheCountdownHeldOrRevives) {
  for (VideoOutcome outcome : {VideoOutcome::Close, VideoOutcome::Reward}) {
    SCOPED_TRACE(outcome == VideoOutcome::Reward ? "rewarded" : "closed early");
    HudScene scene;
    scene.Begin();
    // Done before the death, so that a video is ready when the save-me panel offers one.
    scene.LoadVideo();
    scene.Die();
    scene.Run(1);
    scene.Click("SaveMeVideoButton");
    WindowPause(scene);  // the window loses its focus while the video is on screen
    scene.Ad(outcome);
    if (outcome == VideoOutcome::Reward) {
      // The reward and the closing of the video arrive as two separate outcomes; the revival is
      // checked once both have come.
      scene.Ad(VideoOutcome::Close);
      EXPECT_EQ(scene.run->revivalCount, 1);
      EXPECT_TRUE(Shown(scene.play->playGroup));
      EXPECT_FALSE(Shown(scene.play->pauseGroup) || Shown(scene.play->savemeGroup));
      continue;
    }
    scene.Run(6);
    EXPECT_FALSE(Shown(scene.play->resultGroup));
    EXPECT_TRUE(Shown(scene.play->pauseGroup));
    scene.Click("ResumeButton");
    EXPECT_TRUE(Shown(scene.play->savemeGroup));
    // One second of the countdown was used before the video, and neither the video nor the six
    // paused seconds may take more: the panel must last another 1.8 seconds and be gone 0.3 later.
    scene.Run(1.8f);
    EXPECT_FALSE(Shown(scene.play->resultGroup));
    scene.Run(0.3f);
    EXPECT_TRUE(Shown(scene.play->resultGroup));
  }
}

}  // namespace
