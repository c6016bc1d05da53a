#pragma once
// What the player sees while a rewarded video plays: the advertisement over the dimmed game, the
// seconds left until the reward, a bar that fills as it plays, and after a few seconds a Skip that
// gives the reward up. Drawn by the immediate-mode pass, on a 1280 x 720 reference canvas held at
// the screen's centre, so it holds in portrait and in landscape.

#include "platform/core/component.h"

namespace tr {

class AdvertScreen : public plat::Component {
 public:
  // Seconds of the video before Skip appears.
  float skipAfterSeconds = 3;

  void onGui() override;

  template <class V>
  void fields(V& v) {
    v("skipAfterSeconds", skipAfterSeconds);
  }

  // The id of the Skip button (for scripts and tests).
  static constexpr const char* kSkipId = "btnSkipAdvert";

 private:
  void DrawCountdown(float shown, float length) const;
};

}  // namespace tr
