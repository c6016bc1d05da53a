/*
 * Runs routines frame by frame and recycles the memory of their coroutines. start takes over a
 * coroutine and runs its first step at once; resume runs one step and then either schedules the
 * next or finishes the slot. step resumes the slots whose frame and time have come, and compact
 * drops the finished ones at the end. Since a step may itself start or stop routines, slots are
 * addressed by index while it runs and are not erased until the pass is over.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>

#include "platform/core/object.h"
#include "platform/support/log.h"

namespace plat {

namespace {

// Waits reach their time when within this much of it, so that 120 frames of 1/60 s make 2 s.
constexpr double kTimeTolerance = 1e-6;

// Recycled coroutine frames, in size classes of 64 bytes up to 2 KiB. A class that runs dry gets
// as many new frames as it already has (16 at first) in one block, so that play reaching a new
// peak of routines alive at once allocates seldom, and a frame given back always finds room in
// the free list.
class FramePool {
 public:
  static constexpr std::size_t kClass = 64;
  static constexpr std::size_t kClasses = 32;
  static constexpr std::size_t kFirstBlock = 16;

  // Sizes 1 to 64 fall in class 0, 65 to 128 in class 1, and 2048 in the last, 31. Larger frames
  // bypass the pool, and give must make the same choice from the same size.
  void* take(std::size_t size) {
    const std::size_t c = classOf(size);
    if (c >= kClasses) return ::operator new(size);
    SizeClass& k = classes_[c];
    if (k.free.empty()) grow(k, (c + 1) * kClass);
    void* frame = k.free.back();
    k.free.pop_back();
    return frame;
  }
  void give(void* frame, std::size_t size) {
    const std::size_t c = classOf(size);
    if (c >= kClasses) return ::operator delete(frame);
    classes_[c].free.push_back(frame);
  }
  ~FramePool() {
    for (SizeClass& k : classes_)
      for (void* block : k.blocks)
        ::operator delete(block);
  }

 private:
  struct SizeClass {
    std::vector<void*> free;
    std::vector<void*> blocks;
    std::size_t owned = 0;  // frames in all blocks
  };
  static std::size_t classOf(std::size_t size) { return (size + kClass - 1) / kClass - 1; }
  static void grow(SizeClass& k, std::size_t frameSize) {
    // Blocks hold 16, 16, 32, 64 ... frames, since each one matches what the class already owns.
    const std::size_t count = std::max(kFirstBlock, k.owned);
    const std::size_t bytes = count * frameSize;
    auto* block = static_cast<std::byte*>(::operator new(bytes));
    k.blocks.push_back(block);
    k.owned += count;
    // Room for every owned frame is set aside here, so push_back in give does not allocate; that
    // matters because it runs inside a noexcept operator delete.
    k.free.reserve(k.owned);
    for (std::size_t i = 0; i < count; ++i)
      k.free.push_back(block + i * frameSize);
  }
  std::array<SizeClass, kClasses> classes_;
};

FramePool& framePool() {
  static FramePool pool;
  return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  return framePool().take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  framePool().give(frame, size);
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& slot : slots_)
    if (slot.coroutine) slot.coroutine.destroy();
}

RoutineId RoutineScheduler::start(Component& host, Routine routine, std::string_view name) {
  // From here on the scheduler owns the coroutine, so each way out must either store it in a slot
  // or destroy it.
  Routine::Coroutine coroutine = routine.release();
  if (!coroutine) return 0;
  if (!host.object().activeInHierarchy() || !host.isAlive()) {
    log().error("routine '" + std::string(name) + "' not started: object '" + host.object().name() +
                "' is inactive");
    coroutine.destroy();
    return 0;
  }
  const RoutineId id = nextId_++;
  slots_.push_back(Slot{coroutine, Handle<Component>(&host), &host, name, id, 0, 0});
  // The first step runs before the caller has the id, so the routine may already be over when
  // start returns. An id of 0 means it was not started.
  resume(slots_.size() - 1);
  return id;
}

void RoutineScheduler::resume(size_t i) {
  // While this is set, finish only marks the slot: a routine that stops itself must not have its
  // coroutine destroyed in the middle of a step.
  slots_[i].running = true;
  slots_[i].coroutine.promise().wait = RoutineWait::None;
  slots_[i].coroutine.resume();
  Slot& slot = slots_[i];  // the step may have started routines and moved the list
  slot.running = false;
  if (slot.finished || slot.coroutine.done()) {
    // Fetched before finish, which destroys the coroutine and the promise holding the exception.
    std::exception_ptr failure = slot.coroutine.promise().failure;
    finish(slot);
    if (failure) std::rethrow_exception(failure);
    return;
  }
  schedule(slot);
}

void RoutineScheduler::schedule(Slot& slot) {
  const auto& promise = slot.coroutine.promise();
  // Even a wait of 0 seconds skips to the next frame. At time 1.0, a wait of 0.5 is due in the
  // first later frame whose time reaches 1.5, within the tolerance.
  slot.resumeFrame = frame_ + 1;
  slot.resumeTime = promise.wait == RoutineWait::Seconds ? time_ + promise.seconds : 0;
}

void RoutineScheduler::finish(Slot& slot) {
  slot.finished = true;
  anyFinished_ = true;
  if (!slot.running && slot.coroutine) {
    slot.coroutine.destroy();
    slot.coroutine = {};
  }
}

void RoutineScheduler::stop(RoutineId id) {
  for (auto& slot : slots_)
    if (slot.id == id && !slot.finished) finish(slot);
}

void RoutineScheduler::stopAll(const Component& host) {
  // Compares addresses only, so it also matches a host whose handle already reads as none.
  for (auto& slot : slots_)
    if (slot.hostKey == &host && !slot.finished) finish(slot);
}

void RoutineScheduler::stopNamed(const Component& host, std::string_view name) {
  for (auto& slot : slots_)
    if (slot.hostKey == &host && slot.name == name && !slot.finished) finish(slot);
}

int RoutineScheduler::count(const Component& host, std::string_view name) const {
  int n = 0;
  for (const auto& slot : slots_)
    if (slot.hostKey == &host && !slot.finished && (name.empty() || slot.name == name)) ++n;
  return n;
}

void RoutineScheduler::step() {
  // The count is fixed first: routines started during this pass have already had their first step
  // and wait for a later frame.
  const size_t count = slots_.size();
  for (size_t i = 0; i < count; ++i) {
    Slot& slot = slots_[i];
    if (slot.finished) continue;
    if (!slot.host) {
      finish(slot);
      continue;
    }
    if (frame_ < slot.resumeFrame || time_ + kTimeTolerance < slot.resumeTime) continue;
    resume(i);
  }
  compact();
}

void RoutineScheduler::compact() {
  if (!anyFinished_) return;
  for (auto& slot : slots_)
    if (slot.finished && slot.coroutine && !slot.running) {
      slot.coroutine.destroy();
      slot.coroutine = {};
    }
  slots_.erase(std::remove_if(slots_.begin(), slots_.end(),
                              [](const Slot& s) { return s.finished && !s.running; }),
               slots_.end());
  // A finished slot that is still running stays in the list, so the flag is worked out again
  // instead of simply cleared.
  anyFinished_ =
      std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.finished; });
}

}  // namespace plat
