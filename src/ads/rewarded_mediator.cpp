#include "ads/rewarded_mediator.h"

#include "ads/ad_settings.h"
#include "ads/google_admob.h"
#include "platform/core/engine.h"

namespace tr {

plat::VideoAdNetwork& RewardedMediator::SecondNetwork() {
  return plat::engine().ads().second();
}

void RewardedMediator::Init() {
  if (!instance) instance = std::make_unique<RewardedMediator>();
  GoogleAdmob::RequestRewardedAd();
  plat::VideoAdNetwork& second = SecondNetwork();
  second.Initialize(AdSettings::Current().videoNetworkGameId, false);
  second.AddListener(instance.get());
  second.Load(rewardedPlacementId);
}

bool RewardedMediator::IsReady() {
  if (GoogleAdmob::CanShowRewardedAd()) return true;
  return SecondNetwork().IsReady(rewardedPlacementId);
}

void RewardedMediator::Show(std::function<void(bool)> action) {
  // The title screen starts the mediator; a show that comes first starts it here, so that a video
  // that IsReady reported is shown all the same.
  if (!instance) Init();
  instance->isRewadedAdSuccessFull = false;
  if (GoogleAdmob::CanShowRewardedAd()) {
    GoogleAdmob::ShowRewardedAd(std::move(action));
    return;
  }
  plat::VideoAdNetwork& second = SecondNetwork();
  if (second.IsReady(rewardedPlacementId)) {
    instance->action = std::move(action);
    second.Show(rewardedPlacementId);
  }
}

void RewardedMediator::OnAdsReady(const std::string&) {}
void RewardedMediator::OnAdsDidError(const std::string&) {}
void RewardedMediator::OnAdsDidStart(const std::string&) {}

void RewardedMediator::OnAdsDidFinish(const std::string&, plat::ShowResult result) {
  const bool finished = result == plat::ShowResult::Finished;
  isRewadedAdSuccessFull = finished;
  // Taken before the call, so that a show started by the callback keeps its own.
  std::function<void(bool)> pending = std::move(action);
  action = nullptr;
  if (pending) pending(finished);
}

}  // namespace tr
