#include "board/service/rate_limit.h"

namespace board {

bool RateLimit::allow(const std::string& address, int64_t nowMs) {
  std::lock_guard<std::mutex> hold(lock_);
  const int64_t minute = nowMs / 60000;
  if (minute != minute_) {
    // A new minute starts every count afresh, so the table never outgrows a minute's addresses.
    counts_.clear();
    minute_ = minute;
  }
  return ++counts_[address] <= perMinute_;
}

}  // namespace board
