/*
 * Ties each component class to a name in the registry. The names are the link to the data, so
 * changing one here breaks entries still using the old one.
 */
#include "items/item_components.h"

#include "items/coin_rotation.h"
#include "items/destroy_effect.h"
#include "items/item.h"
#include "items/item_rotate.h"
#include "items/magnet.h"

namespace tr {

void registerItemComponents(plat::DataRegistry& registry) {
  registry.addComponent<Item>("Item");
  registry.addComponent<CoinRotation>("CoinRotation");
  registry.addComponent<Magnet>("Magnet");
  registry.addComponent<ItemRotate>("ItemRotate");
  registry.addComponent<DestroyEffect>("DestroyEffect");
}

}  // namespace tr
