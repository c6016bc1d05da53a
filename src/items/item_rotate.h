#pragma once
// Plays an item's animation (the clip "CoinAnimation" of its clip player). An item without a
// clip player is left as it is: the shipped items have none, since a player per item would be
// advanced every frame for hundreds of items while their look does not move.

#include "platform/core/component.h"

namespace tr {

class ItemRotate : public plat::Component {
 public:
  static constexpr const char* kClip = "CoinAnimation";

  template <class V>
  void fields(V&) {}

  void PlayCoin();
  void Reset();
};

}  // namespace tr
