#pragma once
// The engine's two simulated ad networks, stepped at the start of every frame, and the script's
// `ad` verb: what the video on screen (of whichever network shows one) does now.

#include <optional>
#include <vector>

#include "platform/ads/first_ad_network.h"
#include "platform/ads/video_ad_network.h"

namespace plat {

class AdNetworks {
 public:
  explicit AdNetworks(const AssetLibrary& assets) : first_(assets), second_(assets) {}

  FirstAdNetwork& first() { return first_; }
  VideoAdNetwork& second() { return second_; }

  // Applies the script's outcomes to the video on screen, then steps both networks.
  void step(float dt);
  // A script's outcome for the video on screen, applied at the next step (with a warning when no
  // video is on screen then).
  void queueVideoOutcome(VideoOutcome outcome) { queued_.push_back(outcome); }
  bool videoOnScreen() const;

  // The video on screen: how long it has played and how long it plays before it ends by itself
  // (when the settings let it end by itself).
  struct VideoProgress {
    float shown = 0;
    float length = 0;
  };
  std::optional<VideoProgress> videoProgress() const;

 private:
  void applyOutcome(VideoOutcome outcome);

  FirstAdNetwork first_;
  VideoAdNetwork second_;
  std::vector<VideoOutcome> queued_;
};

}  // namespace plat
