#pragma once
// A frames-per-second label: measured over `frequency` seconds of real time, written as "N fps"
// and coloured red below 10, yellow below 20, green from 20.

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"
#include "platform/ui/text_label.h"

namespace tr {

class HUDFPS : public plat::Component {
 public:
  plat::Handle<plat::TextLabel> text;
  float frequency = 0.3f;

  int FramesPerSec() const { return framesPerSec; }
  void FramesPerSec(int value) { framesPerSec = value; }

  void start() override;
  plat::Routine FPS();

  // The rate of `frames` over `seconds`, to the nearest integer (halves to the even neighbour);
  // false when no time has passed.
  static bool MeasureRate(long long frames, double seconds, int& rate);
  static plat::Color RateColor(int rate);

  template <class V>
  void fields(V& v) {
    v("text", text);
    v("frequency", frequency);
  }

 private:
  int framesPerSec = 0;
};

}  // namespace tr
