#pragma once
// The hints of a player's first runs. When the runner is about to meet an obstacle that a lesson
// still due teaches (see lesson_spotter.h), game time slows to a quarter and the hint panel shows
// the lesson's gesture (an arrow, the words and the keys) until the runner makes that gesture:
// then time runs on at once and the lesson is saved as learnt, never to be shown again. A lesson
// the runner did not make the gesture for (it got past the obstacle otherwise, or hit it) ends
// there and comes again at the next such obstacle. Skip hints ends them all and saves that. The
// slow-down depends only on the run's state, so a replay slows in the same frames.
//
// Each lesson shown, learnt and missed is logged ("Hint Lane shown", "Hint Lane learnt",
// "Hint Lane missed", "Hints skipped").

#include <optional>

#include "hints/hint_lesson.h"
#include "items/item.h"
#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/ui/text_label.h"
#include "player/position.h"

namespace tr {

class FirstRunHints : public plat::Component {
 public:
  static constexpr float kSlowScale = 0.25f;

  plat::Handle<plat::Object> panel;
  plat::Handle<plat::Object> lanePicture;
  plat::Handle<plat::Object> jumpPicture;
  plat::Handle<plat::Object> rollPicture;
  plat::Handle<plat::TextLabel> gestureText;
  plat::Handle<plat::TextLabel> keysText;

  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

  // The lesson on now, if any.
  std::optional<HintLesson> Lesson() const { return lesson_; }
  // Ends the lesson on, if any, and every lesson to come; saved.
  void SkipHints();
  // The panel as it shows a lesson's gesture (none: hidden).
  void Show(std::optional<HintLesson> lesson);

  static void methods(plat::MethodTable<FirstRunHints>& m) {
    m.add("SkipHints", &FirstRunHints::SkipHints);
  }

  template <class V>
  void fields(V& v) {
    v("panel", panel);
    v("lanePicture", lanePicture);
    v("jumpPicture", jumpPicture);
    v("rollPicture", rollPicture);
    v("gestureText", gestureText);
    v("keysText", keysText);
  }

 private:
  void Look();
  void Follow();
  void End(const char* how);
  bool GestureMade() const;
  bool ObstacleBehind() const;
  // Game time at a quarter while a lesson is on and the run goes on; else as it comes.
  void SetSlowed(bool slowed);

  std::optional<HintLesson> lesson_;
  plat::Handle<Item> obstacle_;
  Position laneAtStart_ = Position::Middle;
  float lifeAtStart_ = 0;
  bool slowed_ = false;
};

}  // namespace tr
