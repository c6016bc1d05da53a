#pragma once
// The fairness check of the item patterns: wherever the tiers draw them, in whatever order, a
// runner at the speed it has there must always find a way through.
//
// The runner is modelled as it moves. The road is cut into cells a quarter unit long; in each lane
// a cell is free, passable only above some height (a plain obstacle: jump), passable also by
// rolling (a roll bar) or shut (a solid obstacle). From a free place on the ground the runner may
// run on, jump (its arc at the run's speed: every obstacle met in the air must lie under its feet,
// and a roll bar always hits a jumping runner), roll (roll bars pass from the frame after the
// command for the roll's length; plain obstacles hit) or change lane (both lanes free for the
// whole crossing). A move ends before the next one starts, so a jump cannot turn into a roll
// half-way. Moving obstacles are met where they will have run to when the runner reaches them,
// which may be on the tile before their own: pairs of consecutive patterns are checked for that.
// Obstacles count a little larger than their boxes. A way through a tile ends on the ground at
// the tile's front, in one of the lanes the next tile is then entered in.

#include <optional>
#include <string>
#include <vector>

#include "world/pattern_problem.h"
#include "world/pattern_system.h"

namespace tr {

// The runner's numbers and the run's speed ramp, as the shipped runner template and run director
// have them.
struct RunnerReach {
  float jumpValue = 11;       // upward velocity of a jump, units per second
  float gravity = 30;         // units per second squared
  float laneChangeSpeed = 6;  // across the road, units per second
  float laneSpacing = 1.8f;   // between two lane centres
  float rollSeconds = 0.5f;   // how long a roll lets roll bars pass
  float frameSeconds = 1.0f / 60;
  float halfDepth = 0.25f;    // of the runner's trigger volume, along the road
  float halfWidth = 0.25f;    // across the road
  float zMargin = 0.15f;      // obstacles count this much longer at each end
  float heightMargin = 0.1f;  // a jump clears an obstacle by this much
  float detectionReach = 30;  // how far ahead moving obstacles start to run
  // The speed ramp: startSpeed, then speedAdd more every speedAddEveryDistance, up to speedMax.
  float startSpeed = 5;
  float speedAdd = 0.5f;
  float speedAddEveryDistance = 300;
  float speedMax = 20;

  float speedAt(float distance) const;
};

// What the check says of one item pattern.
struct PatternVerdict {
  bool passable = true;  // every road through it leaves a way
  std::string why;       // when not: the speed, the lanes, the pattern after it, the slot
};

// One verdict per item pattern, in `patternItem` order.
std::vector<PatternVerdict> judgeItemPatterns(const PatternSystem& generator,
                                              const RunnerReach& reach = {});

// The first item pattern through which some road has no way, and why; none when every road is
// passable.
std::optional<PatternProblem> findShutRoad(const PatternSystem& generator,
                                           const RunnerReach& reach = {});

}  // namespace tr
