// The player's settings: kept in the preferences file across launches, held in range, and
// applied at once to the effects, the music, the mute and the camera shake.
#include <gtest/gtest.h>

#include <algorithm>

#include "meta/player_settings.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/test_folder.h"
#include "support/run_scene.h"

namespace {

using plat::AudioCall;
using run_scene::RunScene;
using tr::PlayerSettings;

// The cast is unchecked: it holds only while the scene's engine runs on the recording backend.
const plat::RecordingAudioBackend& Recorded(RunScene& scene) {
  return static_cast<const plat::RecordingAudioBackend&>(scene.engine.audio().backend());
}

TEST(PlayerSettings, AreSavedAndComeBackInTheNextLaunch) {
  testing_support::TestFolder folder("settings");
  const auto file = folder / "prefs.json";
  {
    // The first engine lives in its own block, so it is gone before the second opens the same file
    // and only what was saved can carry over.
    plat::Engine engine;
    engine.setPreferences(std::make_unique<plat::Preferences>(file));
    // With nothing stored yet, the volume reads as full and the mute as off.
    EXPECT_EQ(PlayerSettings::MusicVolume(), 100);
    EXPECT_FALSE(PlayerSettings::Muted());
    PlayerSettings::SetMusicVolume(30);
    PlayerSettings::SetEffectsVolume(55);
    PlayerSettings::SetMuted(true);
    PlayerSettings::SetReduceMotion(true);
    engine.prefs().save();
  }
  plat::Engine engine;
  engine.setPreferences(std::make_unique<plat::Preferences>(file));
  EXPECT_EQ(PlayerSettings::MusicVolume(), 30);
  EXPECT_EQ(PlayerSettings::EffectsVolume(), 55);
  EXPECT_TRUE(PlayerSettings::Muted());
  EXPECT_TRUE(PlayerSettings::ReduceMotion());
}

TEST(PlayerSettings, VolumesAreHeldFromZeroToAHundred) {
  plat::Engine engine;
  PlayerSettings::SetMusicVolume(250);
  PlayerSettings::SetEffectsVolume(-4);
  EXPECT_EQ(PlayerSettings::MusicVolume(), 100);
  EXPECT_EQ(PlayerSettings::EffectsVolume(), 0);
  // This write goes around the setter, so the getter has to limit the value as well.
  engine.prefs().setInt("MusicVolume", 900);  // a file edited by hand
  EXPECT_EQ(PlayerSettings::MusicVolume(), 100);
}

TEST(PlayerSettings, EffectsPlayAtTheirVolumeAndMuteSilencesAtOnce) {
  RunScene scene(false);
  PlayerSettings::SetEffectsVolume(40);
  // Played before the mute, so that the recording holds a one-shot whose volume can be read: 40 of
  // 100 gives 0.4.
  scene.sounds->PlayingSound("Jump");
  PlayerSettings::SetMuted(true);
  EXPECT_TRUE(scene.engine.audio().muted());
  const auto& calls = Recorded(scene).calls();
  const auto shot = std::find_if(calls.begin(), calls.end(), [](const AudioCall& call) {
    return call.kind == AudioCall::Kind::OneShot;
  });
  // Has to stop the test here, as the iterator is dereferenced next.
  ASSERT_NE(shot, calls.end());
  EXPECT_FLOAT_EQ(shot->volume, 0.4f);
  // The mute being the last recorded call shows it reached the backend straight away, without a
  // frame being stepped.
  EXPECT_EQ(calls.back().kind, AudioCall::Kind::Muted);
  EXPECT_TRUE(calls.back().muted);
}

TEST(PlayerSettings, TheMusicFollowsItsVolumeWhilePlaying) {
  RunScene scene(false);
  plat::Object& o = scene.engine.scene().createObject("Music");
  plat::AudioSource* music = o.addComponent<plat::AudioSource>();
  music->clip = &scene.engine.assets().add<plat::AudioClip>("Music", {"Music", "", 30});
  // The source's own volume, which the setting scales instead of replacing.
  music->volume = 0.8f;
  scene.sounds->bgmSound = music;
  scene.sounds->start();
  scene.Step(40);
  // The changes below have to reach a source that is already playing, so the test goes no further
  // without one.
  ASSERT_TRUE(music->isPlaying());
  PlayerSettings::SetMusicVolume(25);
  // 0.8 * 25 / 100 = 0.2.
  EXPECT_FLOAT_EQ(music->volume, 0.2f);
  PlayerSettings::SetMusicVolume(100);
  // Back to 0.8 only because the scaling starts from the source's original volume; scaling the
  // current 0.2 by 100 percent would leave it at 0.2.
  EXPECT_FLOAT_EQ(music->volume, 0.8f);
}

TEST(PlayerSettings, ReduceMotionLeavesTheCameraUnshaken) {
  // The run with the setting off proves that ActiveShake() does shake the camera; without it the
  // other case could pass for the wrong reason. Each case has its own scene, so no shake carries
  // over.
  for (const bool reduce : {false, true}) {
    RunScene scene(false);
    PlayerSettings::SetReduceMotion(reduce);
    scene.camera->ActiveShake();
    EXPECT_EQ(scene.camera->shaking(), !reduce);
  }
}

}  // namespace
