#pragma once
// The simulated client of the first ad network: banners, interstitials and the shared rewarded
// video, loaded by ad requests and reporting through events that arrive on the network's own
// thread. Whether an ad is loaded is an atomic flag written by that thread.
//
// An ad unit id has the network's form: "ca-app-pub-", 16 digits, "/", 10 digits; a load with
// any other id fails.

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_event_thread.h"
#include "platform/ads/ad_network_settings.h"
#include "platform/core/cached_asset.h"
#include "platform/core/handle.h"

namespace plat {

class FirstAdNetwork;

struct AdRequest {
  std::vector<std::string> testDevices;

  AdRequest& addTestDevice(std::string deviceId) {
    testDevices.push_back(std::move(deviceId));
    return *this;
  }
};

struct AdReward {
  std::string type;
  double amount = 0;
};

enum class AdSize { SmartBanner };
enum class AdPosition { Bottom, Top };

bool isAdUnitId(std::string_view id);

// What banners, interstitials and the rewarded video share: loading and its events.
class LoadableAd : public Tracked {
 public:
  bool IsLoaded() const { return loaded_.load(); }

  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;  // the network's message
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;

 protected:
  explicit LoadableAd(FirstAdNetwork& network) : network_(network) {}
  // Starts a load unless one is running or an ad is loaded.
  void StartLoad(const std::string& adUnitId);

  FirstAdNetwork& network_;
  std::atomic<bool> loaded_{false};  // written by the network's thread

 private:
  friend class FirstAdNetwork;
  bool loading_ = false;  // frame loop only
};

class BannerView : public LoadableAd {
 public:
  BannerView(FirstAdNetwork& network, std::string adUnitId, AdSize size, AdPosition position,
             bool shown)
      : LoadableAd(network),
        adUnitId_(std::move(adUnitId)),
        size_(size),
        position_(position),
        shown_(shown) {}
  void LoadAd(const AdRequest& request);
  void Show() { shown_ = true; }
  void Hide() { shown_ = false; }
  // On screen: asked to show, and loaded.
  bool IsShown() const { return shown_ && IsLoaded(); }
  AdPosition position() const { return position_; }
  AdSize size() const { return size_; }

 private:
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool shown_;  // a banner of a network that shows it by itself starts shown
};

class InterstitialAd : public LoadableAd {
 public:
  InterstitialAd(FirstAdNetwork& network, std::string adUnitId)
      : LoadableAd(network), adUnitId_(std::move(adUnitId)) {}
  void LoadAd(const AdRequest& request);
  // Shows it when loaded (it then closes at once in this simulation); otherwise says so in the
  // log, as the network's library does, and returns false.
  bool Show();

 private:
  std::string adUnitId_;
};

class RewardBasedVideoAd : public LoadableAd {
 public:
  explicit RewardBasedVideoAd(FirstAdNetwork& network) : LoadableAd(network) {}
  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  // Puts the loaded video on screen; false (and nothing happens) when none is loaded.
  bool Show();
  bool IsShowing() const { return showing_; }
  // Seconds of game time the video on screen has played.
  float shownFor() const { return shownFor_; }

  AdEvent<const AdReward&> OnAdRewarded;

 private:
  friend class FirstAdNetwork;
  bool showing_ = false;  // frame loop only
  float shownFor_ = 0;
};

class FirstAdNetwork {
 public:
  explicit FirstAdNetwork(const AssetLibrary& assets) : configured_(assets, kSettingsName) {}
  FirstAdNetwork(const FirstAdNetwork&) = delete;
  FirstAdNetwork& operator=(const FirstAdNetwork&) = delete;

  static constexpr const char* kSettingsName = "FirstAdNetwork";

  BannerView& CreateBanner(std::string adUnitId, AdSize size, AdPosition position);
  InterstitialAd& CreateInterstitial(std::string adUnitId);
  // The one rewarded-video object of the client.
  RewardBasedVideoAd& RewardBasedVideo() { return *rewarded_; }
  const RewardBasedVideoAd& RewardBasedVideo() const { return *rewarded_; }

  // Frame loop: finishes loads whose time has come, ends a video by itself when the settings say
  // so, then waits until the thread has delivered every event.
  void step(float dt);
  // The video on screen does `outcome` now: a reward is reported and the video stays; closing,
  // skipping and failing take it off the screen and report it closed. The events reach the
  // handlers by the end of the next step.
  void videoOutcome(VideoOutcome outcome);

  // Engine and tests: the settings in use (the asset, or the defaults).
  const AdNetworkSettings& settings() const;

 private:
  friend class LoadableAd;
  friend class RewardBasedVideoAd;
  friend class InterstitialAd;

  struct PendingLoad {
    Handle<LoadableAd> ad;
    float remaining;
    bool validId;
  };
  void queueLoad(LoadableAd& ad, bool validId);
  void finishLoad(LoadableAd& ad, bool filled, bool validId);

  CachedAsset<AdNetworkSettings> configured_;  // read every frame
  const AdNetworkSettings defaults_{kSettingsName};
  std::vector<std::unique_ptr<LoadableAd>> ads_;
  std::unique_ptr<RewardBasedVideoAd> rewarded_ = std::make_unique<RewardBasedVideoAd>(*this);
  std::vector<PendingLoad> pending_;
  AdEventThread thread_;  // last: joined before the ads it delivers to go away
};

}  // namespace plat
