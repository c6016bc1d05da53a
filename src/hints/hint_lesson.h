#pragma once
// The three lessons of a player's first runs: change lane at an obstacle with a free lane beside
// it, jump over a low obstacle, roll under a bar.

#include <array>

namespace tr {

enum class HintLesson { Lane, Jump, Roll };

inline constexpr std::array<HintLesson, 3> kHintLessons{HintLesson::Lane, HintLesson::Jump,
                                                        HintLesson::Roll};

}  // namespace tr
