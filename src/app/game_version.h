#pragma once
// The game's version, as a run submitted to a board names it: a board re-plays only the runs of
// its own version, since another version's rules may give the same inputs another score. Raise it
// whenever the simulation changes what a run gives.

namespace app {

inline constexpr const char* kGameVersion = "0.1.0";

}  // namespace app
