#pragma once
// One character of the shop: its name, its display model in the carousel, its price in coins,
// and whether it is unlocked (recomputed from the preferences store whenever the shop opens).

#include <string>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace tr {

struct CharacterData {
  std::string name;
  plat::Handle<plat::Object> player;
  int price = 0;
  bool isUnLock = false;

  template <class V>
  void fields(V& v) {
    v("name", name);
    v("player", player);
    v("price", price);
    v("isUnLock", isUnLock);
  }
};

}  // namespace tr
