#pragma once
// Runs routines: the first step at start, later steps once per frame when their wait is over,
// in the order in which they were started.

#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace plat {

class RoutineScheduler {
 public:
  // Play keeps well under this many routines alive at once (about 15 in long runs of the built-in
  // player), so that starting one during play does not grow the list.
  static constexpr size_t kReservedRoutines = 128;

  RoutineScheduler() { slots_.reserve(kReservedRoutines); }
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // The clock against which waits are measured; set by the frame loop before routines run.
  void setClock(long long frame, double time) {
    frame_ = frame;
    time_ = time;
  }

  RoutineId start(Component& host, Routine routine, std::string_view name);
  void stop(RoutineId id);
  void stopAll(const Component& host);
  void stopNamed(const Component& host, std::string_view name);
  int count(const Component& host, std::string_view name) const;

  // Steps every routine whose wait is over; routines started meanwhile wait for the next frame.
  void step();

 private:
  struct Slot {
    Routine::Coroutine coroutine;
    Handle<Component> host;
    const Component* hostKey;
    std::string_view name;
    RoutineId id;
    long long resumeFrame;
    double resumeTime;
    bool finished = false;
    bool running = false;
  };

  // Runs one step of slot i; returns false when the routine ended.
  void resume(size_t i);
  void schedule(Slot& slot);
  void finish(Slot& slot);
  void compact();

  std::vector<Slot> slots_;
  RoutineId nextId_ = 1;
  long long frame_ = -1;  // before the first frame
  double time_ = 0;
  bool anyFinished_ = false;
};

}  // namespace plat
