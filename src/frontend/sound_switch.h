#pragma once
// The title's sound button: a press turns all sound off or on again, and the choice is kept in
// the preferences ("Muted"), applied when the game starts. Its label says the state, also after
// the desktop's M key changed it.

#include <string>

#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/ui/text_label.h"

namespace tr {

class SoundSwitch : public plat::Component {
 public:
  plat::Handle<plat::TextLabel> label;
  std::string onText = "Sound: on";
  std::string offText = "Sound: off";

  void start() override;
  void update() override;
  void Toggle();

  static void methods(plat::MethodTable<SoundSwitch>& m) { m.add("Toggle", &SoundSwitch::Toggle); }

  template <class V>
  void fields(V& v) {
    v("label", label);
    v("onText", onText);
    v("offText", offText);
  }

 private:
  void Show(bool muted);
  bool shownMuted = false;
  bool shown = false;
};

}  // namespace tr
