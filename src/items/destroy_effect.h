#pragma once
// A collection effect that removes itself `time` seconds after it starts.

#include "platform/core/component.h"

namespace tr {

class DestroyEffect : public plat::Component {
 public:
  float time = 0;

  template <class V>
  void fields(V& v) {
    v("time", time);
  }

  void start() override;
};

}  // namespace tr
