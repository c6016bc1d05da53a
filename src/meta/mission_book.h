#pragma once
// The three active missions, kept in the preferences store: which mission of the table each slot
// holds ("MissionSlot0".."MissionSlot2"), the progress a slot's mission has made in earlier runs
// when it adds up over runs ("MissionSaved0".."MissionSaved2"), and the index of the next mission
// to hand out ("MissionNext"). A mission done is paid, counted in the record and replaced by the
// next in the same frame, so the store never holds a mission that was paid and is still active.
// Progress within the current run counts from the moment the mission was taken.

#include <array>

#include "meta/mission.h"
#include "meta/mission_table.h"
#include "meta/run_tally.h"

namespace tr {

class MissionBook {
 public:
  static constexpr int kActive = 3;

  // Reads the slots from the store; missing, repeated or impossible entries are filled with the
  // next missions of the table. Needs a table with missions.
  explicit MissionBook(const MissionTable& table);

  int MissionIndex(int slot) const { return slots_[slot].index; }
  Mission MissionAt(int slot) const { return table_->At(slots_[slot].index); }
  // Progress of a slot's mission with the current run's tally, at most its target.
  int Progress(int slot, const RunTally& tally) const;
  // Pays and replaces every mission the tally has completed.
  void Check(const RunTally& tally);
  // The end of a run (its result shown, the tally marked finished): missions done are paid and
  // progress that adds up over runs is saved. Progress in one run still reads the finished run's
  // until the next StartRun.
  void FinishRun(const RunTally& tally);
  // A fresh run: progress counts from its start.
  void StartRun();

  // Deletes the missions from the store (the reset of the player's progress).
  static void Clear();

 private:
  struct Slot {
    int index = 0;
    int saved = 0;     // from earlier runs
    int baseline = 0;  // the tally's count when the mission was taken in this run
  };
  int RawProgress(const Slot& slot, const RunTally& tally) const;
  void Replace(int slot, const RunTally& tally);
  void Store(int slot) const;

  const MissionTable* table_;
  std::array<Slot, kActive> slots_;
  int next_ = 0;
};

}  // namespace tr
