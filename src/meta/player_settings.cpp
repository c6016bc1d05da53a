/*
 * Reads and writes the player's settings straight from the preferences, so a getter sees the last
 * stored value. The setters for volumes and mute end in Apply, which passes the stored state on to
 * the sound. They must store first, because Apply reads the values back.
 */
#include "meta/player_settings.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "presentation/sound_manager.h"

namespace tr {

namespace {

constexpr const char* kMusicKey = "MusicVolume";
constexpr const char* kEffectsKey = "EffectsVolume";
constexpr const char* kMuteKey = "Muted";
constexpr const char* kReduceMotionKey = "ReduceMotion";

int loadVolume(const char* key) {
  // The default is full volume, so a player without a stored setting hears everything.
  return std::clamp(plat::engine().prefs().getInt(key, PlayerSettings::kFullVolume), 0,
                    PlayerSettings::kFullVolume);
}

void storeVolume(const char* key, int volume) {
  plat::engine().prefs().setInt(key, std::clamp(volume, 0, PlayerSettings::kFullVolume));
  PlayerSettings::Apply();
}

bool loadSwitch(const char* key) {
  return plat::engine().prefs().getInt(key, 0) != 0;
}

}  // namespace

int PlayerSettings::MusicVolume() {
  return loadVolume(kMusicKey);
}
int PlayerSettings::EffectsVolume() {
  return loadVolume(kEffectsKey);
}
bool PlayerSettings::Muted() {
  return loadSwitch(kMuteKey);
}
bool PlayerSettings::ReduceMotion() {
  return loadSwitch(kReduceMotionKey);
}

void PlayerSettings::SetMusicVolume(int volume) {
  storeVolume(kMusicKey, volume);
}
void PlayerSettings::SetEffectsVolume(int volume) {
  storeVolume(kEffectsKey, volume);
}
void PlayerSettings::SetMuted(bool muted) {
  plat::engine().prefs().setInt(kMuteKey, muted ? 1 : 0);
  Apply();
}
void PlayerSettings::SetReduceMotion(bool reduce) {
  // Needs no Apply, which deals with sound only.
  plat::engine().prefs().setInt(kReduceMotionKey, reduce ? 1 : 0);
}

float PlayerSettings::MusicFactor() {
  // The cast comes before the division: in whole numbers, 50 / 100 would give 0 instead of 0.5.
  return static_cast<float>(MusicVolume()) / kFullVolume;
}
float PlayerSettings::EffectsFactor() {
  return static_cast<float>(EffectsVolume()) / kFullVolume;
}

void PlayerSettings::Apply() {
  plat::engine().audio().setMuted(Muted());
  // Without a SoundManager only the mute is handed over; the music volume stays in the store for a
  // later Apply.
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->ApplyMusicVolume();
}

}  // namespace tr
