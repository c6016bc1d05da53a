#pragma once
// The three active missions on a screen: for each a text (wrapped to two lines), the progress as
// "12 / 50" with the reward, and a bar. On the title it shows what is saved between runs; in a
// run (`duringRun`) the run's own progress too. A list given groups to follow (the pause and the
// result panel) is shown, through its own group, exactly while one of them is; it writes its
// texts only when a figure changed.

#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"

namespace tr {

class MissionList : public plat::Component {
 public:
  static constexpr int kLines = 3;
  static constexpr size_t kColumns = 25;  // characters per line of a mission's text

  std::vector<plat::Handle<plat::TextLabel>> texts;
  std::vector<plat::Handle<plat::TextLabel>> counts;
  std::vector<plat::Handle<plat::Slider>> bars;
  bool duringRun = false;
  plat::Handle<plat::PanelGroup> group;                   // its own group
  std::vector<plat::Handle<plat::PanelGroup>> shownWith;  // none: always shown

  void onEnable() override { shown_.fill({}); }
  // After the routines and timers, which show and hide the panels it follows.
  void lateUpdate() override;

  template <class V>
  void fields(V& v) {
    v("texts", texts);
    v("counts", counts);
    v("bars", bars);
    v("duringRun", duringRun);
    v("group", group);
    v("shownWith", shownWith);
  }

 private:
  struct Shown {
    int mission = -1;
    int progress = -1;
  };
  // Follows the groups; false while the list is hidden.
  bool FollowGroups();
  void ShowLine(int line, int mission, int progress, int target, const std::string& text,
                int reward);

  std::array<Shown, kLines> shown_;
};

}  // namespace tr
