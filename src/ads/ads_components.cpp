/*
 * Registers the ad settings and the advert screen under the names data files use.
 */
#include "ads/ads_components.h"

#include "ads/ad_settings.h"
#include "ads/advert_screen.h"

namespace tr {

void registerAdsComponents(plat::DataRegistry& registry) {
  registry.addAssetKind<AdSettings>("adSettings");
  registry.addComponent<AdvertScreen>("AdvertScreen");
}

}  // namespace tr
