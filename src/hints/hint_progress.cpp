/*
 * Stores learnt lessons and the skip choice as integers in the engine's preferences, and the
 * session's choice as the serial of the engine it was made for.
 */
#include "hints/hint_progress.h"

#include "platform/core/engine.h"

namespace tr {

namespace {

constexpr const char* kSkippedKey = "HintsSkipped";

const char* learntKey(HintLesson lesson) {
  switch (lesson) {
    case HintLesson::Lane:
      return "HintLane";
    case HintLesson::Jump:
      return "HintJump";
    case HintLesson::Roll:
      return "HintRoll";
  }
  return "HintLane";
}

// The engine whose session shows hints (engines are numbered, so a new one starts without).
unsigned long long sessionWithHints = 0;

}  // namespace

bool HintProgress::SessionShowsHints() {
  // Zero stands for no engine. With hints turned on under serial 3, an engine with serial 4 reads
  // false until they are turned on for it.
  return sessionWithHints != 0 && sessionWithHints == plat::engine().serial();
}

void HintProgress::SetSessionShowsHints(bool shown) {
  sessionWithHints = shown ? plat::engine().serial() : 0;
}

bool HintProgress::Learnt(HintLesson lesson) {
  // A key never written reads as 0, so a new player has learnt nothing.
  return plat::engine().prefs().getInt(learntKey(lesson), 0) != 0;
}

void HintProgress::Learn(HintLesson lesson) {
  plat::engine().prefs().setInt(learntKey(lesson), 1);
}

bool HintProgress::Skipped() {
  return plat::engine().prefs().getInt(kSkippedKey, 0) != 0;
}

void HintProgress::Skip() {
  plat::engine().prefs().setInt(kSkippedKey, 1);
}

}  // namespace tr
