#include "run/daily_seed.h"

namespace tr {

uint64_t DailySeed(std::string_view day) {
  // FNV-1a over the day's text, folded into the positive 31-bit range.
  uint64_t hash = 14695981039346656037ull;
  for (char c : day) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return (hash ^ (hash >> 31)) % 2147483646u + 1;
}

}  // namespace tr
