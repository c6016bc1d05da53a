#pragma once
// The free pool of one item kind: the copies that stand on no tile, oldest first. Copies are taken
// from the front and given back at the end.

#include <vector>

#include "items/item.h"
#include "platform/core/handle.h"

namespace tr {

struct Item_Type {
  std::vector<plat::Handle<Item>> itemList;
};

}  // namespace tr
