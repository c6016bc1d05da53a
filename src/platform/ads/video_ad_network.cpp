/*
 * Moves placements from loading to ready to showing and tells the listeners directly on the
 * caller's thread. Load starts a countdown in loading_, step turns it into a ready placement or an
 * error, and Show uses up the readiness. videoOutcome ends the video through finish, which starts
 * the next load. Initialize has to come before Load, which otherwise does nothing.
 */
#include "platform/ads/video_ad_network.h"

#include <algorithm>
#include <cctype>

#include "platform/support/log.h"

namespace plat {

void VideoAdNetwork::Initialize(const std::string& gameId, bool testMode) {
  initialized_ = true;
  testMode_ = testMode;
  validGame_ = gameId.size() == 7 && std::all_of(gameId.begin(), gameId.end(), [](char c) {
                 return std::isdigit(static_cast<unsigned char>(c));
               });
  if (!validGame_) log().warning("video network game id '" + gameId + "' is not 7 digits");
}

void VideoAdNetwork::AddListener(VideoAdListener* listener) {
  // Null is ignored, and a listener added twice is still told once.
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void VideoAdNetwork::Load(const std::string& placementId) {
  if (!initialized_ || loading_.count(placementId) || IsReady(placementId)) return;
  loading_[placementId] = settings().loadLatency;
}

bool VideoAdNetwork::IsReady(const std::string& placementId) const {
  auto it = ready_.find(placementId);
  return it != ready_.end() && it->second;
}

void VideoAdNetwork::Show(const std::string& placementId) {
  // While a video is on screen another Show is ignored without telling the listeners.
  if (!showing_.empty()) return;
  if (!IsReady(placementId)) {
    tell([&](VideoAdListener& l) {
      l.OnAdsDidError("placement '" + placementId + "' is not ready");
    });
    return;
  }
  // The placement must load again before it can be shown again.
  ready_[placementId] = false;
  showing_ = placementId;
  watched_ = false;
  shownFor_ = 0;
  tell([&](VideoAdListener& l) { l.OnAdsDidStart(placementId); });
}

const AdNetworkSettings& VideoAdNetwork::settings() const {
  const AdNetworkSettings* configured = configured_.get();
  return configured ? *configured : defaults_;
}

void VideoAdNetwork::videoOutcome(VideoOutcome outcome) {
  if (showing_.empty()) return;
  switch (outcome) {
    case VideoOutcome::Reward:
      // Only marks the video; listeners hear nothing until it is closed. Reward then Close gives
      // Finished, while Close alone gives Skipped.
      watched_ = true;
      return;
    case VideoOutcome::Close:
      return finish(watched_ ? ShowResult::Finished : ShowResult::Skipped);
    case VideoOutcome::Skip:
      return finish(ShowResult::Skipped);
    case VideoOutcome::Fail:
      return finish(ShowResult::Failed);
  }
}

void VideoAdNetwork::finish(ShowResult result) {
  // The name is taken and showing_ cleared before the listeners are told, so a listener can
  // already show another ready placement from OnAdsDidFinish.
  const std::string placement = std::move(showing_);
  showing_.clear();
  tell([&](VideoAdListener& l) { l.OnAdsDidFinish(placement, result); });
  // Does nothing if a listener has already started this load during the call above.
  Load(placement);
}

void VideoAdNetwork::step(float dt) {
  const AdNetworkSettings& config = settings();
  // Finished placements are collected first, because erasing inside the loop would invalidate its
  // iterator and listeners may call Load, which changes the map.
  std::vector<std::string> done;
  for (auto& [placement, remaining] : loading_) {
    remaining -= dt;
    if (remaining <= 1e-5f) done.push_back(placement);
  }
  for (const std::string& placement : done) {
    // Erased before the listeners are told, since Load refuses a placement still in loading_ and a
    // retry from OnAdsDidError would be lost.
    loading_.erase(placement);
    // An invalid game id ends each load as an error once its latency has passed, even when the
    // settings have fill.
    if (validGame_ && config.fill) {
      ready_[placement] = true;
      tell([&](VideoAdListener& l) { l.OnAdsReady(placement); });
    } else {
      tell([&](VideoAdListener& l) { l.OnAdsDidError("no fill for '" + placement + "'"); });
    }
  }
  // The time counts for the advert screen's countdown even while a script ends the video.
  if (!showing_.empty()) {
    shownFor_ += dt;
    // With videoSeconds 5 and an ending of Close, the video finishes as Skipped at about 5
    // seconds, because nothing marked it watched.
    if (config.videoEnd != VideoEnd::Script && shownFor_ + 1e-5f >= config.videoSeconds)
      for (VideoOutcome outcome : outcomesOf(config.videoEnd))
        videoOutcome(outcome);
  }
}

}  // namespace plat
