/*
 * Judges whether a runner can get through the item patterns at the speeds at which they may be
 * drawn. The run is cut into stretches with a constant choice of patterns; for each speed tried, a
 * pattern and its possible follower become a grid of three lanes and short cells, and a forward
 * search finds the lanes in which the runner can leave. Those exit lanes are fed back as entry
 * lanes for further patterns, until a whole round adds no new set. A pattern's first failure is
 * kept as its verdict, and findShutRoad reports the lowest-numbered pattern that failed.
 */
#include "world/road_fairness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/physics/box_collider.h"
#include "world/item_line.h"
#include "world/item_pattern_draw.h"

namespace tr {

// Speed rises in whole steps: from 10, adding 0.5 every 100, a distance of 250 gives two steps and
// 11. The cap is at least startSpeed, so a lower speedMax cannot slow the runner below the start.
float RunnerReach::speedAt(float distance) const {
  const float steps = speedAddEveryDistance > 0 ? std::floor(distance / speedAddEveryDistance) : 0;
  return std::min(startSpeed + speedAdd * steps, std::max(speedMax, startSpeed));
}

namespace {

constexpr float kCell = 0.25f;  // length of a cell along the road
constexpr int kLanes = 3;       // Left, Middle, Right
using LaneSet = uint8_t;        // bit n: lane n
constexpr LaneSet kAllLanes = 7;
// No finite jump height reaches infinity, so a cell with this value fails the jump test without a
// special case.
constexpr float kShut = std::numeric_limits<float>::infinity();
constexpr float kLaneX[kLanes] = {-1.8f, 0, 1.8f};

// What an item kind puts on the road, from its template.
struct KindShape {
  TypeItem type = TypeItem::Null;
  // The defaults stay in force when the template has no box collider on its root.
  float halfDepth = 0.4f, halfWidth = 0.7f;  // of its trigger box
  float top = 0.8f;                          // a jump must clear this
  float speed = 0;                           // a moving obstacle's, toward the runner
  bool solid = false;                        // carries a solid box: nothing passes it
  float solidBack = 0, solidFront = 0;       // the solid box along the road, from the item
};

bool isHazard(TypeItem type) {
  return type == TypeItem::Obstacle || type == TypeItem::Obstacle_Roll ||
         type == TypeItem::Moving_Obstacle;
}

// An empty reference, or a template without an Item, keeps the type Null and so is no hazard later
// on.
KindShape shapeOf(const plat::Handle<plat::Object>& ref) {
  KindShape shape;
  const Item* item = ref ? ref->getComponent<Item>() : nullptr;
  if (!item) return shape;
  shape.type = item->typeItem;
  shape.speed = item->typeItem == TypeItem::Moving_Obstacle ? item->speedMove : 0;
  // Only a fallback: a box collider on the root replaces it just below.
  if (shape.type == TypeItem::Obstacle_Roll) shape.top = 2.0f;
  if (const auto* box = ref->getComponent<plat::BoxCollider>()) {
    shape.halfDepth = box->size().z / 2;
    shape.halfWidth = box->size().x / 2;
    shape.top = box->center().y + box->size().y / 2;
  }
  // Solid parts (a parked vehicle's body) on the template or its children.
  for (const plat::BoxCollider* box : ref->getComponentsInChildren<plat::BoxCollider>(true)) {
    if (box->isTrigger()) continue;
    // For a box on the root the object's own position is left out, because the item will be placed
    // by its slot.
    const plat::Vec3 at =
        (&box->object() == ref.get() ? plat::Vec3(0) : box->object().localPosition()) + box->center();
    const float back = at.z - box->size().z / 2, front = at.z + box->size().z / 2;
    // The solid flag is still false at the first solid box, which therefore sets the bounds; later
    // boxes widen them. Boxes from -2 to 1 and from 0 to 3 give -2 to 3.
    shape.solidBack = shape.solid ? std::min(shape.solidBack, back) : back;
    shape.solidFront = shape.solid ? std::max(shape.solidFront, front) : front;
    // The width is kept symmetrical about the item, so a box set off to one side counts on both:
    // centre 0.5 and width 2 give a half width of 1.5.
    shape.halfWidth = std::max(shape.halfWidth, std::abs(at.x) + box->size().x / 2);
    shape.solid = true;
  }
  return shape;
}

// One hazard of a pattern, in runner-centre positions along the road from the tile's rear edge.
struct Hazard {
  LaneSet lanes = 0;
  // A negative start means that the hazard reaches back over the rear edge into the tile crossed
  // before.
  float from = 0, to = 0;
  float above = 0;  // the height to clear; kShut: nothing passes
  bool rollable = false;
  int slot = 0;
};

struct Cell {
  float above = 0;  // 0: free
  // True is the neutral start for the AND in mark, so the first hazard marked decides and any
  // later one that cannot be rolled under turns it off.
  bool rollable = true;
  int slot = -1;
};

// A tile's cells, with the hazards that the tile after it sends back into it.
struct Road {
  int cells = 0;
  std::array<std::vector<Cell>, kLanes> lane;
  // nextHazard[l][c]: the first cell at or after c with a hazard in lane l (cells when none).
  std::array<std::vector<int>, kLanes> nextHazard;
};

class Judge {
 public:
  Judge(const PatternSystem& generator, const RunnerReach& reach)
      : generator_(generator), reach_(reach), tileLength_(generator.nextPosFloor) {
    for (const auto& ref : generator.item_Pref)
      kinds_.push_back(shapeOf(ref));
    // A tile of 32 has 128 steps of 0.25. Lanes hold one cell more, so that index cells_ is the
    // front edge itself.
    cells_ = static_cast<int>(std::lround(tileLength_ / kCell));
    verdicts_.resize(generator.patternItem.size());
  }

