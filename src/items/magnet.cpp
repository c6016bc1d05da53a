#include "items/magnet.h"

#include "items/item.h"
#include "platform/physics/collider.h"

namespace tr {

void Magnet::onTriggerEnter(plat::Collider& other) {
  if (!other.object().compareTag("Item")) return;
  Item* item = other.object().getComponent<Item>();
  // A coin already on its way is not pulled a second time (it would be credited twice).
  if (!item || item->typeItem != TypeItem::Coin || item->useAbsorb) return;
  // The pull belongs to the coin, so it goes on whatever the magnet does meanwhile.
  item->startRoutine(item->UseAbsorb(&object()), "UseAbsorb");
}

}  // namespace tr
