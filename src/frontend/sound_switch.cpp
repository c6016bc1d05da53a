/*
 * Compares the engine's mute state each frame with the one last shown and rewrites the label only
 * on a difference.
 */
#include "frontend/sound_switch.h"

#include "meta/player_settings.h"
#include "platform/core/engine.h"

namespace tr {

void SoundSwitch::start() {
  PlayerSettings::Apply();
}

void SoundSwitch::update() {
  const bool muted = plat::engine().audio().muted();
  // shownMuted starts false, so without shown an unmuted start would never write the label.
  if (!shown || muted != shownMuted) Show(muted);
}

void SoundSwitch::Toggle() {
  const bool muted = !plat::engine().audio().muted();
  PlayerSettings::SetMuted(muted);
  plat::engine().prefs().save();
  Show(muted);
}

void SoundSwitch::Show(bool muted) {
  shown = true;
  shownMuted = muted;
  if (label) label->text = muted ? offText : onText;
}

}  // namespace tr
