#pragma once
// An item's spin, started as the runner's detection zone reaches it. The spin is a state, not a
// clip player advanced every frame: hundreds of items stand on the road at once, and the spin
// moves nothing the simulation or the picture reads.

#include "platform/core/component.h"

namespace tr {

class ItemRotate : public plat::Component {
 public:
  template <class V>
  void fields(V&) {}

  // Starts the spin; a spin already going on goes on.
  void PlayCoin() { spinning_ = true; }
  void Reset() { spinning_ = false; }
  bool spinning() const { return spinning_; }

 private:
  bool spinning_ = false;
};

}  // namespace tr
