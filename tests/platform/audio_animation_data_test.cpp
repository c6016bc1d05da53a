// Clips, sounds, clip players and sound sources as the data files describe them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a small data folder with a manifest, one clip, one sound and a scene that uses
// both. The constructor only writes files and registers types; a test must load the data itself.
class AudioAndAnimationData : public ::testing::Test {
 protected:
  AudioAndAnimationData() {
    folder = fs::temp_directory_path() /
             ("tr-av-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Files left by a run that broke off must not mix with the ones written below.
    fs::remove_all(folder);
    // An output file stream does not create directories, so the subfolder has to exist before the
    // scene is written.
    fs::create_directories(folder / "scenes");
    // The scene names its components by type, so the types must be registered before the data is
    // loaded.
    plat::registerPlatformTypes(registry);
    write("game.json", R"({"start": "Home", "scenes": {"Home": "scenes/home.json"},
                          "templates": [], "assets": ["assets.json"]})");
    write("assets.json", R"({
      "clips": {"Run": {"length": 0.8, "wrapMode": "PingPong", "tracks": [
        {"joint": "hips", "keys": [{"time": 0, "rotation": [0, 0, 0]},
                                   {"time": 0.4, "rotation": [10, 0, 0], "offset": [0, 0.1, 0]}]}]}},
      "sounds": {"Theme": {"file": "music/theme.ogg", "length": 30}}})");
    write("scenes/home.json", R"({"objects": [
      {"name": "Runner", "components": [{"type": "Animation", "clips": ["Run"]}]},
      {"name": "Music", "components": [{"type": "AudioSource", "clip": "Theme", "loop": true,
                                        "volume": 0.6, "playOnAwake": true}]}]})");
  }
  ~AudioAndAnimationData() override { fs::remove_all(folder); }

  void write(const std::string& name, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before a loader opens it.
    std::ofstream(folder / name) << text;
  }

  fs::path folder;
  plat::Engine engine;
  plat::DataRegistry registry;
};

TEST_F(AudioAndAnimationData, ClipsAndSoundsAreReadWithTheirSettings) {
  plat::loadGameData(engine, registry, folder);
  const plat::AnimationClip* run = engine.assets().find<plat::AnimationClip>("Run");
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->name, "Run");
  EXPECT_FLOAT_EQ(run->length, 0.8f);
  EXPECT_EQ(run->wrapMode, plat::WrapMode::PingPong);
  ASSERT_EQ(run->tracks.size(), 1u);
  EXPECT_EQ(run->tracks[0].joint, "hips");
  // 0.2 s is half way to the key at 0.4 s, which gives 10 / 2 = 5 and 0.1 / 2 = 0.05. The first
  // key has no offset and counts as zero.
  const plat::JointPose halfway = run->tracks[0].sample(0.2f);
  EXPECT_FLOAT_EQ(halfway.rotation.x, 5);
  EXPECT_FLOAT_EQ(halfway.offset.y, 0.05f);

  const plat::AudioClip* theme = engine.assets().find<plat::AudioClip>("Theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->name, "Theme");
  EXPECT_EQ(theme->file, "music/theme.ogg");
  EXPECT_FLOAT_EQ(theme->length, 30);
}

TEST_F(AudioAndAnimationData, LoadedPlayerAndSourceStartByThemselves) {
  plat::loadGameData(engine, registry, folder);
  // Loading the scene is enough to start the sound: the call is checked before any step has run.
  engine.loadSceneNow("Home");
  const auto& calls = dynamic_cast<plat::RecordingAudioBackend&>(engine.audio().backend()).calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, plat::AudioCall::Kind::StartSource);
  EXPECT_EQ(calls[0].clip, engine.assets().find<plat::AudioClip>("Theme"));
  EXPECT_TRUE(calls[0].loop);
  EXPECT_FLOAT_EQ(calls[0].volume, 0.6f);

  engine.step(0.5f);
  auto* player = engine.scene().findByName("Runner")->getComponent<plat::Animation>();
  EXPECT_TRUE(player->isPlaying("Run"));
  EXPECT_FLOAT_EQ(player->state("Run")->poseTime(), 0.5f);
  // One second in all is 0.2 s past the end of the 0.8 s clip, and PingPong turns that into 0.8 -
  // 0.2 = 0.6.
  engine.step(0.5f);
  EXPECT_FLOAT_EQ(player->state("Run")->poseTime(), 0.6f);  // on its way back
}

}  // namespace
