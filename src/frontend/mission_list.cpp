/*
 * Keeps the mission lines current by polling. Each lateUpdate first copies the followed groups'
 * visibility, then compares every line's mission and progress with what shown_ remembers, and
 * calls ShowLine only for a difference. Enabling the list resets shown_, which makes every line be
 * written again.
 */
#include "frontend/mission_list.h"

#include <algorithm>

#include "frontend/word_wrap.h"
#include "meta/run_progress.h"

namespace tr {

namespace {

template <class T>
T* at(const std::vector<plat::Handle<T>>& list, int i) {
  // The configured lists may be shorter than kLines; a missing element gives null, which callers
  // skip.
  return i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

bool MissionList::FollowGroups() {
  if (shownWith.empty()) return true;
  float alpha = 0;
  // The most visible group wins: alphas 0 and 0.4 give 0.4, so the list fades along with its
  // panel.
  for (const auto& watched : shownWith)
    if (watched) alpha = std::max(alpha, watched->alpha);
  if (group) {
    group->alpha = alpha;
    group->blocksRaycasts = alpha > 0;
  }
  return alpha > 0;
}

void MissionList::lateUpdate() {
  if (!FollowGroups()) return;
  const RunProgress* progress = RunProgress::instance.get();
  const MissionBook* book = progress ? progress->Book() : nullptr;
  if (!book) return;
  // Outside a run an empty tally stands in, leaving the saved progress.
  static const RunTally kNoRun;
  const RunTally& tally = duringRun ? progress->Tally() : kNoRun;
  for (int line = 0; line < std::min(kLines, MissionBook::kActive); ++line) {
    const int index = book->MissionIndex(line);
    const int done = book->Progress(line, tally);
    if (shown_[line].mission == index && shown_[line].progress == done) continue;
    const Mission mission = book->MissionAt(line);
    ShowLine(line, index, done, mission.target, mission.Text(), mission.reward);
  }
}

void MissionList::ShowLine(int line, int mission, int progress, int target, const std::string& text,
                           int reward) {
  // Must run before shown_ is overwritten. Going from 12 to 13 on the same mission rewrites the
  // count and bar but does not wrap the text again.
  if (shown_[line].mission != mission)
    if (plat::TextLabel* label = at(texts, line)) label->text = WrapWords(text, kColumns);
  shown_[line] = {mission, progress};
  if (plat::TextLabel* label = at(counts, line))
    label->text = std::to_string(progress) + " / " + std::to_string(target) + ", pays " +
                  std::to_string(reward);
  if (plat::Slider* bar = at(bars, line)) {
    bar->maxValue = static_cast<float>(target);
    bar->value = static_cast<float>(progress);
  }
}

}  // namespace tr
