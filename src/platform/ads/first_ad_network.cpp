/*
 * Carries loads and shown ads from the frame loop to handlers on the network's thread. StartLoad
 * queues a request, step counts it down, and finishLoad posts the result; showing an interstitial
 * or the video and ending the video post their events the same way. loading_ and showing_ change
 * on the frame loop, while loaded_ becomes true on the thread. step drains the thread last, so
 * everything posted before that has been delivered when it returns.
 */
#include "platform/ads/first_ad_network.h"

#include <algorithm>
#include <cctype>

#include "platform/support/log.h"

namespace plat {

namespace {

bool digits(std::string_view text, size_t count) {
  return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) {
           // isdigit is undefined for negative values, which a plain char may hold, hence the
           // cast.
           return std::isdigit(static_cast<unsigned char>(c));
         });
}

}  // namespace

bool isAdUnitId(std::string_view id) {
  constexpr std::string_view kScheme = "ca-app-pub-";
  if (id.substr(0, kScheme.size()) != kScheme) return false;
  id.remove_prefix(kScheme.size());
  // The first slash splits the id, so a second one falls into the last part and fails the digit
  // check.
  const size_t slash = id.find('/');
  return slash != std::string_view::npos && digits(id.substr(0, slash), 16) &&
         digits(id.substr(slash + 1), 10);
}

void LoadableAd::StartLoad(const std::string& adUnitId) {
  if (loading_ || IsLoaded()) return;
  const bool valid = isAdUnitId(adUnitId);
  if (!valid) log().warning("ad unit id '" + adUnitId + "' is not of the network's form");
  // A malformed id is queued too, so its failure arrives after the usual latency and through
  // OnAdFailedToLoad rather than from this call.
  network_.queueLoad(*this, valid);
}

void BannerView::LoadAd(const AdRequest&) {
  StartLoad(adUnitId_);
}

void InterstitialAd::LoadAd(const AdRequest&) {
  StartLoad(adUnitId_);
}

bool InterstitialAd::Show() {
  if (!IsLoaded()) {
    log().warning("ad: the interstitial is not loaded yet");
    return false;
  }
  // Showing uses up the ad; another Show needs a new load first.
  loaded_ = false;
  network_.thread_.post([this] {
    OnAdOpening.raise();
    OnAdClosed.raise();
  });
  return true;
}

void RewardBasedVideoAd::LoadAd(const AdRequest&, const std::string& adUnitId) {
  StartLoad(adUnitId);
}

bool RewardBasedVideoAd::Show() {
  if (!IsLoaded() || showing_) return false;
  loaded_ = false;
  showing_ = true;
  shownFor_ = 0;
  network_.thread_.post([this] { OnAdOpening.raise(); });
  return true;
}

// The returned reference stays valid as more ads are created, because ads_ holds pointers and
// growing the vector does not move the ads themselves.
BannerView& FirstAdNetwork::CreateBanner(std::string adUnitId, AdSize size, AdPosition position) {
  ads_.push_back(std::make_unique<BannerView>(*this, std::move(adUnitId), size, position,
                                              settings().bannerShowsItself));
  return static_cast<BannerView&>(*ads_.back());
}

InterstitialAd& FirstAdNetwork::CreateInterstitial(std::string adUnitId) {
  ads_.push_back(std::make_unique<InterstitialAd>(*this, std::move(adUnitId)));
  return static_cast<InterstitialAd&>(*ads_.back());
}

const AdNetworkSettings& FirstAdNetwork::settings() const {
  const AdNetworkSettings* configured = configured_.get();
  return configured ? *configured : defaults_;
}

void FirstAdNetwork::queueLoad(LoadableAd& ad, bool validId) {
  ad.loading_ = true;
  pending_.push_back({Handle<LoadableAd>(&ad), settings().loadLatency, validId});
}

void FirstAdNetwork::finishLoad(LoadableAd& ad, bool filled, bool validId) {
  ad.loading_ = false;
  LoadableAd* target = &ad;
  if (!validId) {
    thread_.post([target] { target->OnAdFailedToLoad.raise("Invalid ad unit id"); });
  } else if (!filled) {
    thread_.post([target] { target->OnAdFailedToLoad.raise("No fill"); });
  } else {
    thread_.post([target] {
      // The flag is set before the event, so a handler that asks IsLoaded already sees true.
      target->loaded_ = true;
      target->OnAdLoaded.raise();
    });
  }
}

void FirstAdNetwork::videoOutcome(VideoOutcome outcome) {
  RewardBasedVideoAd* video = rewarded_.get();
  // With no video showing an outcome has no effect, so a video cannot be closed twice.
  if (!video->showing_) return;
  if (outcome == VideoOutcome::Reward) {
    thread_.post([video] { video->OnAdRewarded.raise(AdReward{"coins", 1}); });
    return;  // the video stays on screen until it is closed
  }
  // Closed, skipped or failed to play: the video leaves the screen without a reward.
  video->showing_ = false;
  thread_.post([video] { video->OnAdClosed.raise(); });
}

void FirstAdNetwork::step(float dt) {
  const AdNetworkSettings& config = settings();
  std::vector<PendingLoad> due;
  std::erase_if(pending_, [&](PendingLoad& load) {
    // A load whose ad no longer exists is dropped without an event.
    if (!load.ad) return true;
    load.remaining -= dt;
    // The small tolerance absorbs rounding from repeated subtraction, which could otherwise delay
    // the load by one more frame.
    if (load.remaining > 1e-5f) return false;
    due.push_back(load);
    return true;
  });
  for (PendingLoad& load : due)
    finishLoad(*load.ad, config.fill, load.validId);

  // The time counts for the advert screen's countdown even while a script ends the video.
  if (rewarded_->showing_) {
    rewarded_->shownFor_ += dt;
    // With videoSeconds 5 and an ending of Reward, the frame that brings shownFor_ to 5 posts the
    // reward and then the close.
    if (config.videoEnd != VideoEnd::Script && rewarded_->shownFor_ + 1e-5f >= config.videoSeconds)
      for (VideoOutcome outcome : outcomesOf(config.videoEnd))
        videoOutcome(outcome);
  }
  // Comes last so that handlers for this step's loads and outcomes have run before the frame goes
  // on.
  thread_.drain();
}

}  // namespace plat
