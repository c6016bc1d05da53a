/*
 * Folds the run state of each frame into session totals. Every observation compares the fresh
 * state with the one kept from the frame before. The run being played stays in the kept state and
 * enters the totals only when it ends, so the readers add it on top themselves.
 */
#include "app/run_summary.h"

#include <cstdio>

#include "run/game_attribute.h"
#include "run/whole_count.h"

namespace app {

void RunSummary::observe() {
  const tr::GameAttribute* run = tr::GameAttribute::gameAttribute.get();
  if (!run) return;
  // This has to come before current_ is overwritten: endRun banks the last values seen of the old
  // run.
  if (run->distance < current_.distance || run->coin < current_.coin) endRun();
  current_ = {run->distance, run->coin};
  runStarted_ = runStarted_ || run->isPlaying;
  // life_ starts at 0, so the first state seen cannot count as a death.
  if (life_ > 0 && run->life <= 0) ++deaths_;
  if (run->revivalCount > revivalCount_) revivals_ += run->revivalCount - revivalCount_;
  life_ = run->life;
  revivalCount_ = run->revivalCount;
}

void RunSummary::endRun() {
  if (runStarted_) {
    ++endedRuns_;
    distance_ += current_.distance;
    coins_ += tr::WholeCount(current_.coin);
    score_ += tr::RunScore(current_.distance, current_.coin);
  }
  runStarted_ = false;
}

long long RunSummary::score() const {
  return score_ + (runStarted_ ? tr::RunScore(current_.distance, current_.coin) : 0);
}

int RunSummary::runs() const {
  return endedRuns_ + (runStarted_ ? 1 : 0);
}

std::string RunSummary::text() const {
  const bool counted = runStarted_;
  const double distance = distance_ + (counted ? current_.distance : 0);
  const long long coins = coins_ + (counted ? tr::WholeCount(current_.coin) : 0);
  char line[200];
  std::snprintf(line, sizeof line,
                "distance %.1f, coins %lld, score %lld, deaths %d, revivals %d, runs %d", distance,
                coins, score(), deaths_, revivals_, runs());
  return line;
}

}  // namespace app