  std::vector<PatternVerdict> run() {
    const std::vector<Stretch> stretches = stretchesOf();
    entries_ = {kAllLanes};
    // Repeats until a full round finds no new entry set. It must end, as entries_ holds no
    // duplicates and three lanes allow only seven non-empty sets.
    for (size_t before = 0; before != entries_.size();) {
      before = entries_.size();
      for (const Stretch& s : stretches)
        for (float v = s.slowest; v <= s.fastest + 1e-3f; v += std::max(reach_.speedAdd, 0.1f))
          judgeStretch(s, v);
    }
    return verdicts_;
  }

 private:
  // A stretch of the run with one set of patterns to draw from, and those that may follow them.
  struct Stretch {
    std::vector<int> drawn, next;
    float slowest, fastest;
  };

  std::vector<int> drawnAt(float distance) const {
    std::vector<int> out;
    for (size_t p = 0; p < generator_.patternItem.size(); ++p)
      if (tr::drawnAt(generator_.patternItem[p], generator_.tiers, distance))
        out.push_back(static_cast<int>(p));
    // When no pattern is drawable at this distance all of them count, so the result is empty only
    // if there are no patterns.
    if (out.empty())
      for (size_t p = 0; p < generator_.patternItem.size(); ++p)
        out.push_back(static_cast<int>(p));
    return out;
  }

  std::vector<Stretch> stretchesOf() {
    // The drawable patterns can change only where a tier begins or ends. Tiers 0 to 500 and 400 to
    // open end give the bounds 0, 400 and 500, hence three stretches.
    std::vector<float> bounds{0};
    for (const PatternTier& t : generator_.tiers) {
      bounds.push_back(std::max(t.fromDistance, 0.0f));
      if (t.untilDistance > 0) bounds.push_back(t.untilDistance);
    }
    std::sort(bounds.begin(), bounds.end());
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    std::vector<Stretch> out;
    // The start tiles, laid before the run begins.
    const float startLength = tileLength_ * static_cast<float>(generator_.amountFloorSpawn);
    if (!generator_.isRandomPattern) {
      // A start tile may be followed by another start tile or by the first drawn one, so both the
      // default pattern and those drawn beyond the start tiles go in.
      std::vector<int> next = drawnAt(startLength);
      next.push_back(generator_.defaulPattern);
      out.push_back({{generator_.defaulPattern},
                     next,
                     reach_.speedAt(0),
                     reach_.speedAt(startLength + tileLength_)});
    }
    for (size_t b = 0; b < bounds.size(); ++b) {
      const bool last = b + 1 == bounds.size();
      Stretch s{drawnAt(bounds[b]),
                {},
                reach_.speedAt(bounds[b]),
                last ? std::max(reach_.speedMax, reach_.startSpeed)
                     : reach_.speedAt(bounds[b + 1] + tileLength_)};
      // A stretch's last tile is followed by one from the next stretch, so its patterns are added.
      // Duplicates do no harm, since judgeStretch sorts them out.
      s.next = s.drawn;
      if (!last)
        for (int p : drawnAt(bounds[b + 1]))
          s.next.push_back(p);
      out.push_back(std::move(s));
    }
    return out;
  }

