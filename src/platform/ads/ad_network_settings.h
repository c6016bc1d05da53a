#pragma once
// How a simulated ad network behaves, as data (an asset of the kind "adNetworks", named after the
// network): whether it has an advertisement to give (fill), how long a load takes, what a shown
// video ends with when no script says so, and whether a loaded banner shows itself before it is
// asked to (networks differ in this).

#include <array>
#include <string>
#include <vector>

#include "platform/data/enum_names.h"

namespace plat {

// Script: the video stays on screen until the script's `ad` verb ends it.
enum class VideoEnd { Script, Reward, Close, Skip, Fail };

struct AdNetworkSettings {
  std::string name;
  bool fill = true;
  float loadLatency = 1;  // seconds of game time
  VideoEnd videoEnd = VideoEnd::Script;
  float videoSeconds = 5;  // how long a video plays before it ends by itself
  bool bannerShowsItself = true;

  template <class V>
  void fields(V& v) {
    v("fill", fill);
    v("loadLatency", loadLatency);
    v("videoEnd", videoEnd);
    v("videoSeconds", videoSeconds);
    v("bannerShowsItself", bannerShowsItself);
  }
};

// What the script's `ad` verb makes the video on screen do.
enum class VideoOutcome { Reward, Close, Skip, Fail };

// What a video left to play to its end does then, in order.
std::vector<VideoOutcome> outcomesOf(VideoEnd end);

}  // namespace plat

template <>
struct plat::EnumNames<plat::VideoEnd> {
  static constexpr std::array<const char*, 5> names{"Script", "Reward", "Close", "Skip", "Fail"};
};
