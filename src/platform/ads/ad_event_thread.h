#pragma once
// The thread on which the first ad network delivers its events, as a real network's client does.
// Events are posted from the frame loop; drain() waits until every posted event has been
// delivered, so the moment at which the game can first see an event's effect is a fixed point of
// the frame (the same run gives the same frames). Under emscripten there are no threads: posted
// events are delivered by drain() on the frame loop itself.

#include <functional>
#include <vector>

#if !defined(__EMSCRIPTEN__)
#include <condition_variable>
#include <mutex>
#include <thread>
#endif

namespace plat {

class AdEventThread {
 public:
  AdEventThread();
  ~AdEventThread();
  AdEventThread(const AdEventThread&) = delete;
  AdEventThread& operator=(const AdEventThread&) = delete;

  void post(std::function<void()> event);
  // Returns once every event posted so far has been delivered.
  void drain();

 private:
  std::vector<std::function<void()>> queue_;
#if !defined(__EMSCRIPTEN__)
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once everything above exists
#endif
};

}  // namespace plat
