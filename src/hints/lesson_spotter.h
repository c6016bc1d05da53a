#pragma once
// Which lesson the runner needs now: the nearest obstacle ahead in its lane is about to be met,
// it is one a lesson still due teaches, and the gesture made now would take the runner past it.
// A plain obstacle with a free lane beside it teaches the lane change (while that is due), else
// the jump; a parked vehicle only the lane change; a roll bar the roll. Moving obstacles teach
// nothing.

#include <optional>

#include "hints/hint_lesson.h"
#include "items/item.h"
#include "platform/core/handle.h"
#include "player/controller.h"

namespace tr {

struct SpottedLesson {
  HintLesson lesson;
  plat::Handle<Item> obstacle;
};

// How long before the runner meets the obstacle the lesson starts, in seconds of running: a
// lane change made then is clear of it in time, a jump made then is over it, a roll made then
// lasts under the bar.
float LessonLead(HintLesson lesson);

std::optional<SpottedLesson> SpotLesson(const Controller& runner, float speed);

}  // namespace tr
