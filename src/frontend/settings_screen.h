#pragma once
// The settings screen's controls: the music and effects volume in steps (a bar and a label each),
// the reduce-motion switch and the reset of the player's progress, which asks first. Mute is the
// sound switch's. Every change is stored and applied at once.

#include <string>

#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"

namespace tr {

class SettingsScreen : public plat::Component {
 public:
  plat::Handle<plat::Slider> musicBar;
  plat::Handle<plat::Slider> effectsBar;
  plat::Handle<plat::TextLabel> musicLabel;
  plat::Handle<plat::TextLabel> effectsLabel;
  plat::Handle<plat::TextLabel> motionLabel;
  plat::Handle<plat::Object> resetConfirm;  // the question before a reset

  void onEnable() override;
  void update() override { Show(); }

  // Volume changes by `step` points (negative: softer), within 0 to 100.
  void ChangeMusicVolume(int step);
  void ChangeEffectsVolume(int step);
  void ToggleReduceMotion();
  void AskReset();
  void CancelReset();
  // Deletes the player's progress (coins, characters, missions, record) and closes the question.
  void ConfirmReset();

  static void methods(plat::MethodTable<SettingsScreen>& m) {
    m.add("ChangeMusicVolume", &SettingsScreen::ChangeMusicVolume);
    m.add("ChangeEffectsVolume", &SettingsScreen::ChangeEffectsVolume);
    m.add("ToggleReduceMotion", &SettingsScreen::ToggleReduceMotion);
    m.add("AskReset", &SettingsScreen::AskReset);
    m.add("CancelReset", &SettingsScreen::CancelReset);
    m.add("ConfirmReset", &SettingsScreen::ConfirmReset);
  }

  template <class V>
  void fields(V& v) {
    v("musicBar", musicBar);
    v("effectsBar", effectsBar);
    v("musicLabel", musicLabel);
    v("effectsLabel", effectsLabel);
    v("motionLabel", motionLabel);
    v("resetConfirm", resetConfirm);
  }

 private:
  // Writes the stored settings into the bars and labels.
  void Show();
};

}  // namespace tr
