#pragma once
// Which district of the road a run has reached at a distance: district 1 from the start, and one
// more each time the road's district changes (every kDistrictLength units).

namespace tr {

inline constexpr float kDistrictLength = 600;

// 1 for distances below one district's length (and for anything that is not a distance).
int DistrictAt(float distance);

}  // namespace tr