  // Where a moving obstacle that starts toward a runner at `speed` meets it, from its slot.
  float meetingShift(const KindShape& k, float speed) const {
    if (k.speed <= 0) return 0;
    // Runner and obstacle close the gap together, and the obstacle covers its share of it. With a
    // gap of 30, a runner at 10 and an obstacle at 5 they meet after 2 seconds, 10 nearer the
    // runner, hence the minus sign.
    const float gap = reach_.detectionReach + k.halfDepth;
    return -k.speed * gap / (speed + k.speed);
  }

  std::vector<Hazard> hazardsOf(int pattern, float speed) const {
    std::vector<Hazard> out;
    const SetItem& p = generator_.patternItem[pattern];
    for (const ItemLine& line : kItemLines) {
      const auto& entries = p.*line.pattern;
      const auto& places = generator_.*line.slots;
      for (size_t s = 0; s < entries.size() && s < places.size(); ++s) {
        // The entry's x is the kind, counted from 1, and its y is added to the height below.
        // Fractions and numbers outside the kinds put no hazard on the road.
        const float kind = entries[s].x;
        if (kind != std::floor(kind) || kind < 1 || kind > static_cast<float>(kinds_.size()))
          continue;
        const KindShape& k = kinds_[static_cast<size_t>(kind) - 1];
        if (!isHazard(k.type)) continue;
        Hazard h;
        h.slot = static_cast<int>(s);
        const float x = places[s].x;
        for (int l = 0; l < kLanes; ++l)
          if (std::abs(kLaneX[l] - x) < k.halfWidth + reach_.halfWidth) h.lanes |= 1 << l;
        // Slots are measured from the tile's centre, so half a length moves them to the rear edge:
        // on a tile of 32, slot z -16 becomes 0.
        const float z = places[s].z + tileLength_ / 2 + meetingShift(k, speed);
        float reachZ = k.halfDepth + reach_.halfDepth + reach_.zMargin;
        // Met at the closing speed, a moving obstacle is level with the runner for less road.
        if (k.speed > 0) reachZ = reachZ * speed / (speed + k.speed) + kCell;
        h.from = z - reachZ;
        h.to = z + reachZ;
        h.above = k.top + entries[s].y;
        h.rollable = k.type == TypeItem::Obstacle_Roll;
        if (k.solid) {
          // The range becomes the union of the trigger's and the body's, each widened by the
          // runner's own depth and margin, because the runner is tracked by its centre.
          h.from = std::min(h.from, z + k.solidBack - reach_.halfDepth - reach_.zMargin);
          h.to = std::max(h.to, z + k.solidFront + reach_.halfDepth + reach_.zMargin);
          h.above = kShut;
          h.rollable = false;
        }
        out.push_back(h);
      }
    }
    return out;
  }

  // Whether the tile after `pattern` sends hazards back into it at `speed`.
  bool spillsBack(int pattern, float speed) const {
    for (const Hazard& h : hazardsOf(pattern, speed))
      if (h.from < 0) return true;
    return false;
  }

  void mark(Road& road, const Hazard& h, float offset) const {
    // Rounding inward picks the cells whose position lies within the hazard: 1.1 to 2.0 covers
    // cells 5 to 8. Clamping keeps what falls on this tile, and a hazard wholly outside leaves
    // first above last and marks nothing.
    const int first = std::max(0, static_cast<int>(std::ceil((h.from + offset) / kCell)));
    const int last = std::min(road.cells, static_cast<int>(std::floor((h.to + offset) / kCell)));
    for (int l = 0; l < kLanes; ++l) {
      if (!(h.lanes & (1 << l))) continue;
      for (int c = first; c <= last; ++c) {
        Cell& cell = road.lane[l][c];
        // The slot first marked is kept, except that a hazard of the following tile, marked with
        // an offset, takes the cell over.
        if (cell.slot < 0 || offset > 0) cell.slot = h.slot;
        // Where hazards overlap, the tallest sets the height and one that cannot be rolled under
        // rules out rolling for the cell.
        cell.above = std::max(cell.above, h.above);
        cell.rollable = cell.rollable && h.rollable;
      }
    }
  }

  Road roadOf(int pattern, int next, float speed) const {
    Road road;
    road.cells = cells_;
    for (auto& l : road.lane)
      l.assign(cells_ + 1, Cell{});
    for (const Hazard& h : hazardsOf(pattern, speed))
      mark(road, h, 0);
    // A next of -1 stands for a follower that sends nothing back, so the pattern is judged alone.
    if (next >= 0)
      for (const Hazard& h : hazardsOf(next, speed))
        if (h.from < 0) mark(road, h, tileLength_);
    for (int l = 0; l < kLanes; ++l) {
      // Filled from the front edge backwards. With no hazard left in the lane an entry holds
      // cells_ + 1, past the last cell, which ends the loop in passes.
      road.nextHazard[l].assign(cells_ + 2, cells_ + 1);
      for (int c = cells_; c >= 0; --c)
        road.nextHazard[l][c] = road.lane[l][c].above > 0 ? c : road.nextHazard[l][c + 1];
    }
    return road;
  }

