#pragma once
// The engine's interface service: the retained interface and the immediate-mode interface, with
// the frame phases the engine runs them in. Input: scripted clicks and the pointer's presses on
// retained buttons are applied after the starts, before the per-frame calls; the immediate-mode
// pass wraps the onGui calls.

#include <string>

#include "platform/ui/draw_list.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/retained_ui.h"
#include "platform/ui/screen_layout.h"

namespace plat {

class Input;
class Scene;

class UiSystem {
 public:
  ImmediateGui& immediate() { return immediate_; }
  RetainedUi& retained() { return retained_; }

  // A script's click on the retained button of the object `objectName`, or on the immediate-mode
  // button `id`; both take effect in the next frame.
  void queueClick(std::string objectName) { retained_.queueClick(std::move(objectName)); }
  void queueGuiClick(std::string id) { immediate_.queueClick(std::move(id)); }

  // Frame phases (engine use).
  void dispatchInput(Scene& scene, const Input& input, const ScreenSize& screen);
  void beginGui() { immediate_.beginPass(pointer_, screen_.width, screen_.height); }
  void endGui() { immediate_.endPass(); }

  // Everything to draw for the last frame: retained elements, screen-space elements, then the
  // immediate-mode pass.
  DrawList frameDrawList(const Scene& scene);

 private:
  ImmediateGui immediate_;
  RetainedUi retained_;
  ImmediateGui::Pointer pointer_;
  ScreenSize screen_{0, 0, {}};
};

}  // namespace plat
