// The loading overlay of the run director: a progress bar (and a percentage) drawn with the
// immediate-mode interface while the world is being built.

#include <cmath>
#include <string>

#include "hud/cal_on_gui.h"
#include "platform/core/engine.h"
#include "platform/ui/immediate_gui.h"
#include "run/game_controller.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

// The bar filled to `percent`: the fill is drawn at the whole bar's size inside a group cut to the
// filled part, so it is revealed from the left rather than stretched; the frame goes over it.
void drawBar(const GameController& c, const CalOnGUI& cal, float percent, const std::string& text) {
  const plat::Rect& bar = c.rect_progressbar;
  const plat::Rect whole = cal.SetGUI_Left(bar.x, bar.y, bar.width, bar.height);
  const float height = cal.SetGUI(bar.x, bar.y, bar.width, bar.height).height;
  plat::gui::beginGroup(cal.SetGUI_Left(bar.x, bar.y, bar.width * percent / 100, bar.height));
  const plat::Rect fill{0, 0, whole.width, height};
  if (c.textureProgressBar_Color) {
    plat::gui::drawTexture(fill, c.textureProgressBar_Color);
  } else {
    plat::gui::box(fill, "");
  }
  plat::gui::endGroup();
  if (c.textureProgressBar_Frame) plat::gui::drawTexture(whole, c.textureProgressBar_Frame);
  if (c.useShowPercent) {
    const plat::Rect& label = c.rect_percent_text;
    plat::gui::label(cal.SetGUI(label.x, label.y, label.width, label.height), text);
  }
}

}  // namespace

void GameController::onGui() {
  const PatternSystem* world = patSysm ? patSysm.get() : PatternSystem::Instance.get();
  if (!world || world->loadingComplete || !calOnGUI) return;
  percentCount =
      plat::lerp(percentCount, world->loadingPercent, plat::engine().time().deltaTime() * 5);
  const long long shown = std::llround(percentCount);
  drawBar(*this, *calOnGUI, percentCount, std::to_string(shown) + "%");
}

void GameController::DrawPreview() {
  if (!previewProgressBar) return;
  if (!calOnGUI) calOnGUI = object().addComponent<CalOnGUI>();
  drawBar(*this, *calOnGUI, 100, "100%");
}

}  // namespace tr
