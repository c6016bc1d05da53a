/*
 * Draws the overlay of a playing video afresh on each GUI pass, from the progress the ads engine
 * reports, and keeps nothing between passes. Positions and text sizes are given in reference units
 * and pass through Placed() and TextOf(), which scale them to the current screen. The Skip button
 * changes nothing here: it queues an outcome with the ads engine.
 */
#include "ads/advert_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/gui_style.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/screen_layout.h"

namespace tr {

namespace {

const plat::Vec2 kReference{1280, 720};
const plat::Anchor kCentre{};

// Built anew on each call, so a resized or turned screen is followed at the next draw.
plat::ScreenLayout Layout() {
  return plat::ScreenLayout(kReference, plat::engine().screen());
}

// A rectangle of the reference canvas on the screen.
plat::Rect Placed(float x, float y, float width, float height) {
  return Layout().place({x, y, width, height}, kCentre);
}

plat::GuiStyle TextOf(float referenceSize, plat::Color color = {1, 1, 1, 1}) {
  plat::GuiStyle style;
  style.fontSize = Layout().fontSize(referenceSize);
  style.textColor = color;
  return style;
}

}  // namespace

void AdvertScreen::onGui() {
  const auto video = plat::engine().ads().videoProgress();
  if (!video) return;
  const plat::ScreenSize screen = plat::engine().screen();
  // The game behind is dimmed by a box over the whole screen.
  plat::gui::box({0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}, "");
  // The panel is centred on the canvas: 290 + 700 + 290 = 1280.
  plat::gui::box(Placed(290, 150, 700, 420), "");
  const plat::GuiStyle title = TextOf(44, {1.0f, 0.82f, 0.25f, 1});
  plat::gui::label(Placed(290, 180, 700, 60), "Advertisement", &title, plat::TextAlign::Center);
  const plat::GuiStyle body = TextOf(28);
  plat::gui::label(Placed(290, 270, 700, 80), "Tilerunner: a new daily road\nevery morning", &body,
                   plat::TextAlign::Center);
  DrawCountdown(video->shown, video->length);
  // The small margin absorbs float rounding: with a limit of 3, a progress of 2.999995 already
  // counts as reached.
  if (video->shown + 1e-5f < skipAfterSeconds) return;
  const plat::GuiStyle skip = TextOf(28);
  if (plat::gui::button(Placed(520, 600, 240, 80), "Skip", skip, kSkipId))
    plat::engine().ads().queueVideoOutcome(plat::VideoOutcome::Skip);
}

void AdvertScreen::DrawCountdown(float shown, float length) const {
  // With 27.4 of 30 seconds shown, 2.6 are left: the text rounds up to 3 s, and the bar is about
  // 457 of its 500 units wide. A length of 0 gives a full bar without dividing by it.
  const float left = std::max(0.0f, length - shown);
  const std::string text =
      left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
               : "Reward earned";
  const plat::GuiStyle style = TextOf(30);
  plat::gui::label(Placed(290, 390, 700, 50), text, &style, plat::TextAlign::Center);
  // The bar: its track, then the share played.
  const float share = length > 0 ? std::min(1.0f, shown / length) : 1;
  plat::gui::fill(Placed(390, 470, 500, 24), {0.25f, 0.27f, 0.33f, 1});
  if (share > 0) plat::gui::fill(Placed(390, 470, 500 * share, 24), {1.0f, 0.82f, 0.25f, 1});
}

}  // namespace tr
