#pragma once
// The simulated client of the second ad network: initialised with a game id, it loads placements,
// says whether one is ready and shows it, and tells its listeners on the frame loop (as that
// network's client does). A finished show loads the placement again by itself.

#include <map>
#include <string>
#include <vector>

#include "platform/ads/ad_network_settings.h"
#include "platform/core/cached_asset.h"

namespace plat {

enum class ShowResult { Failed, Skipped, Finished };

class VideoAdListener {
 public:
  virtual ~VideoAdListener() = default;
  virtual void OnAdsReady(const std::string& placementId) = 0;
  virtual void OnAdsDidError(const std::string& message) = 0;
  virtual void OnAdsDidStart(const std::string& placementId) = 0;
  virtual void OnAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
};

class VideoAdNetwork {
 public:
  explicit VideoAdNetwork(const AssetLibrary& assets) : configured_(assets, kSettingsName) {}

  static constexpr const char* kSettingsName = "VideoAdNetwork";

  // A game id is 7 decimal digits; with any other the network never gets ready.
  void Initialize(const std::string& gameId, bool testMode);
  bool IsInitialized() const { return initialized_; }
  bool IsTestMode() const { return testMode_; }
  // Listeners are kept as given, each once (the game's listener lives as long as the program).
  void AddListener(VideoAdListener* listener);
  void Load(const std::string& placementId);
  bool IsReady(const std::string& placementId) const;
  void Show(const std::string& placementId);
  // The placement on screen, or empty.
  const std::string& showing() const { return showing_; }
  // Seconds of game time the video on screen has played.
  float shownFor() const { return shownFor_; }

  // Frame loop: finishes loads whose time has come and ends a video by itself when the settings
  // say so.
  void step(float dt);
  // The video on screen does `outcome` now: a reward marks it watched, closing finishes it
  // (finished if watched, skipped otherwise), skip and fail finish it so.
  void videoOutcome(VideoOutcome outcome);

  const AdNetworkSettings& settings() const;

 private:
  void finish(ShowResult result);
  template <class F>
  void tell(F&& call) {
    const std::vector<VideoAdListener*> listeners = listeners_;
    for (VideoAdListener* listener : listeners)
      call(*listener);
  }

  CachedAsset<AdNetworkSettings> configured_;  // read every frame
  const AdNetworkSettings defaults_{kSettingsName};
  bool initialized_ = false;
  bool testMode_ = false;
  bool validGame_ = false;
  std::vector<VideoAdListener*> listeners_;
  std::map<std::string, float> loading_;  // placement -> seconds left
  std::map<std::string, bool> ready_;
  std::string showing_;
  bool watched_ = false;
  float shownFor_ = 0;
};

}  // namespace plat
