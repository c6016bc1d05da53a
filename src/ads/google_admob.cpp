/*
 * Requests the first network's banner, interstitial and rewarded video, and carries a rewarded
 * video's outcome back to the caller. ShowRewardedAd() clears two flags, shows the video and
 * starts a routine on the play screen; the network's handlers set the flags, and the routine calls
 * the caller's handler once it sees the closed one. The flags are class-wide, so they can describe
 * one show at a time.
 */
#include "ads/google_admob.h"

#include "ads/ad_settings.h"
#include "hud/play_gui_manager.h"
#include "platform/core/engine.h"

namespace tr {

namespace {

// The play screen hosts the routine that hands a shown video's answer over; while there is none
// (or it is off screen) the answer could never come.
PlayGuiManager* AnswerHost() {
  PlayGuiManager* host = PlayGuiManager::instance.get();
  return host && host->isActiveAndEnabled() ? host : nullptr;
}

}  // namespace

plat::RewardBasedVideoAd* GoogleAdmob::RewardedAd() {
  if (!rewardedAd) RequestRewardedAd();
  return rewardedAd.get();
}

void GoogleAdmob::RequestRewardedAd() {
  rewardedAd = &plat::engine().ads().first().RewardBasedVideo();
  rewardedAd->LoadAd(createAdRequest(), AdSettings::Current().rewardedAdUnitId);
}

plat::AdRequest GoogleAdmob::createAdRequest() {
  plat::AdRequest request;
  request.addTestDevice(AdSettings::Current().testDeviceId);
  return request;
}

// The handlers are added before LoadAd(), so that an early event still finds them.
void GoogleAdmob::RequestBanner() {
  plat::BannerView& banner = plat::engine().ads().first().CreateBanner(
      AdSettings::Current().bannerAdUnitId, plat::AdSize::SmartBanner, plat::AdPosition::Bottom);
  bannerView = &banner;
  banner.OnAdLoaded.add([] { HandleAdLoaded(); });
  banner.OnAdFailedToLoad.add([](const std::string& message) { HandleAdFailedToLoad(message); });
  banner.OnAdOpening.add([] { HandleAdOpened(); });
  banner.OnAdClosed.add([] { HandleAdClosed(); });
  banner.LoadAd(createAdRequest());
}

void GoogleAdmob::RequestInterstitial() {
  plat::InterstitialAd& ad =
      plat::engine().ads().first().CreateInterstitial(AdSettings::Current().interstitialAdUnitId);
  interstitial = &ad;
  ad.OnAdLoaded.add([] { HandleInterstitialLoaded(); });
  ad.OnAdFailedToLoad.add(
      [](const std::string& message) { HandleInterstitialFailedToLoad(message); });
  ad.OnAdOpening.add([] { HandleInterstitialOpened(); });
  ad.OnAdClosed.add([] { HandleInterstitialClosed(); });
  ad.LoadAd(createAdRequest());
}

void GoogleAdmob::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void GoogleAdmob::CallBigBanner() {
  ShowInterstitial();
}

void GoogleAdmob::ListenToRewardedAd(plat::RewardBasedVideoAd& ad) {
  // Handlers are added, not replaced: registering again on the same object would pile up one more
  // pair with each show.
  if (listenedAd == &ad) return;
  listenedAd = &ad;
  ad.OnAdRewarded.add([](const plat::AdReward&) { isRewardedSuccessful = true; });
  ad.OnAdClosed.add([] { isRewardedClosed = true; });
}

// Asking is not free of effects: RewardedAd() starts a load when there is no video object yet.
bool GoogleAdmob::CanShowRewardedAd() {
  const plat::RewardBasedVideoAd* ad = RewardedAd();
  return ad && ad->IsLoaded() && AnswerHost();
}

void GoogleAdmob::ShowRewardedAd(std::function<void(bool)> handler) {
  plat::RewardBasedVideoAd* ad = RewardedAd();
  if (!ad || !ad->IsLoaded()) return;
  PlayGuiManager* host = AnswerHost();
  if (!host) {
    plat::log().warning("rewarded video not shown: no play screen to hand its answer over");
    return;
  }
  // Cleared before Show(), since events may come from another thread at once; a flag left from the
  // last show would otherwise answer this one.
  isRewardedSuccessful = false;
  isRewardedClosed = false;
  ListenToRewardedAd(*ad);
  ad->Show();
  host->startRoutine(RewardedAdStateListener(std::move(handler)), "RewardedAdStateListener");
  // The next video is requested right away, so that it can load while this one plays.
  rewardedAd = nullptr;
  RequestRewardedAd();
}

// Takes `action` by value: the routine outlives the call that started it, so it must own the
// function.
plat::Routine GoogleAdmob::RewardedAdStateListener(std::function<void(bool)> action) {
  while (!isRewardedClosed)
    co_await plat::nextFrame();
  // Read only after the close, so a video closed without a reward answers false.
  action(isRewardedSuccessful);
}

void GoogleAdmob::HandleAdLoaded() {
  isBannerLoaded = true;
}
void GoogleAdmob::HandleAdFailedToLoad(const std::string&) {}
void GoogleAdmob::HandleAdOpened() {}
void GoogleAdmob::HandleAdClosed() {}
void GoogleAdmob::HandleInterstitialLoaded() {}
void GoogleAdmob::HandleInterstitialFailedToLoad(const std::string&) {}
void GoogleAdmob::HandleInterstitialOpened() {}
void GoogleAdmob::HandleInterstitialClosed() {}

}  // namespace tr
