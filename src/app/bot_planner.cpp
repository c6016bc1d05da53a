#include "app/bot_planner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/runner_model.h"

namespace app {

namespace {

using tr::DirectionInput;
using tr::TypeItem;

constexpr float kReachMargin = 2;
// When a lane change may start, in seconds from now.
constexpr std::array<float, 4> kLaneChangeDelays{0, 0.13f, 0.27f, 0.4f};
// Frames between the two presses of a change across two lanes.
constexpr int kSecondPressAfter = 2;
// Jumps and rolls one plan may add for the obstacles it meets.
constexpr int kMostFixes = 3;
// A roll is pressed this many frames before the runner reaches the roll obstacle, or, failing
// that, this late.
constexpr int kRollLead = 10;
constexpr int kLateRollLead = 3;
// A jump is also tried this many frames before the one whose top is over the obstacle's middle.
constexpr int kEarlyJump = 5;
// Obstacles count as this much larger, so that plans keep clear of them despite what the model
// leaves out.
const plat::Vec3 kHazardMargin{0.08f, 0.1f, 0.15f};

// The plans count on a sprint sweeping obstacles away only until this long before it ends, as a
// player is never sure of the last moment.
constexpr float kSprintEndMargin = 0.1f;

// Plan scores: a frame survived outweighs everything collected.
constexpr float kFrameSurvived = 1000;
constexpr float kCoinValue = 10;
constexpr float kPowerUpValue = 25;
constexpr float kPressCost = 1;
constexpr float kMiddleLaneBonus = 2;  // the middle lane keeps both ways open

// Lanes counted from the left: -1, 0, 1.
int laneIndex(tr::Position lane) {
  return lane == tr::Position::Left ? -1 : (lane == tr::Position::Right ? 1 : 0);
}

tr::Position laneAt(int index) {
  return index < 0 ? tr::Position::Left : (index > 0 ? tr::Position::Right : tr::Position::Middle);
}

bool isObstacle(TypeItem type) {
  return type == TypeItem::Obstacle || type == TypeItem::Moving_Obstacle ||
         type == TypeItem::Obstacle_Roll;
}

float valueOf(TypeItem type) {
  if (type == TypeItem::Coin) return kCoinValue;
  return isObstacle(type) || type == TypeItem::Null ? 0 : kPowerUpValue;
}

// The frames in which the runner is level with an item (its x and z ranges overlap), which a jump
// or a roll must cover; first 0 when never.
struct Span {
  int first = 0, last = 0;
};

// Commands by frame from now; entry 0 (now) is unused.
using Schedule = std::vector<DirectionInput>;

struct Outcome {
  int hitFrame = 0;  // the first frame in which an obstacle hits, 0 for none
  int hitItem = -1;
  float gathered = 0;
};

class Planner {
 public:
  Planner(const RoadView& road, int rollFrame, float dt, const std::vector<DirectionInput>& pressed)
      : road_(road),
        rollFrame_(rollFrame),
        dt_(dt),
        pressed_(pressed),
        horizon_(static_cast<int>(std::lround(kPlanningSeconds / dt)) +
                 static_cast<int>(pressed.size())) {
    for (const RoadItem& item : road.items)
      shapes_.push_back(isObstacle(item.type) ? grown(item.box) : item.box);
  }

  DirectionInput bestCommand() {
    const int from = laneIndex(road_.runner.lane);
    for (int lanes : {0, -1, 1, -2, 2}) {
      if (std::abs(from + lanes) > 1) continue;  // off the road
      target_ = laneAt(from + lanes);
      for (float delay : kLaneChangeDelays) {
        Schedule schedule = laneChange(lanes, delay);
        findSpans(schedule);
        improve(schedule, 0);
        if (lanes == 0) break;
      }
    }
    return bestCommand_;
  }

 private:
  static plat::Bounds grown(const plat::Bounds& box) {
    return {box.min - kHazardMargin, box.max + kHazardMargin};
  }

  // Where item i's shape is after `frame` frames.
  plat::Bounds shapeAt(size_t i, int frame) const {
    const plat::Vec3 moved(0, 0, road_.items[i].velocityZ * dt_ * static_cast<float>(frame));
    return {shapes_[i].min + moved, shapes_[i].max + moved};
  }

  Schedule laneChange(int lanes, float delay) const {
    Schedule schedule(horizon_ + 1, DirectionInput::Null);
    std::copy(pressed_.begin(), pressed_.end(), schedule.begin() + 1);
    const DirectionInput press = lanes < 0 ? DirectionInput::Left : DirectionInput::Right;
    const int first = firstFree() + static_cast<int>(std::lround(delay / dt_));
    for (int n = 0; n < std::abs(lanes); ++n)
      if (first + n * kSecondPressAfter <= horizon_)
        schedule[first + n * kSecondPressAfter] = press;
    return schedule;
  }

  // The first frame the plan may still press a key in.
  int firstFree() const { return 1 + static_cast<int>(pressed_.size()); }

  RunnerModel model() const { return RunnerModel(road_.runner, rollFrame_, dt_); }

  static bool overlapsAcross(const plat::Bounds& a, const plat::Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.z < b.max.z && b.min.z < a.max.z;
  }

