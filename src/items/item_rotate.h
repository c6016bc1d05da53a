#pragma once
// Plays an item's animation (the clip "CoinAnimation" of its clip player).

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
