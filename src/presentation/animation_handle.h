#pragma once
// A state of the runner's animation machine: one state operation bound to one manager. Two
// handles are equal when they are bound to the same operation of the same manager, which is how
// the motor asks "is the current state Jump?".

#include "platform/core/handle.h"

namespace tr {

class AnimationManager;

class AnimationHandle {
 public:
  using State = void (AnimationManager::*)();

  AnimationHandle() = default;
  AnimationHandle(AnimationManager* manager, State state) : manager_(manager), state_(state) {}

  // Bound to an operation of a manager that still exists.
  explicit operator bool() const { return manager_ && state_; }
  void operator()() const {
    if (*this) (manager_.get()->*state_)();
  }
  State state() const { return state_; }

  friend bool operator==(const AnimationHandle& a, const AnimationHandle& b) {
    return a.manager_.get() == b.manager_.get() && a.state_ == b.state_;
  }

 private:
  plat::Handle<AnimationManager> manager_;
  State state_ = nullptr;
};

}  // namespace tr
