#pragma once
// The magnet's pull zone, carried by the runner's magnet object (shown only while the magnet
// power-up runs): every coin that comes into it is drawn to the magnet.

#include "platform/core/component.h"

namespace tr {

class Magnet : public plat::Component {
 public:
  template <class V>
  void fields(V&) {}

  void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace tr
