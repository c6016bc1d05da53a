/*
 * Filters what enters the trigger by tag and then by Item component; a missing ItemRotate skips
 * the animation but not a moving obstacle's start.
 */
#include "items/coin_rotation.h"

#include "items/item.h"
#include "items/item_rotate.h"
#include "platform/physics/collider.h"

namespace tr {

void CoinRotation::onTriggerEnter(plat::Collider& other) {
  if (!other.object().compareTag("Item")) return;
  Item* item = other.object().getComponent<Item>();
  if (!item) return;
  if (ItemRotate* rotate = item->itemRotate.get()) rotate->PlayCoin();
  if (item->typeItem == TypeItem::Moving_Obstacle) item->UseMovingItem();
}

}  // namespace tr