  // Jumps and rolls change neither x nor z, so the spans of a lane plan hold for all its variants.
  // Also lists the items met at all, which are the only ones the variants need to look at.
  void findSpans(const Schedule& schedule) {
    spans_.assign(road_.items.size(), Span{});
    RunnerModel runner = model();
    for (int frame = 1; frame <= horizon_; ++frame) {
      runner.advance(schedule[frame]);
      const plat::Bounds body = runner.trigger();
      for (size_t i = 0; i < spans_.size(); ++i) {
        if (!overlapsAcross(body, shapeAt(i, frame))) continue;
        if (spans_[i].first == 0) spans_[i].first = frame;
        spans_[i].last = frame;
      }
    }
    met_.clear();
    for (size_t i = 0; i < spans_.size(); ++i)
      if (spans_[i].first != 0) met_.push_back(i);
  }

  Outcome simulate(const Schedule& schedule) const {
    Outcome outcome;
    RunnerModel runner = model();
    // By entry of met_: touching in the last frame, and collected or swept away.
    std::vector<bool> touching(met_.size()), done(met_.size());
    for (size_t m = 0; m < met_.size(); ++m)
      touching[m] = runner.trigger().overlaps(shapeAt(met_[m], 0));
    for (int frame = 1; frame <= horizon_; ++frame) {
      runner.advance(schedule[frame]);
      const plat::Bounds body = runner.trigger();
      for (size_t m = 0; m < met_.size(); ++m) {
        const size_t i = met_[m];
        if (done[m] || frame < spans_[i].first || frame > spans_[i].last) {
          touching[m] = false;
          continue;
        }
        const bool now = body.overlaps(shapeAt(i, frame));
        const bool entered = now && !touching[m];
        touching[m] = now;
        if (!entered) continue;
        const TypeItem type = road_.items[i].type;
        if (!isObstacle(type)) {
          outcome.gathered += valueOf(type);
          done[m] = true;
        } else if (runner.sprinting(kSprintEndMargin) && !road_.items[i].solid) {
          done[m] = true;  // swept away; a vehicle's solid body stays where it stands
        } else if (!(type == TypeItem::Obstacle_Roll && runner.rolling())) {
          outcome.hitFrame = frame;
          outcome.hitItem = static_cast<int>(i);
          return outcome;
        }
      }
    }
    return outcome;
  }

  float score(const Outcome& outcome, const Schedule& schedule) const {
    const int survived = outcome.hitFrame ? outcome.hitFrame : horizon_ + 1;
    float presses = 0;
    for (DirectionInput command : schedule)
      if (command != DirectionInput::Null) presses += 1;
    return static_cast<float>(survived) * kFrameSurvived + outcome.gathered - presses * kPressCost +
           (target_ == tr::Position::Middle ? kMiddleLaneBonus : 0);
  }

  // The first frame from `frame` on with no command yet, or 0 beyond the horizon.
  int freeFrom(const Schedule& schedule, int frame) const {
    for (frame = std::max(frame, firstFree()); frame <= horizon_; ++frame)
      if (schedule[frame] == DirectionInput::Null) return frame;
    return 0;
  }

  // The moves tried against an obstacle that hits: when to press what.
  std::vector<std::pair<int, DirectionInput>> fixesFor(int item) const {
    if (road_.items[item].solid) return {};
    const Span span = spans_[item];
    if (road_.items[item].type == TypeItem::Obstacle_Roll)
      return {{span.first - kRollLead, DirectionInput::Down},
              {span.first - kLateRollLead, DirectionInput::Down}};
    const RunnerState& r = road_.runner;
    const float toTop = r.gravity > 0 ? r.jumpValue / r.gravity / dt_ : 0;
    const int overMiddle = static_cast<int>(std::lround((span.first + span.last) / 2.0f - toTop));
    return {{overMiddle, DirectionInput::Up}, {overMiddle - kEarlyJump, DirectionInput::Up}};
  }

  void improve(Schedule& schedule, int fixes) {
    const Outcome outcome = simulate(schedule);
    const float value = score(outcome, schedule);
    if (value > bestScore_) {
      bestScore_ = value;
      bestCommand_ = schedule[firstFree()];
    }
    if (!outcome.hitFrame || fixes == kMostFixes) return;
    for (const auto& [frame, command] : fixesFor(outcome.hitItem)) {
      const int at = freeFrom(schedule, frame);
      if (at == 0) continue;
      schedule[at] = command;
      improve(schedule, fixes + 1);
      schedule[at] = DirectionInput::Null;
    }
  }

  const RoadView& road_;
  int rollFrame_;
  float dt_;
  const std::vector<DirectionInput>& pressed_;
  int horizon_;
  std::vector<plat::Bounds> shapes_;
  std::vector<Span> spans_;  // of the lane plan being tried, by item
  std::vector<size_t> met_;  // the items it meets
  tr::Position target_ = tr::Position::Middle;
  float bestScore_ = -1;
  DirectionInput bestCommand_ = DirectionInput::Null;
};

}  // namespace

float planningReach(float speed, float lateSeconds) {
  return speed * (kPlanningSeconds + lateSeconds) + kReachMargin;
}

DirectionInput planNextCommand(const RoadView& road, int rollFrame, float dt,
                               const std::vector<DirectionInput>& pressed) {
  if (!(dt > 0)) return DirectionInput::Null;  // no frame has run yet
  return Planner(road, rollFrame, dt, pressed).bestCommand();
}

}  // namespace app
