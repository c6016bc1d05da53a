#include "world/road_fairness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace tr {

namespace {

// The moves that get the runner through one cell of the road.
enum Move : uint8_t { kRun = 1, kJump = 2, kRoll = 4, kAnyMove = 7 };
constexpr int kLanes = 3;  // Left, Middle, Right
using LaneSet = uint8_t;   // bit n: lane n
constexpr LaneSet kAllLanes = 7;

using Row = std::array<uint8_t, kLanes>;  // the moves per lane

struct LineLanes {
  std::vector<plat::Vec2> SetItem::*line;
  int firstLane, lastLane;
};
constexpr std::array<LineLanes, 5> kLineLanes{{{&SetItem::itemType_Left, 0, 0},
                                               {&SetItem::itemType_SubLeft, 0, 1},
                                               {&SetItem::itemType_Middle, 1, 1},
                                               {&SetItem::itemType_SubRight, 1, 2},
                                               {&SetItem::itemType_Right, 2, 2}}};

uint8_t movesPast(TypeItem type) {
  switch (type) {
    case TypeItem::Obstacle:
      return kJump;
    case TypeItem::Obstacle_Roll:
      return kRoll;
    case TypeItem::Moving_Obstacle:
      return 0;
    default:
      return kAnyMove;
  }
}

// The kind an entry names, as an index into `kinds`, or -1 for an empty slot.
int kindIndex(plat::Vec2 entry, size_t kinds) {
  if (entry.x != std::floor(entry.x) || entry.x < 1 || entry.x > static_cast<float>(kinds))
    return -1;
  return static_cast<int>(entry.x) - 1;
}

// The rows of one pattern, index = item slot (0 at the tile's front).
std::vector<Row> rowsOf(const SetItem& pattern, const std::vector<TypeItem>& kinds) {
  size_t length = 0;
  for (const auto& l : kLineLanes)
    length = std::max(length, (pattern.*l.line).size());
  std::vector<Row> rows(length, Row{kAnyMove, kAnyMove, kAnyMove});
  for (const auto& l : kLineLanes) {
    const auto& entries = pattern.*l.line;
    for (size_t s = 0; s < entries.size(); ++s) {
      const int kind = kindIndex(entries[s], kinds.size());
      if (kind < 0) continue;
      const TypeItem type = kinds[kind];
      // A moving obstacle runs toward the runner: its lane is shut back to the tile's rear.
      const size_t last = type == TypeItem::Moving_Obstacle ? length - 1 : s;
      for (size_t r = s; r <= last; ++r)
        for (int lane = l.firstLane; lane <= l.lastLane; ++lane)
          rows[r][lane] &= movesPast(type);
    }
  }
  return rows;
}

struct Passage {
  LaneSet exits = 0;  // lanes the runner can leave the tile in
  int shutSlot = -1;  // when it cannot leave: the front-most slot no way gets past
};

// Where a runner entering in the lanes `entry` can get to, rows taken from the rear (last slot).
Passage passThrough(const std::vector<Row>& rows, LaneSet entry, int changeRows) {
  const int length = static_cast<int>(rows.size());
  auto row = [&](int t) -> const Row& { return rows[length - 1 - t]; };
  std::vector<LaneSet> after(length + 1, 0);  // after[t]: lanes possible after passing t rows
  after[0] = entry;
  Passage passage;
  for (int t = 0; t < length; ++t) {
    if (after[t]) passage.shutSlot = length - 1 - t;
    for (int lane = 0; lane < kLanes; ++lane) {
      if (!(after[t] & (1 << lane))) continue;
      if (row(t)[lane]) after[t + 1] |= 1 << lane;
      for (int to : {lane - 1, lane + 1}) {
        if (to < 0 || to >= kLanes || t + changeRows > length) continue;
        bool open = true;
        for (int u = t; u < t + changeRows && open; ++u)
          open = (row(u)[lane] & row(u)[to]) != 0;
        if (open) after[t + changeRows] |= 1 << to;
      }
    }
  }
  passage.exits = after[length];
  return passage;
}

std::string laneNames(LaneSet lanes) {
  static constexpr const char* kNames[kLanes] = {"Left", "Middle", "Right"};
  std::string out;
  for (int lane = 0; lane < kLanes; ++lane)
    if (lanes & (1 << lane)) out += (out.empty() ? "" : ", ") + std::string(kNames[lane]);
  return out;
}

}  // namespace

std::optional<PatternProblem> findShutRoad(const PatternSystem& generator,
                                           const RunnerReach& reach) {
  std::vector<TypeItem> kinds;
  for (const auto& ref : generator.item_Pref) {
    const Item* item = ref ? ref->getComponent<Item>() : nullptr;
    kinds.push_back(item ? item->typeItem : TypeItem::Null);
  }
  std::vector<std::vector<Row>> patterns;
  for (const SetItem& p : generator.patternItem)
    patterns.push_back(rowsOf(p, kinds));
  const int changeRows = static_cast<int>(
      std::ceil(reach.laneSpacing / reach.laneChangeSpeed * reach.startSpeed / reach.slotSpacing));

  // Every set of lanes the runner may enter a tile in, starting with the whole road (the start
  // platform lets it take any lane); each is tried with every pattern.
  std::vector<LaneSet> entries{kAllLanes};
  for (size_t n = 0; n < entries.size(); ++n) {
    for (size_t p = 0; p < patterns.size(); ++p) {
      const Passage passage = passThrough(patterns[p], entries[n], changeRows);
      if (!passage.exits)
        return PatternProblem{"/patternItem/" + std::to_string(p),
                              "entered in lane(s) " + laneNames(entries[n]) +
                                  ", every way is shut at slot " +
                                  std::to_string(passage.shutSlot)};
      if (std::find(entries.begin(), entries.end(), passage.exits) == entries.end())
        entries.push_back(passage.exits);
    }
  }
  return {};
}

}  // namespace tr
