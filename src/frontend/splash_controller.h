#pragma once
// The splash screen: shows how far the world is built and opens the title screen once it is.
// Its object must be one of the splash screen's objects, so that the first switch to the title
// deactivates it and the switch happens once.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/slider.h"

namespace tr {

class SplashController : public plat::Component {
 public:
  plat::Handle<plat::Slider> process;  // written as a fraction: percent x 0.01

  void update() override;

  template <class V>
  void fields(V& v) {
    v("process", process);
  }
};

}  // namespace tr
