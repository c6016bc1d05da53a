/*
 * Checks a mission's data and writes its text for the screens. The checks in validate depend on
 * the kind, because fields such as item and inOneRun make sense only for some kinds, and
 * MissionBook counts progress by them.
 */
#include "meta/mission.h"

#include <string_view>

namespace tr {

namespace {

bool isPowerUp(TypeItem item) {
  return item == TypeItem::ItemJump || item == TypeItem::ItemSprint ||
         item == TypeItem::ItemMagnet || item == TypeItem::ItemMultiply;
}

std::string_view powerUpName(TypeItem item) {
  switch (item) {
    case TypeItem::ItemJump:
      return "double jump";
    case TypeItem::ItemSprint:
      return "sprint";
    case TypeItem::ItemMagnet:
      return "magnet";
    case TypeItem::ItemMultiply:
      return "multiplier";
    // Null, which counts any power-up, ends up here.
    default:
      return "power-up";
  }
}

}  // namespace

void Mission::validate(plat::DataCheck& check) const {
  // MissionBook takes a mission as done once progress reaches the target, so a target of 0 would
  // be paid without any play.
  if (target < 1) check.fail("target", "expected a target of at least 1");
  if (reward < 0) check.fail("reward", "expected a reward of at least 0");
  if (kind == MissionKind::PowerUps) {
    if (item != TypeItem::Null && !isPowerUp(item))
      check.fail("item",
                 "expected a power-up (ItemJump, ItemSprint, ItemMagnet, ItemMultiply) or Null");
  } else if (item != TypeItem::Null) {
    check.fail("item", "only a PowerUps mission names an item");
  }
  // Adding up over runs would sum district numbers: reaching 2 and then 3 would count as 5.
  if (kind == MissionKind::District && !inOneRun)
    check.fail("inOneRun", "a district is reached within one run");
  if (kind == MissionKind::District && target < 2)
    check.fail("target", "every run starts in district 1: expected a district of at least 2");
  // MissionBook saves progress between runs only when inOneRun is false, so a count of runs could
  // not build up otherwise.
  if ((kind == MissionKind::Runs || kind == MissionKind::DailyRuns) && inOneRun)
    check.fail("inOneRun", "runs are counted over several runs: expected false");
}

// The suffix is left out where the kind's own wording sets the span, as with District and Runs. A
// PowerUps mission for 3 ItemMagnet over several runs reads "Take 3 magnets", and for 1 "Take 1
// magnet".
std::string Mission::Text() const {
  const std::string n = std::to_string(target);
  const std::string run = inOneRun ? " in one run" : "";
  switch (kind) {
    case MissionKind::Coins:
      return "Collect " + n + " coins" + run;
    case MissionKind::Distance:
      return "Run " + n + " m" + run;
    case MissionKind::Score:
      return "Score " + n + (inOneRun ? " in one run" : " in total");
    case MissionKind::Jumps:
      return "Jump " + n + " times" + run;
    case MissionKind::RollsUnderBars:
      return "Roll under " + n + " bars" + run;
    case MissionKind::LaneChanges:
      return "Change lanes " + n + " times" + run;
    case MissionKind::PowerUps:
      return "Take " + n + " " + std::string(powerUpName(item)) + (target == 1 ? "" : "s") + run;
    case MissionKind::NoRevival:
      return "Run " + n + " m without a revival";
    case MissionKind::CoinsInARow:
      return "Collect " + n + " coins in a row";
    case MissionKind::District:
      return "Reach district " + n;
    case MissionKind::DailyRuns:
      return "Finish " + n + " daily run" + (target == 1 ? "" : "s");
    case MissionKind::Runs:
      return "Finish " + n + " run" + (target == 1 ? "" : "s");
  }
  // Reached only by a value outside the enum, since the switch handles each of its members.
  return n;
}

}  // namespace tr
