/*
 * Runs tweens and delayed calls from one list of timers. The creating methods wrap their action in
 * a timer, step() advances it by elapsed time, and finished or cancelled timers are erased at the
 * end of the step.
 */
#include "platform/core/timers.h"

#include <algorithm>

#include "platform/core/object.h"

namespace plat {

Timer& Timers::add(Object* host, float delay, float duration) {
  timers_.push_back(std::make_unique<Timer>());
  Timer& t = *timers_.back();
  t.host = host;
  t.hasHost = host != nullptr;
  t.delay = delay;
  t.duration = duration;
  return t;
}

// The timer works in ratios; from 10 to 20, a ratio of 0.25 gives 12.5.
TimerRef Timers::value(Object* host, float from, float to, float duration,
                       std::function<void(float)> onStep) {
  Timer& t = add(host, 0, duration);
  t.onStep = [from, to, onStep = std::move(onStep)](float ratio) {
    onStep(from + (to - from) * ratio);
  };
  return TimerRef(&t);
}

TimerRef Timers::color(Object* host, Color from, Color to, float duration,
                       std::function<void(Color)> onStep) {
  Timer& t = add(host, 0, duration);
  t.onStep = [from, to, onStep = std::move(onStep)](float ratio) {
    onStep(lerp(from, to, ratio));
  };
  return TimerRef(&t);
}

TimerRef Timers::delayedCall(Object* host, float delay, std::function<void()> action) {
  Timer& t = add(host, delay, 0);
  t.onComplete = std::move(action);
  return TimerRef(&t);
}

// Keeps the method's address, so `method` must outlive the delay. The handle covers a component
// destroyed while its object lives on.
void Timers::invoke(Component& component, const ComponentMethod& method, float delay) {
  Handle<Component> target(&component);
  const ComponentMethod* m = &method;
  delayedCall(&component.object(), delay, [target, m] {
    if (target) m->call(*target, MethodArgument{});
  });
}

void Timers::step(float dt) {
  const size_t count = timers_.size();  // timers made by these actions start next frame
  for (size_t i = 0; i < count; ++i) {
    Timer& t = *timers_[i];
    if (t.done || t.fresh || t.paused) continue;
    // An empty handle alone could also mean a timer made without a host, so hasHost tells the two
    // apart.
    if (t.hasHost && !t.host) {
      t.done = true;
      continue;
    }
    t.elapsed += dt;
    // Times within a small tolerance count as reached, so that 180 frames of 1/60 s make 3 s.
    constexpr float kTolerance = 1e-5f;
    if (t.elapsed + kTolerance < t.delay) continue;
    const float run = t.elapsed - t.delay;
    // The last step gets exactly 1, never an overshoot: with a duration of 0.5, a run of 0.125
    // gives 0.25 and a run of 0.6 gives 1.
    const float ratio = run + kTolerance >= t.duration ? 1.0f : run / t.duration;
    if (t.onStep) t.onStep(ratio);
    if (ratio < 1.0f) continue;
    t.done = true;
    // Moved out first, so an action that replaces or clears its own timer's completion does not
    // destroy itself while running.
    if (auto complete = std::move(timers_[i]->onComplete)) complete();
  }
  for (auto& t : timers_) t->fresh = false;
  std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->done; });
}

}  // namespace plat
