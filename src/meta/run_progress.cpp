/*
 * Drives a single RunTally through a run. RunStarting clears it, Note and update fill it while
 * runOn_ is set, and RunFinished closes it and passes it on. The static calls reach the object
 * through instance, which awake sets.
 */
#include "meta/run_progress.h"

#include "meta/calendar_day.h"
#include "meta/daily_run.h"
#include "meta/mission_table.h"
#include "meta/player_record.h"
#include "platform/core/engine.h"
#include "run/game_attribute.h"
#include "run/whole_count.h"

namespace tr {

void RunProgress::awake() {
  instance = this;
  ReloadMissions();
}

void RunProgress::ReloadMissions() {
  book_.reset();
  // With an empty mission table book_ stays empty, so each use tests it first.
  if (!MissionTable::Current().missions.empty()) book_.emplace(MissionTable::Current());
}

void RunProgress::FoldRunState() {
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  // Without a run state the tally keeps the numbers it last took.
  if (!run) return;
  tally_.distance = run->distance;
  tally_.coins = WholeCount(run->coin);
  tally_.score = RunScore(run->distance, run->coin);
  tally_.revivals = run->revivalCount;
}

void RunProgress::update() {
  if (!runOn_) return;
  FoldRunState();
  if (book_) book_->Check(tally_);
}

void RunProgress::Note(RunMoment moment, TypeItem item) {
  RunProgress* self = instance.get();
  if (!self || !self->runOn_) return;
  self->tally_.Note(moment, static_cast<float>(plat::engine().time().time()), item);
}

void RunProgress::RunStarting() {
  RunProgress* self = instance.get();
  if (!self) return;
  self->tally_ = RunTally{};
  self->runDay_ = DailyRun::TakeRunDay();
  self->tally_.daily = self->runDay_.has_value();
  if (self->runDay_) plat::engine().random().seed(DaySeed(*self->runDay_));
  if (self->book_) self->book_->StartRun();
  self->runOn_ = true;
}

void RunProgress::RunFinished() {
  RunProgress* self = instance.get();
  // Clearing runOn_ below makes a second call return here, so a run is recorded once.
  if (!self || !self->runOn_) return;
  self->FoldRunState();
  self->runOn_ = false;
  // Must precede FinishRun: the tally counts Runs and DailyRuns missions only once finished is
  // set.
  self->tally_.finished = true;
  PlayerRecord::AddRun(self->tally_.distance, self->tally_.coins);
  if (self->book_) self->book_->FinishRun(self->tally_);
  if (self->runDay_) DailyRun::Finish(*self->runDay_, self->tally_.score);
}

}  // namespace tr
