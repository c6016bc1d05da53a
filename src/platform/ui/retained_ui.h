#pragma once
// The retained interface as a whole: the elements of the live scene in drawing order (roots in
// creation order, each tree depth first), the pointer's presses on its buttons, the scripts'
// clicks by object name, and the draw commands of its elements and of the screen-space elements.

#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/screen_layout.h"

namespace plat {

class Scene;

class RetainedUi {
 public:
  // A script's press and release of the button on the object named `objectName`, applied in the
  // next dispatch.
  void queueClick(std::string objectName);

  // Applies the queued clicks, then the pointer: a press goes to the topmost element under it
  // that catches the pointer; if that is a button taking input, releasing over the same button
  // clicks it.
  void dispatch(Scene& scene, const ImmediateGui::Pointer& pointer, const ScreenSize& screen);

  // Replaces `out` with the draw commands of the retained elements (tinted by their groups'
  // alpha, fully transparent ones left out), then of the enabled screen-space elements. The list
  // is the caller's, so that its storage serves frame after frame.
  void draw(const Scene& scene, const ScreenSize& screen, DrawList& out);

 private:
  void clickByName(Scene& scene, const std::string& objectName);

  std::vector<std::string> queuedClicks_;
  DrawList screenDraws_;  // the screen-space elements of the frame being drawn
  Handle<Button> pressed_;
};

}  // namespace plat
