#include "ads/ads_components.h"

#include "ads/ad_settings.h"

namespace tr {

void registerAdsComponents(plat::DataRegistry& registry) {
  registry.addAssetKind<AdSettings>("adSettings");
}

}  // namespace tr
