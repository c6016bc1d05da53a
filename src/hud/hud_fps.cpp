#include "hud/hud_fps.h"

#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace tr {

void HUDFPS::start() {
  // The label lives on when other scenes are loaded.
  plat::Object& keeper = object().parent() ? *object().parent() : object();
  keeper.setKeepAcrossLoads();
  startRoutine(FPS(), "FPS");
}

bool HUDFPS::MeasureRate(long long frames, double seconds, int& rate) {
  if (!(seconds > 0)) return false;
  rate = static_cast<int>(std::nearbyint(static_cast<double>(frames) / seconds));
  return true;
}

plat::Color HUDFPS::RateColor(int rate) {
  if (rate < 10) return {1, 0, 0, 1};
  if (rate < 20) return {1, 235.0f / 255, 4.0f / 255, 1};
  return {0, 1, 0, 1};
}

plat::Routine HUDFPS::FPS() {
  const plat::FrameClock& clock = plat::engine().time();
  for (;;) {
    const long long frames = clock.frameCount();
    const double since = clock.realtimeSinceStartup();
    co_await plat::waitSeconds(frequency);
    int rate = 0;
    // A measure with no real time elapsed is skipped rather than divided by zero.
    if (!MeasureRate(clock.frameCount() - frames, clock.realtimeSinceStartup() - since, rate))
      continue;
    framesPerSec = rate;
    if (text) {
      text->text = std::to_string(rate) + " fps";
      text->color = RateColor(rate);
    }
  }
}

}  // namespace tr
