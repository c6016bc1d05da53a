/*
 * Translates a configured video ending into the outcomes to apply, in order; Script gives none.
 */
#include "platform/ads/ad_network_settings.h"

namespace plat {

std::vector<VideoOutcome> outcomesOf(VideoEnd end) {
  switch (end) {
    case VideoEnd::Script:
      return {};
    case VideoEnd::Reward:
      // Reward has to come first, because closing takes the video off the screen and later
      // outcomes are then ignored.
      return {VideoOutcome::Reward, VideoOutcome::Close};
    case VideoEnd::Close:
      return {VideoOutcome::Close};
    case VideoEnd::Skip:
      return {VideoOutcome::Skip};
    case VideoEnd::Fail:
      return {VideoOutcome::Fail};
  }
  return {};
}

}  // namespace plat
