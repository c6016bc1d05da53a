#pragma once
// What the first-run hints remember. In the preferences store: each lesson learnt ("HintLane",
// "HintJump", "HintRoll": 1 once the player made its gesture) and the player's choice to skip
// them all ("HintsSkipped": 1). Beside it, for the running engine only, whether this session
// shows hints at all: the fronts decide that at the session's start (see app/session_hints.h),
// and an input script carries it, so that a replay shows the same hints. A new engine starts
// with hints off.

#include "hints/hint_lesson.h"

namespace tr {

class HintProgress {
 public:
  HintProgress() = delete;

  static bool SessionShowsHints();
  static void SetSessionShowsHints(bool shown);

  static bool Learnt(HintLesson lesson);
  static void Learn(HintLesson lesson);
  static bool Skipped();
  static void Skip();
  // Whether a lesson is still to be given in this session.
  static bool Due(HintLesson lesson) {
    return SessionShowsHints() && !Skipped() && !Learnt(lesson);
  }
};

}  // namespace tr
