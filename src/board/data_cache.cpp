/*
 * Answers reads from memory under one lock and goes to the folder otherwise; only successes are
 * kept, so failures are retried.
 */
#include "board/data_cache.h"

namespace board {

std::optional<std::string> DataCache::read(const std::string& relative, std::string* error) const {
  std::lock_guard<std::mutex> hold(lock_);
  if (auto found = texts_.find(relative); found != texts_.end()) return found->second;
  std::optional<std::string> text = folder_.read(relative, error);
  if (text) texts_.emplace(relative, *text);
  return text;
}

}  // namespace board
