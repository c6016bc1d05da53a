#pragma once
// Follows each run for the layer around it: counts what the player does (RunTally), advances and
// pays the missions while the run is on, and when the result is shown adds the run to the
// player's record and finishes a daily run. The runner, the items, the run state and the play
// screen tell it what happens through the class-wide calls below, which do nothing when the
// scene has no RunProgress.

#include <optional>

#include "items/type_item.h"
#include "meta/mission_book.h"
#include "meta/run_tally.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace tr {

class RunProgress : public plat::Component {
 public:
  static inline plat::Handle<RunProgress> instance;

  template <class V>
  void fields(V&) {}

  void awake() override;
  void update() override;

  // A moment of the run (a jump, a coin, ...).
  static void Note(RunMoment moment, TypeItem item = TypeItem::Null);
  // A fresh run is about to lay out its road: a daily run seeds it with its day.
  static void RunStarting();
  // The run's result is shown.
  static void RunFinished();

  const RunTally& Tally() const { return tally_; }
  // The active missions; none when the data has no missions.
  const MissionBook* Book() const { return book_ ? &*book_ : nullptr; }
  // The day of the run on, when it is a daily run.
  std::optional<int> RunDay() const { return runDay_; }
  // Reads the missions from the store again (after the player's progress was reset).
  void ReloadMissions();

 private:
  // Takes the run's distance, coins, score and revivals from the run state.
  void FoldRunState();

  std::optional<MissionBook> book_;
  RunTally tally_;
  std::optional<int> runDay_;
  bool runOn_ = false;  // a run has started and its result is not shown yet
};

}  // namespace tr
