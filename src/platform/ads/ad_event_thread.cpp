/*
 * Delivers posted events in order, either on a worker thread or, under emscripten, inside drain.
 * The worker takes the whole queue as one batch, runs it unlocked and then reports idle. mutex_
 * guards queue_, busy_ and stopping_.
 */
#include "platform/ads/ad_event_thread.h"

namespace plat {

#if defined(__EMSCRIPTEN__)

AdEventThread::AdEventThread() = default;
AdEventThread::~AdEventThread() = default;

void AdEventThread::post(std::function<void()> event) {
  queue_.push_back(std::move(event));
}

void AdEventThread::drain() {
  // The batch is moved out first, so an event that posts another does not change the vector being
  // looped over; the new one waits for the next drain.
  std::vector<std::function<void()>> events = std::move(queue_);
  queue_.clear();
  for (auto& event : events)
    event();
}

#else

AdEventThread::AdEventThread() : thread_([this] { run(); }) {}

// run() returns only on an empty queue, so join waits until everything posted is delivered.
AdEventThread::~AdEventThread() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void AdEventThread::post(std::function<void()> event) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(event));
  }
  wake_.notify_one();
}

void AdEventThread::drain() {
  std::unique_lock<std::mutex> lock(mutex_);
  // An empty queue is not enough, since a batch taken from it may still be running. An event must
  // not call drain, because busy_ stays set until that event returns.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void AdEventThread::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, with everything delivered
    std::vector<std::function<void()>> events = std::move(queue_);
    queue_.clear();
    busy_ = true;
    // Events run without the lock so that they can post further events without deadlock.
    lock.unlock();
    for (auto& event : events)
      event();
    lock.lock();
    busy_ = false;
    idle_.notify_all();
  }
}

#endif

}  // namespace plat
