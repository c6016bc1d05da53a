#pragma once
// The choice of a tile's item pattern: drawn at random among the patterns whose tier holds the
// distance at which the runner will reach the tile, never the pattern of the tile laid just before
// it while another one can be drawn (a draw that repeats it is drawn once more among the others).

#include <vector>

#include "platform/support/random.h"
#include "world/pattern_tier.h"
#include "world/set_item.h"

namespace tr {

// Whether `pattern` may be drawn at `distance`.
bool drawnAt(const SetItem& pattern, const std::vector<PatternTier>& tiers, float distance);

// The index into `patterns` of the pattern for a tile met at `distance`, after the tile that took
// `previous` (-1: none). Draws one or two random numbers; allocates nothing. When no pattern's
// tier holds the distance, every pattern may be drawn.
int drawItemPattern(const std::vector<SetItem>& patterns, const std::vector<PatternTier>& tiers,
                    float distance, int previous, plat::Random& random);

}  // namespace tr
