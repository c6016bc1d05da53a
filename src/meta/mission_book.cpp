/*
 * Tracks the active missions from the store through a run and back. A slot's progress is its saved
 * count plus what the tally has gained since the slot's baseline. Check pays and replaces finished
 * missions, FinishRun banks what adds up over runs, and StartRun then clears the baselines, so
 * FinishRun has to come first or that progress is lost. Indexes are handed out from next_, which
 * only rises, so two slots do not share a mission index.
 */
#include "meta/mission_book.h"

#include <algorithm>
#include <string>

#include "meta/player_record.h"
#include "meta/reward_payout.h"
#include "platform/core/engine.h"

namespace tr {

namespace {

constexpr const char* kNextKey = "MissionNext";

std::string slotKey(int slot) {
  return "MissionSlot" + std::to_string(slot);
}

std::string savedKey(int slot) {
  return "MissionSaved" + std::to_string(slot);
}

}  // namespace

MissionBook::MissionBook(const MissionTable& table) : table_(&table) {
  plat::Preferences& prefs = plat::engine().prefs();
  next_ = std::max(prefs.getInt(kNextKey, 0), 0);
  for (int s = 0; s < kActive; ++s) {
    Slot& slot = slots_[s];
    slot.index = prefs.getInt(slotKey(s), -1);
    slot.saved = std::max(prefs.getInt(savedKey(s), 0), 0);
    const bool repeated = std::any_of(slots_.begin(), slots_.begin() + s,
                                      [&](const Slot& other) { return other.index == slot.index; });
    // A valid index was handed out before, so it lies below next_. With next_ 5 and stored slots
    // 3, 3 and 7, the first stays, the second becomes 5 and the third 6. An empty store gives 0, 1
    // and 2.
    if (slot.index < 0 || slot.index >= next_ || repeated) {
      slot = Slot{next_++, 0, 0};
      Store(s);
    }
  }
  prefs.setInt(kNextKey, next_);
}

int MissionBook::RawProgress(const Slot& slot, const RunTally& tally) const {
  const Mission mission = table_->At(slot.index);
  // With 30 saved, a baseline of 12 and a tally of 20 the progress is 38. The sum is made in 64
  // bits and capped, and a tally below the baseline takes nothing from the saved count.
  const long long sum =
      static_cast<long long>(slot.saved) + std::max(tally.Value(mission) - slot.baseline, 0);
  return static_cast<int>(std::min<long long>(sum, INT32_MAX));
}

int MissionBook::Progress(int slot, const RunTally& tally) const {
  return std::min(RawProgress(slots_[slot], tally), MissionAt(slot).target);
}

void MissionBook::Check(const RunTally& tally) {
  for (int s = 0; s < kActive; ++s) {
    const Mission mission = MissionAt(s);
    if (RawProgress(slots_[s], tally) < mission.target) continue;
    plat::engine().log().info("Mission " + std::to_string(slots_[s].index) + " done (" +
                              plat::enumName(mission.kind) + "): " + mission.Text() + ", +" +
                              std::to_string(mission.reward));
    PayReward(mission.reward);
    PlayerRecord::AddMissionDone();
    Replace(s, tally);
  }
}

void MissionBook::Replace(int s, const RunTally& tally) {
  Slot& slot = slots_[s];
  slot.index = next_++;
  slot.saved = 0;
  // What the run has already counted for the new mission's kind is left out: after 14 jumps, a new
  // jump mission still starts at 0.
  slot.baseline = tally.Value(table_->At(slot.index));
  plat::engine().prefs().setInt(kNextKey, next_);
  Store(s);
}

void MissionBook::FinishRun(const RunTally& tally) {
  // Done missions must be paid and replaced before banking; a replacement then banks 0, as its
  // baseline equals the tally.
  Check(tally);
  for (int s = 0; s < kActive; ++s) {
    Slot& slot = slots_[s];
    const Mission mission = MissionAt(s);
    if (mission.inOneRun) continue;
    // Banked: the finished run's count is in `saved` now, and no longer in the tally's share.
    slot.saved = RawProgress(slot, tally);
    slot.baseline = tally.Value(mission);
    Store(s);
  }
}

void MissionBook::StartRun() {
  for (Slot& slot : slots_)
    slot.baseline = 0;
}

// The baseline is not stored, as it only has meaning against the current run's tally.
void MissionBook::Store(int s) const {
  plat::Preferences& prefs = plat::engine().prefs();
  prefs.setInt(slotKey(s), slots_[s].index);
  prefs.setInt(savedKey(s), slots_[s].saved);
}

// Clears the store only: a living MissionBook keeps its slots and can write them back.
void MissionBook::Clear() {
  plat::Preferences& prefs = plat::engine().prefs();
  prefs.deleteKey(kNextKey);
  for (int s = 0; s < kActive; ++s) {
    prefs.deleteKey(slotKey(s));
    prefs.deleteKey(savedKey(s));
  }
}

}  // namespace tr
