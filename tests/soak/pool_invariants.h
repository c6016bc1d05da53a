#pragma once
// The world generator's bookkeeping as it must stand at the end of every frame once the world is
// built: every item copy in the free pool of its kind or on exactly one tile, every building copy
// on at most one tile and marked active exactly then, and all the tiles in the queue (one of them
// off it while it is being dressed).

#include <string>

#include "world/pattern_system.h"

namespace soak {

// The first invariant that does not hold, in words; empty when all hold.
std::string brokenPoolInvariant(const tr::PatternSystem& world);

}  // namespace soak
