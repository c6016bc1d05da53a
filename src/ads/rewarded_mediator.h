#pragma once
// The game's one entry point for rewarded videos, over two networks: the first (through
// GoogleAdmob) whenever it can show a video (one has loaded and the play screen is there to hand
// its answer over), the second otherwise. A show that starts a video answers its callback exactly
// once: true when the reward was earned.

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/video_ad_network.h"

namespace tr {

class RewardedMediator : public plat::VideoAdListener {
 public:
  // Creates the mediator (once) and starts both networks loading.
  static void Init();
  // Whether Show would start a video now.
  static bool IsReady();
  // Shows a video from the first network if it can, else from the second if ready, else nothing
  // (and `action` is never called). Starts the mediator first if Init has not run.
  static void Show(std::function<void(bool)> action);

  void OnAdsReady(const std::string& placementId) override;
  void OnAdsDidError(const std::string& message) override;
  void OnAdsDidStart(const std::string& placementId) override;
  void OnAdsDidFinish(const std::string& placementId, plat::ShowResult result) override;

 private:
  static plat::VideoAdNetwork& SecondNetwork();

  static inline std::unique_ptr<RewardedMediator> instance;
  static inline const std::string rewardedPlacementId = "rewardedVideo";

  bool isRewadedAdSuccessFull = false;
  std::function<void(bool)> action;  // the pending show of the second network
};

}  // namespace tr
