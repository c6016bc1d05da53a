// The simulated ad networks: loads that take their time and may find no fill, ad unit ids of the
// network's form, events delivered on the first network's own thread, the shown video driven by
// outcomes, and the second network's placements and listener.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ads_scene.h"
#include "platform/ads/ad_networks.h"

namespace {

using ads_scene::AdsScene;
using plat::VideoOutcome;

// A well-formed id is the prefix ca-app-pub-, 16 digits, a slash and 10 digits. The bad ones are
// empty, one digit short before the slash, one digit short after it, without the second part, with
// another prefix, and with a letter as the 16th character.
TEST(AdNetworks, AdUnitIdsHaveTheNetworksForm) {
  EXPECT_TRUE(plat::isAdUnitId("ca-app-pub-1111222233334444/1000000001"));
  for (const char* bad :
       {"", "ca-app-pub-111122223333444/1000000001", "ca-app-pub-1111222233334444/100000001",
        "ca-app-pub-1111222233334444", "xx-app-pub-1111222233334444/1000000001",
        "ca-app-pub-111122223333444a/1000000001"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(plat::isAdUnitId(bad));
  }
}

TEST(AdNetworks, FirstNetworkEventsArriveOnItsOwnThread) {
  AdsScene scene;
  plat::FirstAdNetwork& network = scene.engine.ads().first();
  plat::BannerView& banner =
      network.CreateBanner("ca-app-pub-1111222233334444/1000000001", plat::AdSize::SmartBanner,
                           plat::AdPosition::Bottom);
  // The handler writes the plain deliveredOn first and the atomic flag second, so a test thread
  // that sees the flag set also sees the id. Swapping the two writes would make the later read of
  // deliveredOn a race.
  std::atomic<bool> loaded{false};
  std::thread::id deliveredOn;
  banner.OnAdLoaded.add([&] {
    deliveredOn = std::this_thread::get_id();
    loaded = true;
  });
  banner.LoadAd({});
  // The scene's load time is 0.5 s. Run rounds to whole frames: 0.45 s is 27 frames, still too
  // early, and the 6 frames after it make 33, or 0.55 s, just past the load.
  scene.Run(0.45f);
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(banner.IsLoaded());
  scene.Run(0.1f);
  EXPECT_TRUE(loaded);  // delivered before the frame's game logic ran
  EXPECT_TRUE(banner.IsLoaded());
  // No Show call is needed: a loaded banner is on screen until Hide.
  EXPECT_TRUE(banner.IsShown());
#if !defined(__EMSCRIPTEN__)
  EXPECT_NE(deliveredOn, std::this_thread::get_id());
#endif
  banner.Hide();
  EXPECT_FALSE(banner.IsShown());
}

TEST(AdNetworks, NoFillOrABadIdFailsTheLoad) {
  struct Case {
    bool fill;
    const char* id;
    const char* message;
  };
  // The second case keeps fill on, so only the id can make that load fail.
  const Case cases[] = {{false, "ca-app-pub-1111222233334444/1000000002", "No fill"},
                        {true, "ca-app-pub-0/1", "Invalid ad unit id"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    AdsScene scene;
    scene.Network(plat::FirstAdNetwork::kSettingsName, c.fill);
    plat::InterstitialAd& ad = scene.engine.ads().first().CreateInterstitial(c.id);
    std::string failure;
    ad.OnAdFailedToLoad.add([&](const std::string& m) { failure = m; });
    ad.LoadAd({});
    // 60 frames, twice the load time, so the failure has been reported by the checks below.
    scene.Run(1);
    EXPECT_EQ(failure, c.message);
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_FALSE(ad.Show());
    EXPECT_TRUE(scene.engine.log().contains("ad: the interstitial is not loaded yet"));
  }
}

TEST(AdNetworks, RewardedVideoStaysOnScreenUntilClosed) {
  AdsScene scene;
  plat::RewardBasedVideoAd& video = scene.engine.ads().first().RewardBasedVideo();
  // Counted in atomics because the first network raises its events on a thread of its own.
  std::atomic<int> rewards{0}, closes{0};
  video.OnAdRewarded.add([&](const plat::AdReward&) { ++rewards; });
  video.OnAdClosed.add([&] { ++closes; });
  EXPECT_FALSE(video.Show());  // nothing loaded
  video.LoadAd({}, "ca-app-pub-1111222233334444/1000000003");
  scene.Run(0.6f);
  ASSERT_TRUE(video.Show());
  // Showing uses the loaded ad up, so another show needs another LoadAd.
  EXPECT_FALSE(video.IsLoaded());
  EXPECT_TRUE(scene.engine.ads().videoOnScreen());
  // The reward and the close are separate outcomes: the video stays up after the first. Ad queues
  // an outcome and steps one frame, so its effect can be checked straight away.
  scene.Ad(VideoOutcome::Reward);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(video.IsShowing());
  scene.Ad(VideoOutcome::Close);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(scene.engine.ads().videoOnScreen());
  scene.Ad(VideoOutcome::Close);  // nothing on screen any more
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(scene.engine.log().contains("ad: no video is on screen"));
}

TEST(AdNetworks, AVideoLeftAloneEndsAsTheSettingsSay) {
  AdsScene scene;
  // These settings replace the scene's, under which a video waits for a scripted outcome. Here
  // loading takes 0.1 s, and a video left alone ends with a reward after 2 s.
  scene.engine.assets().add<plat::AdNetworkSettings>(
      plat::FirstAdNetwork::kSettingsName,
      {plat::FirstAdNetwork::kSettingsName, true, 0.1f, plat::VideoEnd::Reward, 2});
  plat::RewardBasedVideoAd& video = scene.engine.ads().first().RewardBasedVideo();
  std::atomic<int> rewards{0}, closes{0};
  video.OnAdRewarded.add([&](const plat::AdReward&) { ++rewards; });
  video.OnAdClosed.add([&] { ++closes; });
  video.LoadAd({}, "ca-app-pub-1111222233334444/1000000003");
  scene.Run(0.2f);
  ASSERT_TRUE(video.Show());
  // 114 frames, 1.9 s into the 2 s video, so it is still open. The next 12 frames bring it to 2.1
  // s, and both the reward and the close have come.
  scene.Run(1.9f);
  EXPECT_EQ(closes, 0);
  scene.Run(0.2f);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 1);
}

// Keeps every callback as one line of text in order of arrival, so a single comparison checks
// which events came, how often and in what order. The show result is written as its enum number,
// and the test builds its expected line with the same cast.
struct Listener : plat::VideoAdListener {
  std::vector<std::string> heard;
  void OnAdsReady(const std::string& p) override { heard.push_back("ready " + p); }
  void OnAdsDidError(const std::string& m) override { heard.push_back("error " + m); }
  void OnAdsDidStart(const std::string& p) override { heard.push_back("start " + p); }
  void OnAdsDidFinish(const std::string& p, plat::ShowResult r) override {
    heard.push_back("finish " + p + " " + std::to_string(static_cast<int>(r)));
  }
};

TEST(AdNetworks, SecondNetworkFinishesWithTheOutcome) {
  struct Case {
    std::vector<VideoOutcome> outcomes;
    plat::ShowResult result;
  };
  // Closing counts as finished only when a reward came before it; a close on its own gives the
  // same result as a skip.
  const Case cases[] = {{{VideoOutcome::Reward, VideoOutcome::Close}, plat::ShowResult::Finished},
                        {{VideoOutcome::Close}, plat::ShowResult::Skipped},
                        {{VideoOutcome::Skip}, plat::ShowResult::Skipped},
                        {{VideoOutcome::Fail}, plat::ShowResult::Failed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.result));
    AdsScene scene;
    plat::VideoAdNetwork& network = scene.engine.ads().second();
    Listener listener;
    network.Initialize("1234567", false);
    network.AddListener(&listener);
    // A listener registered twice would hear each event twice, and the exact list compared below
    // would not match.
    network.AddListener(&listener);  // once is enough
    network.Load("rewardedVideo");
    EXPECT_FALSE(network.IsReady("rewardedVideo"));
    scene.Run(0.6f);
    ASSERT_TRUE(network.IsReady("rewardedVideo"));
    network.Show("rewardedVideo");
    EXPECT_FALSE(network.IsReady("rewardedVideo"));
    for (VideoOutcome o : c.outcomes)
      scene.Ad(o);
    const std::string finish = "finish rewardedVideo " + std::to_string(static_cast<int>(c.result));
    // Compared before the next run, because the automatic reload may add another ready line.
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"ready rewardedVideo", "start rewardedVideo", finish}));
    scene.Run(0.6f);  // it loads the placement again by itself
    EXPECT_TRUE(network.IsReady("rewardedVideo"));
  }
}

TEST(AdNetworks, SecondNetworkWithABadGameIdNeverGetsReady) {
  AdsScene scene;
  plat::VideoAdNetwork& network = scene.engine.ads().second();
  // Five digits where seven are needed. The run below lasts twice the load time, so the placement
  // is not merely late.
  network.Initialize("12345", false);
  network.Load("rewardedVideo");
  scene.Run(1);
  EXPECT_FALSE(network.IsReady("rewardedVideo"));
  EXPECT_TRUE(scene.engine.log().contains("video network game id '12345' is not 7 digits"));
}

}  // namespace
