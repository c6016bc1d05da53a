#pragma once
// At most N requests per address in each minute; the rest are refused until the next minute.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace board {

class RateLimit {
 public:
  explicit RateLimit(int perMinute) : perMinute_(perMinute) {}

  // Counts a request of `address` at `nowMs`; false when the address has used its minute's share.
  bool allow(const std::string& address, int64_t nowMs);

 private:
  int perMinute_;
  std::mutex lock_;
  int64_t minute_ = -1;
  std::unordered_map<std::string, int> counts_;
};

}  // namespace board
