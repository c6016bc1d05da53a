#pragma once
// Asks the platform for a target frame rate when it starts.

#include "platform/core/component.h"

namespace tr {

class SetFPS : public plat::Component {
 public:
  int fpsTarget = 60;

  void start() override;

  template <class V>
  void fields(V& v) {
    v("fpsTarget", fpsTarget);
  }
};

}  // namespace tr