  // The runner's moves at one speed, in cells.
  struct Moves {
    int jumpCells = 0;
    std::vector<float> jumpHeight;  // by cell from the take-off
    int rollFrom = 0, rollCells = 0;
    int changeCells = 0;
  };

  // Speed must be above zero, as cells are turned back into time by dividing by it. At speed 10,
  // jumpValue 8 and gravity 20 the jump lasts 0.8 seconds and 32 cells, with a height of 1.6 at
  // cell 16.
  Moves movesAt(float speed) const {
    Moves m;
    const float air = reach_.gravity > 0 ? 2 * reach_.jumpValue / reach_.gravity : 0;
    m.jumpCells = static_cast<int>(std::ceil(speed * air / kCell));
    for (int k = 0; k <= m.jumpCells; ++k) {
      const float t = static_cast<float>(k) * kCell / speed;
      m.jumpHeight.push_back(std::max(0.0f, reach_.jumpValue * t - reach_.gravity * t * t / 2));
    }
    // Rounding goes against the runner: the delay before the roll takes effect is rounded up and
    // the length of the roll down.
    m.rollFrom = static_cast<int>(std::ceil(speed * reach_.frameSeconds / kCell));
    m.rollCells = static_cast<int>(std::floor(speed * reach_.rollSeconds / kCell));
    m.changeCells = static_cast<int>(std::ceil(
        speed * (reach_.laneSpacing / reach_.laneChangeSpeed + reach_.frameSeconds) / kCell));
    return m;
  }

  // Whether every hazard in cells (t, t + n] of lane l passes `ok(cell, offset)`.
  template <class Ok>
  static bool passes(const Road& road, int l, int t, int n, Ok ok) {
    // A move has to finish on this tile; one that would end past the front edge is refused. This
    // also keeps the indices below in range.
    if (t + n > road.cells) return false;
    for (int c = road.nextHazard[l][t + 1]; c <= t + n; c = road.nextHazard[l][c + 1])
      if (!ok(road.lane[l][c], c - t)) return false;
    return true;
  }

  struct Passage {
    LaneSet exits = 0;
    int furthest = 0;  // the furthest cell any way reaches on the ground
    LaneSet furthestLanes = 0;
  };

  Passage pass(const Road& road, LaneSet entry, const Moves& m) const {
    // free[t] is the set of lanes in which the runner can be on the ground at cell t. Moves lead
    // only forward, so one ascending sweep settles each cell before it is read.
    std::vector<LaneSet> free(road.cells + 1, 0);
    free[0] = entry;
    Passage out;
    const float clear = reach_.heightMargin;
    // Running and changing lanes tolerate no hazard at all, whatever its height.
    auto runs = [](const Cell&, int) { return false; };
    for (int t = 0; t <= road.cells; ++t) {
      if (!free[t]) continue;
      out.furthest = t;
      out.furthestLanes = free[t];
      if (t == road.cells) break;
      for (int l = 0; l < kLanes; ++l) {
        if (!(free[t] & (1 << l))) continue;
        if (passes(road, l, t, 1, runs)) free[t + 1] |= 1 << l;
        // The jump must clear each hazard cell at the height reached there, plus the margin. Cells
        // marked rollable are not open to jumps, only to rolls.
        if (passes(road, l, t, m.jumpCells, [&](const Cell& c, int k) {
              return c.above + clear <= m.jumpHeight[k] && !c.rollable;
            }))
          free[t + m.jumpCells] |= 1 << l;
        if (passes(road, l, t, m.rollCells,
                   [&](const Cell& c, int k) { return c.rollable && k >= m.rollFrom; }))
          free[t + m.rollCells] |= 1 << l;
        // Both the old and the new lane must be free for the whole change, since the runner is
        // between them during it.
        for (int to : {l - 1, l + 1})
          if (to >= 0 && to < kLanes && passes(road, l, t, m.changeCells, runs) &&
              passes(road, to, t, m.changeCells, runs))
            free[t + m.changeCells] |= 1 << to;
      }
    }
    out.exits = free[road.cells];
    return out;
  }

