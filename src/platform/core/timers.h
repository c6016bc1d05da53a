#pragma once
// The tweening layer: value and colour tweens with per-step and completion actions, delayed calls,
// and delayed invocation of a component's operation by name. Stepped by the frame loop after the
// routines; a timer created while they are stepped waits for the next frame.

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plat {

class Object;

struct Timer : Tracked {
  Handle<Object> host;  // the timer is dropped when its host object is destroyed
  bool hasHost = false;
  float delay = 0;
  float duration = 0;
  float elapsed = 0;
  bool paused = false;
  bool fresh = true;  // created in this frame: its time counts from the next frame
  bool done = false;
  std::function<void(float)> onStep;  // gets the eased ratio 0..1
  std::function<void()> onComplete;
};

// What callers keep of a timer: it can pause it, cancel it or clear its completion action.
class TimerRef {
 public:
  TimerRef() = default;
  explicit TimerRef(Timer* timer) : timer_(timer) {}
  bool isRunning() const { return timer_ && !timer_->done; }
  void clearOnComplete() {
    if (timer_) timer_->onComplete = nullptr;
  }
  void setPaused(bool paused) {
    if (timer_) timer_->paused = paused;
  }
  void cancel() {
    if (timer_) timer_->done = true;
  }
  void setOnComplete(std::function<void()> action) {
    if (timer_) timer_->onComplete = std::move(action);
  }
  explicit operator bool() const { return static_cast<bool>(timer_); }

 private:
  Handle<Timer> timer_;
};

class Timers {
 public:
  // Linear tween from `from` to `to` over `duration` seconds; onStep gets each value.
  TimerRef value(Object* host, float from, float to, float duration,
                 std::function<void(float)> onStep);
  TimerRef color(Object* host, Color from, Color to, float duration,
                 std::function<void(Color)> onStep);
  TimerRef delayedCall(Object* host, float delay, std::function<void()> action);
  // Calls the operation on the component after `delay` seconds, unless it is destroyed first.
  void invoke(Component& component, const ComponentMethod& method, float delay);
  void step(float dt);
  size_t activeCount() const { return timers_.size(); }

 private:
  Timer& add(Object* host, float delay, float duration);
  std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace plat
