#include "frontend/sound_switch.h"

#include "platform/core/engine.h"

namespace tr {

void SoundSwitch::start() {
  plat::engine().audio().setMuted(plat::engine().prefs().getInt(kMutedKey, 0) != 0);
}

void SoundSwitch::update() {
  const bool muted = plat::engine().audio().muted();
  if (!shown || muted != shownMuted) Show(muted);
}

void SoundSwitch::Toggle() {
  const bool muted = !plat::engine().audio().muted();
  plat::engine().audio().setMuted(muted);
  plat::engine().prefs().setInt(kMutedKey, muted ? 1 : 0);
  plat::engine().prefs().save();
  Show(muted);
}

void SoundSwitch::Show(bool muted) {
  shown = true;
  shownMuted = muted;
  if (label) label->text = muted ? offText : onText;
}

}  // namespace tr
