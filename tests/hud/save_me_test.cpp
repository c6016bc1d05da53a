// The save-me flow: the price and the strict coin rule, the limit of four revivals, the result
// when no option is available or when the countdown runs out, giving up, and the video revival
// with the countdown waiting while the video is on screen.
#include <gtest/gtest.h>

#include "hud_scene.h"

namespace {

using hud_scene::HudScene;
using hud_scene::Shown;
using plat::VideoOutcome;

TEST(SaveMe, CoinOptionNeedsMoreStoredCoinsThanThePrice) {
  struct Case {
    int stored;
    int revivals;
    bool shown;
    const char* price;
  };
  const Case cases[] = {
      {400, 0, false, ""},         {401, 0, true, "400 Coins"},   {600, 1, false, ""},
      {601, 1, true, "600 Coins"}, {1001, 3, true, "1000 Coins"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    HudScene scene;
    scene.Begin();
    scene.LoadVideo();  // so that the panel opens even without the coin option
    tr::GameData::SaveCoin(c.stored);
    scene.run->revivalCount = c.revivals;
    scene.play->DieEvent();
    EXPECT_TRUE(Shown(scene.play->savemeGroup));
    EXPECT_TRUE(Shown(scene.play->blackScreen));
    EXPECT_EQ(scene.OptionShown(scene.play->saveMeUsingGold), c.shown);
    if (c.shown) {
      EXPECT_EQ(scene.play->goldTextOfSaveMe->text, c.price);
    }
  }
}

TEST(SaveMe, PayingWithCoinsRevivesAndLeavesTheRest) {
  HudScene scene;
  scene.Begin();
  tr::GameData::SaveCoin(401);
  scene.run->coin = 7;
  scene.run->distance = 120;
  scene.play->DieEvent();
  scene.Click("SaveMeCoinButton");
  EXPECT_EQ(tr::GameData::LoadCoin(), 1);
  EXPECT_EQ(scene.run->revivalCount, 1);
  EXPECT_FLOAT_EQ(scene.run->life, 1);
  EXPECT_FLOAT_EQ(scene.run->coin, 7);
  EXPECT_FLOAT_EQ(scene.run->distance, 120);
  EXPECT_EQ(scene.Logged("Reviving"), 1);
  EXPECT_TRUE(Shown(scene.play->playGroup));
  EXPECT_FALSE(Shown(scene.play->savemeGroup) || Shown(scene.play->blackScreen));
  // The countdown runs on behind the hidden panel but no longer ends the run.
  scene.Run(4);
  EXPECT_FALSE(Shown(scene.play->resultGroup));
  EXPECT_TRUE(scene.run->isPlaying);
}

TEST(SaveMe, FourRevivalsThenStraightToTheResult) {
  HudScene scene;
  scene.Begin();
  tr::GameData::SaveCoin(10000);
  int stored = 10000;
  for (int price : {400, 600, 800, 1000}) {
    scene.play->DieEvent();
    ASSERT_TRUE(Shown(scene.play->savemeGroup));
    EXPECT_EQ(scene.play->goldTextOfSaveMe->text, std::to_string(price) + " Coins");
    scene.Click("SaveMeCoinButton");
    stored -= price;
    EXPECT_EQ(tr::GameData::LoadCoin(), stored);
  }
  EXPECT_EQ(scene.run->revivalCount, 4);
  scene.ClearEvents();
  scene.play->DieEvent();
  scene.Step();
  EXPECT_TRUE(Shown(scene.play->resultGroup));
  EXPECT_EQ(scene.Panel("savemeGroup", true), 0);
}

TEST(SaveMe, NoOptionShowsTheResultAtOnce) {
  HudScene scene;
  scene.Begin();  // no stored coins, and the video is still loading
  scene.run->coin = 12;
  scene.play->DieEvent();
  EXPECT_TRUE(Shown(scene.play->resultGroup));
  EXPECT_FALSE(Shown(scene.play->savemeGroup));
  EXPECT_EQ(tr::GameData::LoadCoin(), 12);
  scene.Run(4);
  EXPECT_EQ(tr::GameData::LoadCoin(), 12);
}

TEST(SaveMe, CountdownEndShowsTheResultOnce) {
  HudScene scene;
  scene.Begin();
  tr::GameData::SaveCoin(1000);
  scene.run->coin = 5;
  scene.ClearEvents();
  scene.play->DieEvent();
  scene.Run(1.5f);
  EXPECT_NEAR(scene.play->savemeSlider->value, 0.5f, 0.02f);
  EXPECT_FALSE(Shown(scene.play->resultGroup));
  scene.Run(1.6f);
  EXPECT_TRUE(Shown(scene.play->resultGroup));
  EXPECT_FLOAT_EQ(scene.play->savemeSlider->value, 0);
  scene.Run(4);
  EXPECT_EQ(scene.Panel("resultGroup", true), 1);
  EXPECT_EQ(tr::GameData::LoadCoin(), 1005);
  EXPECT_EQ(scene.Logged("SaveCoin1005"), 1);
}

TEST(SaveMe, GivingUpClearsTheCountdownsEnd) {
  HudScene scene;
  scene.Begin();
  tr::GameData::SaveCoin(1000);
  scene.run->coin = 5;
  scene.ClearEvents();
  scene.play->DieEvent();
  scene.Run(1);
  // The play panel (with its pause button) stays up under the save-me panel.
  scene.Click("PauseButton");
  scene.Click("GiveUpButton");
  EXPECT_TRUE(Shown(scene.play->resultGroup));
  scene.Run(4);
  EXPECT_EQ(scene.Panel("resultGroup", true), 1);
  EXPECT_EQ(tr::GameData::LoadCoin(), 1005);
}

TEST(SaveMe, VideoRevivalWaitsForTheVideoAndCountsAsARevival) {
  HudScene scene;
  scene.Begin();
  scene.LoadVideo();
  tr::GameData::SaveCoin(1000);
  scene.play->DieEvent();
  ASSERT_TRUE(scene.OptionShown(scene.play->saveMeUsingWatchVideo));
  scene.Click("SaveMeVideoButton");
  ASSERT_TRUE(scene.engine.ads().videoOnScreen());
  scene.Run(3.5f);  // longer than the countdown: it waits while the video is on screen
  EXPECT_FALSE(Shown(scene.play->resultGroup));
  scene.Ad(VideoOutcome::Reward);
  EXPECT_EQ(scene.run->revivalCount, 0);  // rewarded, but the video is still on screen
  scene.Ad(VideoOutcome::Close);
  EXPECT_EQ(scene.run->revivalCount, 1);
  EXPECT_TRUE(Shown(scene.play->playGroup));
  EXPECT_FALSE(Shown(scene.play->savemeGroup));
  EXPECT_EQ(tr::GameData::LoadCoin(), 1000);
  // The next death asks the higher price.
  scene.play->DieEvent();
  EXPECT_EQ(scene.play->goldTextOfSaveMe->text, "600 Coins");
}

TEST(SaveMe, VideoClosedEarlyLeavesThePanelAndTheCountdownGoesOn) {
  HudScene scene;
  scene.Begin();
  scene.LoadVideo();
  scene.play->DieEvent();
  scene.Run(1);
  scene.Click("SaveMeVideoButton");
  scene.Run(2);
  scene.Ad(VideoOutcome::Close);
  EXPECT_TRUE(Shown(scene.play->savemeGroup));
  EXPECT_EQ(scene.run->revivalCount, 0);
  scene.Run(1.5f);
  EXPECT_FALSE(Shown(scene.play->resultGroup));
  scene.Run(0.6f);  // two seconds of countdown had run before the video
  EXPECT_TRUE(Shown(scene.play->resultGroup));
}

TEST(SaveMe, RewardAfterTheResultRevivesNothing) {
  HudScene scene;
  scene.Begin();
  scene.LoadVideo();
  scene.run->coin = 3;
  scene.play->DieEvent();
  scene.Click("SaveMeVideoButton");
  scene.play->ClickOnResideGameButton();
  scene.Ad(VideoOutcome::Reward);
  scene.Ad(VideoOutcome::Close);
  scene.Step();
  EXPECT_EQ(scene.run->revivalCount, 0);
  EXPECT_FALSE(scene.run->isPlaying);
  EXPECT_TRUE(Shown(scene.play->resultGroup));
  EXPECT_EQ(tr::GameData::LoadCoin(), 3);
}

}  // namespace
