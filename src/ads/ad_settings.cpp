/*
 * Looks up the ad settings in the engine's assets afresh each call.
 */
#include "ads/ad_settings.h"

#include "platform/core/engine.h"

namespace tr {

const AdSettings& AdSettings::Current() {
  // Static, so the returned reference outlives the call.
  static const AdSettings none;
  const AdSettings* configured = plat::engine().assets().find<AdSettings>(kAssetName);
  return configured ? *configured : none;
}

}  // namespace tr
