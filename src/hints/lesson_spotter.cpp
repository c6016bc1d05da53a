#include "hints/lesson_spotter.h"

#include <vector>

#include "hints/hint_progress.h"
#include "hints/road_obstacles.h"
#include "platform/physics/box_collider.h"
#include "player/motor_tuning.h"

namespace tr {

namespace {

// A lane beside the obstacle counts as free when nothing stands in it from the runner to this
// far beyond the obstacle.
constexpr float kFreeBeyond = 1;

float LaneCentre(Position lane) {
  switch (lane) {
    case Position::Left:
      return -motor::kLaneX;
    case Position::Middle:
      return 0;
    case Position::Right:
      return motor::kLaneX;
  }
  return 0;
}

std::vector<Position> LanesBeside(Position lane) {
  if (lane == Position::Middle) return {Position::Left, Position::Right};
  return {Position::Middle};
}

// Whether the box stands in the lane a runner `halfWidth` either side of its centre takes.
bool InLane(const plat::Bounds& box, Position lane, float halfWidth) {
  // Touching edges do not count as overlap, so a box ending exactly where the runner's width
  // begins leaves the lane free.
  const float centre = LaneCentre(lane);
  return box.min.x < centre + halfWidth && box.max.x > centre - halfWidth;
}

struct RoadAhead {
  plat::Bounds runner;  // the runner's trigger box
  Position lane;
  std::vector<RoadObstacle> obstacles;

  float HalfWidth() const { return (runner.max.x - runner.min.x) / 2; }

  // The nearest obstacle face ahead in the runner's lane.
  const RoadObstacle* Next() const {
    // Solid bodies are passed over here and matter only in FreeBeside. Only the nearest face is
    // considered: if it teaches nothing, an obstacle behind it is not tried.
    const RoadObstacle* next = nullptr;
    for (const RoadObstacle& o : obstacles)
      if (!o.solid && InLane(o.box, lane, HalfWidth()) && o.box.min.z >= runner.max.z &&
          (!next || o.box.min.z < next->box.min.z))
        next = &o;
    return next;
  }

  // One free lane is enough. With the runner's box starting at z 9 and the obstacle ending at 15,
  // anything in that lane touching 9 to 16 blocks it, solid bodies included.
  bool FreeBeside(const RoadObstacle& obstacle) const {
    for (Position beside : LanesBeside(lane)) {
      bool free = true;
      for (const RoadObstacle& o : obstacles)
        free = free && !(InLane(o.box, beside, HalfWidth()) && o.box.max.z >= runner.min.z &&
                         o.box.min.z <= obstacle.box.max.z + kFreeBeyond);
      if (free) return true;
    }
    return false;
  }

  std::optional<HintLesson> LessonAt(const RoadObstacle& obstacle) const {
    if (obstacle.type == TypeItem::Obstacle_Roll) {
      if (HintProgress::Due(HintLesson::Roll)) return HintLesson::Roll;
      return {};
    }
    if (obstacle.type != TypeItem::Obstacle) return {};
    if (HintProgress::Due(HintLesson::Lane) && FreeBeside(obstacle)) return HintLesson::Lane;
    if (!obstacle.vehicle && HintProgress::Due(HintLesson::Jump)) return HintLesson::Jump;
    return {};
  }
};

}  // namespace

float LessonLead(HintLesson lesson) {
  switch (lesson) {
    case HintLesson::Lane:
      return 0.6f;
    case HintLesson::Jump:
      return 0.32f;
    case HintLesson::Roll:
      return 0.25f;
  }
  return 0;
}

std::optional<SpottedLesson> SpotLesson(const Controller& runner, float speed) {
  const auto* trigger = runner.object().getComponent<plat::BoxCollider>();
  // A speed of zero or less must stop here, as the time to the obstacle is a distance divided by
  // it.
  if (!trigger || speed <= 0) return {};
  RoadAhead road{trigger->worldBounds(), runner.positionStand, {}};
  // The lane lead is the longest of the three, so this reach serves every lesson; at speed 10 it
  // is 6 + 1 + 2 = 9.
  const float reach = speed * LessonLead(HintLesson::Lane) + kFreeBeyond + 2;
  road.obstacles = ObstaclesBetween(road.runner.min.z - kFreeBeyond, road.runner.max.z + reach);
  const RoadObstacle* next = road.Next();
  if (!next) return {};
  const std::optional<HintLesson> lesson = road.LessonAt(*next);
  // At speed 10 a gap of 5 gives 0.5 seconds: soon enough for Lane at 0.6, too early for Jump at
  // 0.32, which then waits for a later frame.
  const float seconds = (next->box.min.z - road.runner.max.z) / speed;
  if (!lesson || seconds > LessonLead(*lesson)) return {};
  return SpottedLesson{*lesson, next->item};
}

}  // namespace tr
