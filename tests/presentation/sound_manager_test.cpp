// The sound manager: finding effects by name, playing them at the camera, unknown names, and
// the music that starts once the world is built.
#include <gtest/gtest.h>

#include "platform/audio/recording_audio_backend.h"
#include "support/run_scene.h"

namespace {

using plat::AudioCall;
using run_scene::RunScene;

// The cast is unchecked, so it holds only while the scene's engine runs on the recording backend.
const plat::RecordingAudioBackend& Recorded(RunScene& scene) {
  return static_cast<const plat::RecordingAudioBackend&>(scene.engine.audio().backend());
}

TEST(SoundManager, FindSoundMatchesExactlyAndTheFirstEntryWins) {
  RunScene scene(false);
  tr::SoundManager& sounds = *scene.sounds;
  const plat::AudioClip* other =
      &scene.engine.assets().add<plat::AudioClip>("Other", {"Other", "", 0.2f});
  sounds.sound_List.push_back({other, "Jump"});
  EXPECT_EQ(sounds.FindSound("Jump"), 0);
  EXPECT_EQ(sounds.FindSound("HitOBJ"), 4);
  // Case matters, so this is a miss. A miss gives 7 here but 0 for the emptied list below, the
  // same as a match on the first entry, so a result of 0 alone does not prove that a sound was
  // found.
  EXPECT_EQ(sounds.FindSound("jump"), 7);
  EXPECT_EQ(sounds.FindSound(""), 7);
  sounds.sound_List.clear();
  EXPECT_EQ(sounds.FindSound("Jump"), 0);
}

TEST(SoundManager, PlaysTheFirstClipOfTheNameOnceAtTheMainCamera) {
  RunScene scene(false);
  scene.camera->object().setPosition(plat::Vec3(1, 2, 3));
  const plat::AudioClip* other =
      &scene.engine.assets().add<plat::AudioClip>("Other", {"Other", "", 0.2f});
  // The second "Jump" entry goes in at index 1 with a differently named clip, so the clip name in
  // the recorded call tells which entry was played.
  scene.sounds->sound_List.insert(scene.sounds->sound_List.begin() + 1, {other, "Jump"});
  scene.sounds->PlayingSound("Jump");
  // This has to be an ASSERT: the next line reads the first call, which would be out of bounds if
  // nothing had been recorded.
  ASSERT_EQ(Recorded(scene).calls().size(), 1u);
  const AudioCall& call = Recorded(scene).calls()[0];
  EXPECT_EQ(call.kind, AudioCall::Kind::OneShot);
  EXPECT_EQ(call.clip->name, "Jump");
  EXPECT_EQ(call.position, plat::Vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(call.volume, 1);
  EXPECT_EQ(scene.Sounds("Jump"), 1);
}

TEST(SoundManager, AnUnknownNamePlaysNothingAndWarnsOncePerName) {
  RunScene scene(false);
  for (int i = 0; i < 3; ++i) {
    scene.sounds->PlayingSound("Boing");
    scene.sounds->PlayingSound("jump");
  }
  EXPECT_TRUE(Recorded(scene).calls().empty());
  int warnings = 0;
  for (const auto& line : scene.engine.log().lines())
    warnings += line.level == plat::LogLevel::Warning;
  // Six requests with two unknown names give two warnings, so repeats are silent but a second name
  // still gets its own.
  EXPECT_EQ(warnings, 2);
}

TEST(SoundManager, TheCallerGoesOnWhenItsSoundIsMissing) {
  RunScene scene;
  // With no sounds left, any the move asks for is missing, and the runner must still reach the
  // side lane at 1.8.
  scene.sounds->sound_List.clear();
  scene.StartRun();
  scene.Tap(plat::Key::D);
  scene.Step(30);
  EXPECT_NEAR(scene.X(), 1.8f, 0.01f);
}

// A music source in a scene whose world is, or is not yet, built.
struct Music {
  RunScene scene{false};
  plat::AudioSource* source = nullptr;
  // The flag is set before the test steps its first frame, so the manager sees the chosen world
  // state from the moment it starts waiting.
  explicit Music(bool worldBuilt) {
    scene.world->loadingComplete = worldBuilt;
    plat::Object& o = scene.engine.scene().createObject("Music");
    source = o.addComponent<plat::AudioSource>();
    source->clip = &scene.engine.assets().add<plat::AudioClip>("Music", {"Music", "", 30});
    source->loop = true;
    scene.sounds->bgmSound = source;
  }
};

TEST(SoundManager, TheMusicStartsHalfASecondAfterTheManagerWhenTheWorldIsBuilt) {
  Music m(true);
  m.scene.Step(30);  // the manager starts in the first frame: 0.5 s is over at frame 30
  EXPECT_FALSE(m.source->isPlaying());
  // Frame 31 is the first that may start the music. Checking on both sides of it catches a delay
  // that is a single frame too short or too long.
  m.scene.Step();
  EXPECT_TRUE(m.source->isPlaying());
}

TEST(SoundManager, TheMusicWaitsForTheWorld) {
  Music m(false);
  // Two seconds are well past the half-second delay, so by now only the unfinished world holds the
  // music back.
  m.scene.Step(120);
  EXPECT_FALSE(m.source->isPlaying());
  m.scene.world->loadingComplete = true;
  // One frame is enough once the world is built: the half second is not waited for again.
  m.scene.Step();
  EXPECT_TRUE(m.source->isPlaying());
  int starts = 0;
  for (const AudioCall& call : Recorded(m.scene).calls())
    starts += call.kind == AudioCall::Kind::StartSource;
  // The recorded starts are counted because isPlaying alone would not show a source that was
  // started again and again.
  EXPECT_EQ(starts, 1);
}

}  // namespace
