/*
 * Redraws the in-run counters once a frame from the current runner and run. Each of the four steps
 * fetches the handles it needs and copes with a missing one, so their order does not matter. What
 * lasts from frame to frame is each row's shift, the bars' own values, and the coin counter's base
 * size, last count and remaining bump time.
 */
#include "hud/run_hud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hud/power_up_timer.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "player/controller.h"
#include "run/game_attribute.h"
#include "run/whole_count.h"

namespace tr {

namespace {

// Safe to call every frame: an empty handle is skipped and setActive is called just on a real
// change.
void Show(const plat::Handle<plat::Object>& object, bool shown) {
  if (object && object->activeSelf() != shown) object->setActive(shown);
}

// Moves the interface elements of `object` and its descendants down by `dy` reference units.
void MoveDown(plat::Object& object, float dy) {
  if (auto* image = object.getComponent<plat::Image>()) image->rect.y += dy;
  if (auto* label = object.getComponent<plat::TextLabel>()) label->rect.y += dy;
  if (auto* slider = object.getComponent<plat::Slider>()) slider->rect.y += dy;
  for (plat::Object* child : object.children())
    MoveDown(*child, dy);
}

}  // namespace

void RunHud::lateUpdate() {
  ShowPowerUps();
  ShowMultiplier();
  ShowDistance();
  BumpCoinCounter();
}

void RunHud::ShowPowerUps() {
  const Controller* runner = Controller::instace.get();
  int shown = 0;
  for (PowerUpBar& p : powerUps) {
    const float* left = runner ? PowerUpTimer(*runner, p.itemType) : nullptr;
    const bool running = left && *left > 0;
    Show(p.row, running);
    if (running && p.row) {
      // With a step of 52, the second running row sits at 52. When the first one ends, the second
      // gets shift 0 and is moved by -52. A hidden row keeps its shift because its elements stay
      // where they were.
      const float shift = rowStep * static_cast<float>(shown++);
      if (shift != p.shift) MoveDown(*p.row, shift - p.shift);
      p.shift = shift;
    }
    plat::Slider* bar = p.bar.get();
    if (!running || !bar) continue;
    // A running timer loses a frame's time each frame; any other change is a fresh pickup, whose
    // time is the bar's full length.
    const float counted = bar->value - plat::engine().time().deltaTime();
    // A bar at 5.0 after a 0.02 s frame is expected at 4.98; a timer reading 10 instead is a
    // pickup and makes 10 the full length.
    if (std::abs(*left - counted) > kPickupTolerance || *left > bar->maxValue)
      bar->maxValue = *left;
    bar->minValue = 0;
    // Also the starting point for the next frame's `counted`.
    bar->value = *left;
  }
}

void RunHud::ShowMultiplier() {
  const Controller* runner = Controller::instace.get();
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  const bool on = runner && run && runner->isMultiply;
  Show(multiplier, on);
  if (on && multiplierText)
    multiplierText->text = "x" + std::to_string(WholeCount(run->multiplyValue));
}

void RunHud::ShowDistance() {
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  if (distanceText && run) distanceText->text = std::to_string(WholeCount(run->distance)) + " m";
}

void RunHud::BumpCoinCounter() {
  plat::TextLabel* counter = coinCounter.get();
  const GameAttribute* run = GameAttribute::gameAttribute.get();
  if (!counter || !run) return;
  // Zero means not read yet. The size must be taken before the first write below, or an enlarged
  // size would become the base.
  if (coinSize == 0) coinSize = counter->fontSize;
  // A falling count, as when a run's coins go back to zero, starts no bump.
  if (run->coin > coinsSeen) bumpLeft = kBumpSeconds;
  coinsSeen = run->coin;
  bumpLeft = std::max(0.0f, bumpLeft - plat::engine().time().deltaTime());
  // Up at once, then back down over the bump's time.
  const float growth = kBumpGrowth * bumpLeft / kBumpSeconds;
  // Size 40 with 0.1 s of 0.2 s left gives growth 0.125 and size 45.
  counter->fontSize = static_cast<int>(std::lround(static_cast<float>(coinSize) * (1 + growth)));
}

}  // namespace tr
