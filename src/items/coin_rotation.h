#pragma once
// The runner's detection zone: items that come into it start their animation, and moving
// obstacles set off toward the runner.

#include "platform/core/component.h"

namespace tr {

class CoinRotation : public plat::Component {
 public:
  template <class V>
  void fields(V&) {}

  void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace tr
