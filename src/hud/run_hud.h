#pragma once
// The in-run counters beside the coin and score plates: one row per power-up kind, shown while
// its effect lasts, its bar the share of the pickup's duration left (a second pickup fills it
// again), the rows shown stacked from the first one's place down by `rowStep` (reference units,
// in the order of `powerUps`; every row is authored in the first place); the coin multiplier while
// it is on ("x2"); the distance run ("123 m"); and a short bump of the coin counter at every coin.
// It only reads the run: nothing here changes a game.

#include <vector>

#include "items/type_item.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"

namespace tr {

struct PowerUpBar {
  TypeItem itemType = TypeItem::Null;
  plat::Handle<plat::Object> row;  // shown while the effect lasts
  plat::Handle<plat::Slider> bar;
  float shift = 0;  // how far down its elements are moved now

  template <class V>
  void fields(V& v) {
    v("itemType", itemType);
    v("row", row);
    v("bar", bar);
  }
};

class RunHud : public plat::Component {
 public:
  static constexpr float kBumpSeconds = 0.2f;
  // The coin counter's text grows by this share at a coin.
  static constexpr float kBumpGrowth = 0.25f;
  static constexpr float kPickupTolerance = 1e-3f;  // seconds

  std::vector<PowerUpBar> powerUps;
  float rowStep = 52;
  plat::Handle<plat::Object> multiplier;  // shown while the multiplier is on
  plat::Handle<plat::TextLabel> multiplierText;
  plat::Handle<plat::TextLabel> distanceText;
  plat::Handle<plat::TextLabel> coinCounter;

  template <class V>
  void fields(V& v) {
    v("powerUps", powerUps);
    v("rowStep", rowStep);
    v("multiplier", multiplier);
    v("multiplierText", multiplierText);
    v("distanceText", distanceText);
    v("coinCounter", coinCounter);
  }

  void lateUpdate() override;

 private:
  void ShowPowerUps();
  void ShowMultiplier();
  void ShowDistance();
  void BumpCoinCounter();

  int coinSize = 0;     // the coin counter's own font size, read at the first frame
  float coinsSeen = 0;  // the run's coins at the last frame
  float bumpLeft = 0;   // seconds of the present bump still to run
};

}  // namespace tr
