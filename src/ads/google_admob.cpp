#include "ads/google_admob.h"

#include "ads/ad_settings.h"
#include "hud/play_gui_manager.h"
#include "platform/core/engine.h"

namespace tr {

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
  if (listenedAd == &ad) return;
  listenedAd = &ad;
  ad.OnAdRewarded.add([](const plat::AdReward&) { isRewardedSuccessful = true; });
  ad.OnAdClosed.add([] { isRewardedClosed = true; });
}

void GoogleAdmob::ShowRewardedAd(std::function<void(bool)> handler) {
  plat::RewardBasedVideoAd* ad = RewardedAd();
  if (!ad || !ad->IsLoaded()) return;
  isRewardedSuccessful = false;
  isRewardedClosed = false;
  ListenToRewardedAd(*ad);
  ad->Show();
  if (PlayGuiManager* host = PlayGuiManager::instance.get()) {
    host->startRoutine(RewardedAdStateListener(std::move(handler)), "RewardedAdStateListener");
  } else {
    plat::log().warning("rewarded video shown with no play screen to wait for its end");
  }
  rewardedAd = nullptr;
  RequestRewardedAd();
}

plat::Routine GoogleAdmob::RewardedAdStateListener(std::function<void(bool)> action) {
  while (!isRewardedClosed)
    co_await plat::nextFrame();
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
