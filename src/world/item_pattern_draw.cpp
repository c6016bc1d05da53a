#include "world/item_pattern_draw.h"

namespace tr {

namespace {

// The candidates are counted and indexed by walking the list, so that a draw allocates nothing.
int countDrawable(const std::vector<SetItem>& patterns, const std::vector<PatternTier>& tiers,
                  float distance) {
  int n = 0;
  for (const SetItem& p : patterns)
    n += drawnAt(p, tiers, distance);
  return n;
}

// The pattern index of candidate `nth`.
int nthDrawable(const std::vector<SetItem>& patterns, const std::vector<PatternTier>& tiers,
                float distance, int nth, bool everyPattern) {
  for (size_t i = 0; i < patterns.size(); ++i)
    if (everyPattern || drawnAt(patterns[i], tiers, distance))
      if (nth-- == 0) return static_cast<int>(i);
  return 0;
}

}  // namespace

bool drawnAt(const SetItem& pattern, const std::vector<PatternTier>& tiers, float distance) {
  if (tiers.empty()) return true;
  if (pattern.tier < 0 || pattern.tier >= static_cast<int>(tiers.size())) return false;
  return tiers[pattern.tier].holds(distance);
}

int drawItemPattern(const std::vector<SetItem>& patterns, const std::vector<PatternTier>& tiers,
                    float distance, int previous, plat::Random& random) {
  int count = countDrawable(patterns, tiers, distance);
  const bool everyPattern = count == 0;
  if (everyPattern) count = static_cast<int>(patterns.size());
  const int drawn = random.range(0, count);
  int index = nthDrawable(patterns, tiers, distance, drawn, everyPattern);
  if (index == previous && count > 1) {
    // Once more among the others: the candidates but the one just drawn.
    const int other = random.range(0, count - 1);
    index = nthDrawable(patterns, tiers, distance, other < drawn ? other : other + 1, everyPattern);
  }
  return index;
}

}  // namespace tr
