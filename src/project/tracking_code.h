#pragma once
// The tracking codes of one kind of build, as the analytics service would want them.

#include <string>

namespace tr {

struct TrackingCode {
  std::string iosTrackingCode;
  std::string androidTrackingCode;
  std::string otherTrackingCode;
  std::string productName;
  std::string bundleIdentifier;
  std::string bundleVersion;

  template <class V>
  void fields(V& v) {
    v("iosTrackingCode", iosTrackingCode);
    v("androidTrackingCode", androidTrackingCode);
    v("otherTrackingCode", otherTrackingCode);
    v("productName", productName);
    v("bundleIdentifier", bundleIdentifier);
    v("bundleVersion", bundleVersion);
  }
};

}  // namespace tr