  static std::string laneNames(LaneSet lanes) {
    static constexpr const char* kNames[kLanes] = {"Left", "Middle", "Right"};
    std::string out;
    for (int lane = 0; lane < kLanes; ++lane)
      if (lanes & (1 << lane)) out += (out.empty() ? "" : ", ") + std::string(kNames[lane]);
    return out;
  }

  // The slot of the hazard that stops the furthest way.
  static int blockingSlot(const Road& road, const Passage& p) {
    // Takes the nearest hazard ahead of the furthest cell in the lanes reached there. It stays -1
    // if none lies ahead, and fail then words the message without a slot.
    int cell = road.cells + 1, slot = -1;
    for (int l = 0; l < kLanes; ++l)
      if (p.furthestLanes & (1 << l)) {
        const int c = road.nextHazard[l][std::min(p.furthest + 1, road.cells + 1)];
        if (c <= road.cells && c < cell) cell = c, slot = road.lane[l][c].slot;
      }
    return slot;
  }

  static std::string speedText(float v) {
    // Rounds to one decimal and strips the zeros that to_string adds: 12.34 becomes "12.3" and 12
    // becomes "12".
    std::string s = std::to_string(std::lround(v * 10) / 10.0);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }

  void judgeStretch(const Stretch& s, float speed) {
    const Moves moves = movesAt(speed);
    std::vector<char> spills(generator_.patternItem.size());
    for (int b : s.next)
      spills[b] = spillsBack(b, speed);
    for (int a : s.drawn) {
      // The patterns that may follow: each one that sends hazards back, and once for the rest.
      std::vector<int> followers;
      bool plainFollower = false;
      for (int b : s.next) {
        // A pattern does not follow itself when there are others to draw. The default pattern is
        // exempt, because start tiles may repeat it.
        if (b == a && s.drawn.size() > 1 && a != generator_.defaulPattern) continue;
        if (spills[b]) {
          if (std::find(followers.begin(), followers.end(), b) == followers.end())
            followers.push_back(b);
        } else {
          plainFollower = true;
        }
      }
      // Followers that send nothing back leave the road unchanged, so a single -1 covers them all.
      // It also makes sure that a pattern without followers is judged.
      if (plainFollower || followers.empty()) followers.push_back(-1);
      for (int b : followers) {
        const Road road = roadOf(a, b, speed);
        // Goes by index because the loop appends to entries_, which may move its storage; sets
        // added here are tried in the same pass. The entry is copied for the same reason.
        for (size_t n = 0; n < entries_.size(); ++n) {
          const LaneSet entry = entries_[n];
          const Passage p = pass(road, entry, moves);
          if (!p.exits) {
            fail(a, b, speed, entry, blockingSlot(road, p));
            continue;
          }
          if (std::find(entries_.begin(), entries_.end(), p.exits) == entries_.end())
            entries_.push_back(p.exits);
        }
      }
    }
  }

  void fail(int pattern, int next, float speed, LaneSet entry, int slot) {
    PatternVerdict& v = verdicts_[pattern];
    // Patterns are judged again in later rounds and at other speeds; only the first failure is
    // kept as the reason.
    if (!v.passable) return;
    v.passable = false;
    v.why = "at speed " + speedText(speed) + ", entered in lane(s) " + laneNames(entry);
    if (next >= 0) v.why += ", with /patternItem/" + std::to_string(next) + " after it";
    v.why += slot >= 0 ? ", every way ends at slot " + std::to_string(slot)
                       : ", no way reaches the tile's front";
  }

  // Held by reference, so the generator and the reach must outlive the Judge.
  const PatternSystem& generator_;
  const RunnerReach& reach_;
  float tileLength_;
  int cells_ = 0;
  std::vector<KindShape> kinds_;
  std::vector<LaneSet> entries_;
  std::vector<PatternVerdict> verdicts_;
};

}  // namespace

// The verdicts are in the order of patternItem, so an index into one fits the other.
std::vector<PatternVerdict> judgeItemPatterns(const PatternSystem& generator,
                                              const RunnerReach& reach) {
  if (generator.patternItem.empty()) return {};
  return Judge(generator, reach).run();
}

std::optional<PatternProblem> findShutRoad(const PatternSystem& generator,
                                           const RunnerReach& reach) {
  const std::vector<PatternVerdict> verdicts = judgeItemPatterns(generator, reach);
  for (size_t p = 0; p < verdicts.size(); ++p)
    if (!verdicts[p].passable)
      return PatternProblem{"/patternItem/" + std::to_string(p), verdicts[p].why};
  return {};
}

}  // namespace tr
