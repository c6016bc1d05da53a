#pragma once
// Routines: multi-frame behaviour written as C++20 coroutines. A routine's first step runs as soon
// as it is started; each `co_await` ends a step by waiting one frame (`nextFrame()`) or a number of
// seconds (`waitSeconds(s)`). Routines are hosted by a component and stepped by the frame loop
// after the per-frame calls; they stop when the host's object is deactivated or destroyed.

#include <cstddef>
#include <exception>

#include "platform/core/coroutine.h"

namespace plat {

enum class RoutineWait { None, Frame, Seconds };

class Routine {
 public:
  struct promise_type {
    RoutineWait wait = RoutineWait::None;
    float seconds = 0;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    // Coroutine frames come from a recycling pool, so steady play allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };
  using Coroutine = co::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : coroutine_(other.coroutine_) { other.coroutine_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Coroutine release() {
    Coroutine c = coroutine_;
    coroutine_ = {};
    return c;
  }

 private:
  explicit Routine(Coroutine c) : coroutine_(c) {}
  Coroutine coroutine_;
};

struct WaitAwaiter {
  RoutineWait wait;
  float seconds;
  bool goOn = false;  // no wait at all: the step goes straight on
  bool await_ready() const noexcept { return goOn; }
  void await_suspend(Routine::Coroutine c) const noexcept {
    c.promise().wait = wait;
    c.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

// Ends the step; the routine goes on in the next frame.
inline WaitAwaiter nextFrame() {
  return {RoutineWait::Frame, 0};
}
// Ends the step unless `goOn`; with it the routine goes straight on in this frame.
inline WaitAwaiter nextFrameUnless(bool goOn) {
  return {RoutineWait::Frame, 0, goOn};
}
// Ends the step; the routine goes on in the first frame whose time has reached now + seconds
// (never the same frame).
inline WaitAwaiter waitSeconds(float seconds) {
  return {RoutineWait::Seconds, seconds};
}

}  // namespace plat
