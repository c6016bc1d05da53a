#pragma once
// The player's settings in the preferences store, applied the moment they change: music and
// effects volume ("MusicVolume", "EffectsVolume", 0 to 100, default 100), mute ("Muted", 0 or 1;
// the window's M key and any sound button toggle this same value) and reduce motion
// ("ReduceMotion", 0 or 1: no camera shake). Stored values out of range read as the nearest
// allowed one.

namespace tr {

class PlayerSettings {
 public:
  PlayerSettings() = delete;

  static constexpr int kFullVolume = 100;

  static int MusicVolume();
  static int EffectsVolume();
  static bool Muted();
  static bool ReduceMotion();

  static void SetMusicVolume(int volume);
  static void SetEffectsVolume(int volume);
  static void SetMuted(bool muted);
  static void SetReduceMotion(bool reduce);

  // The volumes as factors from 0 to 1.
  static float MusicFactor();
  static float EffectsFactor();
  // Hands the stored settings to the sound: mute, and the music's volume.
  static void Apply();
};

}  // namespace tr
