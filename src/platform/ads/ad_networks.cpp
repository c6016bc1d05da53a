/*
 * Presents two networks as one screen. Queries and outcomes go to the first network if it shows a
 * video, otherwise to the second. Script outcomes wait in queued_ until step applies them.
 */
#include "platform/ads/ad_networks.h"

#include "platform/support/log.h"

namespace plat {

bool AdNetworks::videoOnScreen() const {
  return first_.RewardBasedVideo().IsShowing() || !second_.showing().empty();
}

std::optional<AdNetworks::VideoProgress> AdNetworks::videoProgress() const {
  if (first_.RewardBasedVideo().IsShowing())
    return VideoProgress{first_.RewardBasedVideo().shownFor(), first_.settings().videoSeconds};
  if (!second_.showing().empty())
    return VideoProgress{second_.shownFor(), second_.settings().videoSeconds};
  return std::nullopt;
}

void AdNetworks::applyOutcome(VideoOutcome outcome) {
  if (first_.RewardBasedVideo().IsShowing()) {
    first_.videoOutcome(outcome);
  } else if (!second_.showing().empty()) {
    second_.videoOutcome(outcome);
  } else {
    log().warning("ad: no video is on screen");
  }
}

void AdNetworks::step(float dt) {
  std::vector<VideoOutcome> outcomes = std::move(queued_);
  queued_.clear();
  // Outcomes go before the network steps, so the events they post to the first network's thread
  // are delivered by the drain in this same step.
  for (VideoOutcome outcome : outcomes)
    applyOutcome(outcome);
  first_.step(dt);
  second_.step(dt);
}

}  // namespace plat
