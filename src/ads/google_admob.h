#pragma once
// The wrapper of the first ad network: the bottom banner, the interstitial and the rewarded video,
// in class-wide state. The network's events may arrive on its own thread, so they only set atomic
// flags; the outcome of a rewarded video reaches the caller from a routine of the frame loop.

#include <atomic>
#include <functional>
#include <string>

#include "platform/ads/first_ad_network.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace tr {

class GoogleAdmob {
 public:
  GoogleAdmob() = delete;

  static inline plat::Handle<plat::BannerView> bannerView;
  static inline plat::Handle<plat::InterstitialAd> interstitial;
  static inline std::atomic<bool> isBannerLoaded{false};

  // The rewarded-video object, requesting a video first when there is none.
  static plat::RewardBasedVideoAd* RewardedAd();
  static void RequestRewardedAd();
  static void RequestBanner();
  static plat::AdRequest createAdRequest();
  static void RequestInterstitial();
  // Shows the interstitial when it has loaded.
  static void ShowInterstitial();
  static void CallBigBanner();
  // Whether ShowRewardedAd would show a video now: one has loaded and the play screen, which
  // hands the answer over, is there.
  static bool CanShowRewardedAd();
  // Shows the loaded rewarded video; `handler` gets, once and from the frame loop after the video
  // is closed, whether the reward was earned. With no loaded video, or no play screen to hand the
  // answer over, nothing is shown and `handler` is never called.
  static void ShowRewardedAd(std::function<void(bool)> handler);
  // Polls the two rewarded flags once per frame until the video is closed, then answers `action`.
  static plat::Routine RewardedAdStateListener(std::function<void(bool)> action);

  static void HandleAdLoaded();
  static void HandleAdFailedToLoad(const std::string& message);
  static void HandleAdOpened();
  static void HandleAdClosed();
  static void HandleInterstitialLoaded();
  static void HandleInterstitialFailedToLoad(const std::string& message);
  static void HandleInterstitialOpened();
  static void HandleInterstitialClosed();

 private:
  // Registers the reward and closed handlers on the rewarded video, once per video object.
  static void ListenToRewardedAd(plat::RewardBasedVideoAd& ad);

  static inline plat::Handle<plat::RewardBasedVideoAd> rewardedAd;
  static inline plat::Handle<plat::RewardBasedVideoAd> listenedAd;
  static inline std::atomic<bool> isRewardedSuccessful{false};
  static inline std::atomic<bool> isRewardedClosed{false};
};

}  // namespace tr
