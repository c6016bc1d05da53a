#pragma once
// The legacy heads-up display: distance and coin counters, a timer beside the icon of each running
// power-up, the textures of the score area and six texture buttons that it hit-tests against the
// pointer itself. Every element is listed in the scene; an element not listed is not shown.

#include <vector>

#include "hud/cal_on_gui.h"
#include "hud/gui_groups.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/screen_text.h"

namespace tr {

class GUIManager : public plat::Component {
 public:
  bool isPreview = false;
  std::vector<plat::Handle<plat::ScreenText>> guiTextArr;
  std::vector<RectGroup> positionSet;
  std::vector<GroupGUITexture> itemStateSet;
  std::vector<GroupGUIButton> menuButtonSet;
  std::vector<GroupGUIScore> scoreSet;
  bool showSumGUI = false;  // end-of-run buttons allowed (set when a run's result is shown)

  static inline plat::Handle<GUIManager> instance;

  void start() override;
  void update() override;

  // Hides every button and power-up icon and timer, and clears showSumGUI.
  void Reset();
  // Places power-up timer i with `time` seconds left.
  void ShowGUI(int i, float time);
  void ShowGUIButton(int i);
  void ShowGUIScore(int i);
  // Visibility of button i by its kind and the run's state.
  void CheckTypeButtonActive(int i);
  // What button i does when released over; nothing unless it is shown.
  void CheckTypeButtonAction(int i);
  // The authoring view: every element placed and shown (isPreview) or all hidden.
  void Preview();

  template <class V>
  void fields(V& v) {
    v("isPreview", isPreview);
    v("guiTextArr", guiTextArr);
    v("positionSet", positionSet);
    v("itemStateSet", itemStateSet);
    v("menuButtonSet", menuButtonSet);
    v("scoreSet", scoreSet);
    v("showSumGUI", showSumGUI);
  }

 private:
  void FindCalculator();
  void UpdateCounters();
  void UpdateItemTimers();
  void UpdateButtons();

  plat::Handle<CalOnGUI> calOnGUI;
};

}  // namespace tr
