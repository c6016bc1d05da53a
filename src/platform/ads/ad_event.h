#pragma once
// An event of an ad network's client: handlers are added from the frame loop and called from
// wherever the network delivers (the first network: its own thread). Adding the same handler
// twice makes it run twice.

#include <functional>
#include <mutex>
#include <vector>

namespace plat {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void add(Handler handler) {
    std::lock_guard<std::mutex> lock(mutex_);
    handlers_.push_back(std::move(handler));
  }
  void raise(Args... args) {
    std::vector<Handler> handlers;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      handlers = handlers_;
    }
    for (auto& handler : handlers)
      handler(args...);
  }

 private:
  std::mutex mutex_;
  std::vector<Handler> handlers_;
};

}  // namespace plat
