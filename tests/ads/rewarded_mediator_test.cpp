// The rewarded-video mediator: the first network preferred, the second used only when the first
// has nothing loaded, and the pending-callback rules of the second network.
#include <gtest/gtest.h>

#include "ads/google_admob.h"
#include "ads/rewarded_mediator.h"
#include "ads_scene.h"

namespace {

using ads_scene::AdsScene;
using ads_scene::Answers;
using plat::VideoOutcome;
using tr::RewardedMediator;

class Mediator : public ::testing::Test {
 protected:
  // Starts the mediator with the given networks filled; their videos load in half a second.
  void Start(bool first, bool second) {
    scene.Network(plat::FirstAdNetwork::kSettingsName, first);
    scene.Network(plat::VideoAdNetwork::kSettingsName, second);
    RewardedMediator::Init();
    scene.Run(0.6f);
  }
  bool SecondReady() { return scene.engine.ads().second().IsReady("rewardedVideo"); }
  AdsScene scene;
};

TEST_F(Mediator, InitStartsBothNetworks) {
  Start(true, true);
  EXPECT_TRUE(tr::GoogleAdmob::RewardedAd()->IsLoaded());
  EXPECT_TRUE(scene.engine.ads().second().IsInitialized());
  EXPECT_FALSE(scene.engine.ads().second().IsTestMode());
  EXPECT_TRUE(SecondReady());
}

TEST_F(Mediator, BothReadyTheFirstNetworkShows) {
  Start(true, true);
  EXPECT_TRUE(RewardedMediator::IsReady());
  Answers answers;
  RewardedMediator::Show(answers.callback());
  EXPECT_TRUE(scene.engine.ads().first().RewardBasedVideo().IsShowing());
  EXPECT_TRUE(scene.engine.ads().second().showing().empty());
  EXPECT_TRUE(SecondReady());
  scene.Ad(VideoOutcome::Reward);
  scene.Ad(VideoOutcome::Close);
  EXPECT_EQ(answers.got, std::vector<bool>{true});
}

TEST_F(Mediator, OnlyTheFirstReadyItIsReadyAndShows) {
  Start(true, false);
  ASSERT_FALSE(SecondReady());
  EXPECT_TRUE(RewardedMediator::IsReady());
  Answers answers;
  RewardedMediator::Show(answers.callback());
  EXPECT_TRUE(scene.engine.ads().first().RewardBasedVideo().IsShowing());
  scene.Ad(VideoOutcome::Close);
  EXPECT_EQ(answers.got, std::vector<bool>{false});
}

// The first network's answer comes through the play screen; while it is off, only the second
// network can show.
TEST(MediatorWithoutAPlayScreen, TheFirstNetworkCountsAsNotReady) {
  for (bool second : {true, false}) {
    SCOPED_TRACE(second ? "the second network ready" : "neither can show");
    AdsScene fresh;
    fresh.Network(plat::FirstAdNetwork::kSettingsName, true);
    fresh.Network(plat::VideoAdNetwork::kSettingsName, second);
    RewardedMediator::Init();
    fresh.Run(0.6f);
    fresh.host->object().setActive(false);
    ASSERT_TRUE(tr::GoogleAdmob::RewardedAd()->IsLoaded());
    EXPECT_EQ(RewardedMediator::IsReady(), second);
    Answers answers;
    RewardedMediator::Show(answers.callback());
    EXPECT_FALSE(fresh.engine.ads().first().RewardBasedVideo().IsShowing());
    EXPECT_EQ(fresh.engine.ads().videoOnScreen(), second);
    fresh.Ad(VideoOutcome::Reward);
    fresh.Ad(VideoOutcome::Close);
    EXPECT_EQ(answers.got, second ? std::vector<bool>{true} : std::vector<bool>{});
  }
}

TEST_F(Mediator, OnlyTheSecondReadyItShowsAndAnswersOnce) {
  Start(false, true);
  EXPECT_TRUE(RewardedMediator::IsReady());
  Answers answers;
  RewardedMediator::Show(answers.callback());
  EXPECT_EQ(scene.engine.ads().second().showing(), "rewardedVideo");
  scene.Ad(VideoOutcome::Reward);
  EXPECT_TRUE(answers.got.empty());
  scene.Ad(VideoOutcome::Close);
  EXPECT_EQ(answers.got, std::vector<bool>{true});
}

TEST_F(Mediator, SkippedAnswersFalseAndALaterFinishCallsNothing) {
  Start(false, true);
  Answers answers;
  RewardedMediator::Show(answers.callback());
  scene.Ad(VideoOutcome::Skip);
  EXPECT_EQ(answers.got, std::vector<bool>{false});
  // A finish without a new show through the mediator reaches no one.
  scene.Run(0.6f);
  scene.engine.ads().second().Show("rewardedVideo");
  scene.Ad(VideoOutcome::Reward);
  scene.Ad(VideoOutcome::Close);
  EXPECT_EQ(answers.got, std::vector<bool>{false});
}

TEST_F(Mediator, AShowWhileTheSecondNetworksVideoIsOnScreenChangesNothing) {
  Start(false, true);
  Answers first, second;
  RewardedMediator::Show(first.callback());
  EXPECT_FALSE(RewardedMediator::IsReady());  // the placement is on screen, not ready
  RewardedMediator::Show(second.callback());
  scene.Ad(VideoOutcome::Fail);
  EXPECT_EQ(first.got, std::vector<bool>{false});
  EXPECT_TRUE(second.got.empty());
}

TEST_F(Mediator, NeitherReadyShowLeavesNothingPending) {
  Start(false, false);
  EXPECT_FALSE(RewardedMediator::IsReady());
  Answers answers;
  RewardedMediator::Show(answers.callback());
  EXPECT_FALSE(scene.engine.ads().videoOnScreen());
  scene.engine.assets().add<plat::AdNetworkSettings>(
      plat::VideoAdNetwork::kSettingsName,
      {plat::VideoAdNetwork::kSettingsName, true, 0.1f, plat::VideoEnd::Script, 5});
  scene.engine.ads().second().Load("rewardedVideo");
  scene.Run(0.2f);
  scene.engine.ads().second().Show("rewardedVideo");
  scene.Ad(VideoOutcome::Fail);
  EXPECT_TRUE(answers.got.empty());
}

}  // namespace
