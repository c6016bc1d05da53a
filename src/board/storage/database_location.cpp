#include "board/storage/database_location.h"

#include <algorithm>

namespace board {

namespace {

constexpr const char* kHidden = "***";

// The password of "scheme://user:password@host...".
void hideUserPassword(std::string& location) {
  const size_t scheme = location.find("://");
  if (scheme == std::string::npos) return;
  const size_t begin = scheme + 3;
  const size_t end = std::min(location.find_first_of("/?", begin), location.size());
  const size_t at = location.rfind('@', end);
  if (at == std::string::npos || at < begin) return;
  const size_t colon = location.find(':', begin);
  if (colon < at) location.replace(colon + 1, at - colon - 1, kHidden);
}

// Every "password=VALUE", as a query parameter or a keyword.
void hidePasswordSettings(std::string& location) {
  const std::string key = "password=";
  for (size_t at = location.find(key); at != std::string::npos;
       at = location.find(key, at + key.size())) {
    const size_t begin = at + key.size();
    const size_t end = std::min(location.find_first_of("& ", begin), location.size());
    location.replace(begin, end - begin, kHidden);
  }
}

}  // namespace

std::string withoutPassword(const std::string& location) {
  std::string shown = location;
  hideUserPassword(shown);
  hidePasswordSettings(shown);
  return shown;
}

}  // namespace board
