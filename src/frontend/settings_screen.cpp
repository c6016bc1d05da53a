/*
 * Connects the settings controls to PlayerSettings, which holds the values; the screen keeps no
 * copy. Each change reads the stored value, writes the new one and calls Show. Since update also
 * calls Show, changes made elsewhere appear too.
 */
#include "frontend/settings_screen.h"

#include "meta/player_settings.h"
#include "meta/progress_reset.h"

namespace tr {

namespace {

void showVolume(plat::Slider* bar, plat::TextLabel* label, const char* name, int volume) {
  if (bar) {
    bar->maxValue = PlayerSettings::kFullVolume;
    bar->value = static_cast<float>(volume);
  }
  const std::string text = std::string(name) + " " + std::to_string(volume) + "%";
  // Runs every frame, so the label is written only when its text differs.
  if (label && label->text != text) label->text = text;
}

}  // namespace

void SettingsScreen::onEnable() {
  // A reset question left open when the screen was closed does not reappear.
  CancelReset();
  Show();
}

void SettingsScreen::Show() {
  showVolume(musicBar.get(), musicLabel.get(), "Music", PlayerSettings::MusicVolume());
  showVolume(effectsBar.get(), effectsLabel.get(), "Effects", PlayerSettings::EffectsVolume());
  const char* motion = PlayerSettings::ReduceMotion() ? "Reduce motion: on" : "Reduce motion: off";
  if (motionLabel && motionLabel->text != motion) motionLabel->text = motion;
}

void SettingsScreen::ChangeMusicVolume(int step) {
  // The sum is not limited here: at 95, a step of 10 passes 105 to the setter.
  PlayerSettings::SetMusicVolume(PlayerSettings::MusicVolume() + step);
  Show();
}

void SettingsScreen::ChangeEffectsVolume(int step) {
  PlayerSettings::SetEffectsVolume(PlayerSettings::EffectsVolume() + step);
  Show();
}

void SettingsScreen::ToggleReduceMotion() {
  PlayerSettings::SetReduceMotion(!PlayerSettings::ReduceMotion());
  Show();
}

void SettingsScreen::AskReset() {
  if (resetConfirm) resetConfirm->setActive(true);
}

void SettingsScreen::CancelReset() {
  if (resetConfirm) resetConfirm->setActive(false);
}

void SettingsScreen::ConfirmReset() {
  ResetProgress();
  CancelReset();
}

}  // namespace tr
