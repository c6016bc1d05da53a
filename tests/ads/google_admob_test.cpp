// The first network's wrapper: the banner, the interstitial, and the rewarded video whose
// asynchronous events become one answer delivered from the frame loop after the video closes.
#include <gtest/gtest.h>

#include "ads/google_admob.h"
#include "ads_scene.h"

namespace {

using ads_scene::AdsScene;
using ads_scene::Answers;
using plat::VideoOutcome;
using tr::GoogleAdmob;

TEST(GoogleAdmob, ReadingTheRewardedVideoStartsALoad) {
  AdsScene scene;
  plat::RewardBasedVideoAd* ad = GoogleAdmob::RewardedAd();
  ASSERT_NE(ad, nullptr);
  EXPECT_FALSE(ad->IsLoaded());
  scene.Run(0.6f);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_EQ(GoogleAdmob::RewardedAd(), ad);
}

TEST(GoogleAdmob, ShowingWithNothingLoadedDoesNothing) {
  AdsScene scene;
  Answers answers;
  GoogleAdmob::ShowRewardedAd(answers.callback());
  EXPECT_FALSE(scene.engine.ads().videoOnScreen());
  EXPECT_EQ(scene.host->runningRoutines("RewardedAdStateListener"), 0);
  scene.Run(1);
  scene.Ad(VideoOutcome::Close);
  EXPECT_TRUE(answers.got.empty());
}

TEST(GoogleAdmob, WithNoPlayScreenToAnswerFromNoVideoIsShown) {
  struct Case {
    const char* label;
    void (*leave)(AdsScene&);
  };
  const Case cases[] = {
      {"no play screen", [](AdsScene& s) { s.engine.scene().destroy(s.host->object()); }},
      {"the play screen off", [](AdsScene& s) { s.host->object().setActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AdsScene scene;
    GoogleAdmob::RewardedAd();
    scene.Run(0.6f);
    ASSERT_TRUE(GoogleAdmob::CanShowRewardedAd());
    c.leave(scene);
    scene.Step();
    EXPECT_FALSE(GoogleAdmob::CanShowRewardedAd());
    Answers answers;
    GoogleAdmob::ShowRewardedAd(answers.callback());
    EXPECT_FALSE(scene.engine.ads().videoOnScreen());
    EXPECT_TRUE(GoogleAdmob::RewardedAd()->IsLoaded()) << "the video is kept for a later show";
    scene.Ad(VideoOutcome::Reward);
    scene.Ad(VideoOutcome::Close);
    EXPECT_TRUE(answers.got.empty());
  }
}

TEST(GoogleAdmob, TheAnswerComesFromTheFrameLoopAfterTheClose) {
  struct Case {
    std::vector<VideoOutcome> outcomes;
    bool rewarded;
  };
  const Case cases[] = {{{VideoOutcome::Reward, VideoOutcome::Close}, true},
                        {{VideoOutcome::Close}, false},
                        {{VideoOutcome::Skip}, false},
                        {{VideoOutcome::Fail}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewarded);
    AdsScene scene;
    GoogleAdmob::RewardedAd();
    scene.Run(0.6f);
    Answers answers;
    GoogleAdmob::ShowRewardedAd(answers.callback());
    ASSERT_TRUE(scene.engine.ads().videoOnScreen());
    scene.Run(1);
    EXPECT_TRUE(answers.got.empty());
    for (VideoOutcome o : c.outcomes)
      scene.Ad(o);
    // The close reaches the listener routine within the frame that delivered it.
    EXPECT_EQ(answers.got, std::vector<bool>{c.rewarded});
    scene.Run(1);
    EXPECT_EQ(answers.got.size(), 1u);
  }
}

TEST(GoogleAdmob, TheNextVideoLoadsWhileOneIsShownAndInheritsNoReward) {
  AdsScene scene;
  GoogleAdmob::RewardedAd();
  scene.Run(0.6f);
  Answers first, second;
  GoogleAdmob::ShowRewardedAd(first.callback());
  scene.Ad(VideoOutcome::Reward);
  scene.Run(0.6f);
  EXPECT_TRUE(GoogleAdmob::RewardedAd()->IsLoaded());  // requested again at the show
  scene.Ad(VideoOutcome::Close);
  GoogleAdmob::ShowRewardedAd(second.callback());
  scene.Ad(VideoOutcome::Close);
  EXPECT_EQ(first.got, std::vector<bool>{true});
  EXPECT_EQ(second.got, std::vector<bool>{false});
}

TEST(GoogleAdmob, BannerLoadsAtTheBottom) {
  AdsScene scene;
  GoogleAdmob::isBannerLoaded = false;
  GoogleAdmob::RequestBanner();
  ASSERT_TRUE(GoogleAdmob::bannerView);
  EXPECT_EQ(GoogleAdmob::bannerView->position(), plat::AdPosition::Bottom);
  EXPECT_FALSE(GoogleAdmob::isBannerLoaded);
  scene.Run(0.6f);
  EXPECT_TRUE(GoogleAdmob::isBannerLoaded);
}

TEST(GoogleAdmob, InterstitialShowsOnlyOnceLoaded) {
  AdsScene scene;
  GoogleAdmob::RequestInterstitial();
  ASSERT_TRUE(GoogleAdmob::interstitial);
  std::atomic<int> opened{0};
  GoogleAdmob::interstitial->OnAdOpening.add([&] { ++opened; });
  GoogleAdmob::ShowInterstitial();  // still loading: the wrapper does not even ask
  scene.Step();
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(scene.engine.log().contains("ad: the interstitial is not loaded yet"));
  scene.Run(0.6f);
  GoogleAdmob::CallBigBanner();
  scene.Step();
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(GoogleAdmob::interstitial->IsLoaded());
}

TEST(GoogleAdmob, AccountsComeFromTheSettings) {
  AdsScene scene;
  EXPECT_EQ(GoogleAdmob::createAdRequest().testDevices,
            std::vector<std::string>{"0123456789ABCDEF0123456789ABCDEF"});
  // Without settings no request can load.
  plat::Engine bare;
  bare.assets().add<plat::AdNetworkSettings>(
      plat::FirstAdNetwork::kSettingsName,
      {plat::FirstAdNetwork::kSettingsName, true, 0.1f, plat::VideoEnd::Script, 5});
  GoogleAdmob::RequestRewardedAd();
  for (int i = 0; i < 20; ++i)
    bare.step(ads_scene::kDt);
  EXPECT_FALSE(GoogleAdmob::RewardedAd()->IsLoaded());
  EXPECT_TRUE(bare.log().contains("ad unit id '' is not of the network's form"));
}

}  // namespace
