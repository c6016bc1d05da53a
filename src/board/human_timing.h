#pragma once
// Whether a run's inputs look like a person's. Two rules, on the ticks the inputs are stamped with:
//
//  - Reaction: a tap (a pointer press or a button click) comes at least kFastestReaction after the
//    screen or panel it answers showed, counted from the first frame that showed it. People need
//    a tenth of a second or more to answer what they see; tapping sooner is anticipation at best.
//    Only screens and panels shown while no run is playing count: in a run, taps answer the road.
//  - Rhythm: a run of at least kRhythmPresses presses (keys, pointer presses, button clicks) does
//    not hold more than kSameHoldShare of them for exactly the same number of ticks. A person's
//    presses last a few ticks, never the same few across a whole run; a program's often do (the
//    built-in player lets go in the tick after it pressed). A click that a script names is held
//    for no tick at all.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/input_script.h"

namespace board {

inline constexpr double kFastestReaction = 0.1;  // seconds
inline constexpr int kRhythmPresses = 10;
inline constexpr double kSameHoldShare = 0.9;

// Why the inputs do not look like a person's, or nothing when they do. `shownTicks` are the ticks
// in which a screen or panel showed (see ReplayOutcome), in order; `tick` the length of a tick.
std::optional<std::string> inhumanTiming(const std::vector<app::ScriptLine>& script,
                                         const std::vector<int64_t>& shownTicks, double tick);

}  // namespace board
