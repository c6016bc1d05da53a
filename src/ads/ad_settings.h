#pragma once
// The game's accounts with the two ad networks, as data: an asset of the kind "adSettings" named
// "Ads". The ad unit ids have the first network's form ("ca-app-pub-", 16 digits, "/", 10 digits);
// the test device id is 32 upper-case hexadecimal digits; the second network's game id is
// 7 digits.

#include <string>

namespace tr {

struct AdSettings {
  std::string name;
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string testDeviceId;
  std::string videoNetworkGameId;

  static constexpr const char* kAssetName = "Ads";
  // The settings of the loaded data; empty ones (with which no ad loads) when the data has none.
  static const AdSettings& Current();

  template <class V>
  void fields(V& v) {
    v("bannerAdUnitId", bannerAdUnitId);
    v("interstitialAdUnitId", interstitialAdUnitId);
    v("rewardedAdUnitId", rewardedAdUnitId);
    v("testDeviceId", testDeviceId);
    v("videoNetworkGameId", videoNetworkGameId);
  }
};

}  // namespace tr
