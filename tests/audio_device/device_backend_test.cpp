// The window front's sound: OpenAL on the default output (the null driver under CTest) or silence
// after one warning, and the shipped game playing its music through a device.

#ifdef TR_HAS_OPENAL

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio_device/loopback_mix.h"
#include "game_components.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/openal/device_audio_backend.h"
#include "platform/audio/silent_audio_backend.h"
#include "platform/data/data_loader.h"
#include "platform/test_folder.h"

namespace {

using testing_support::kShippedAssets;

// Copies the warning texts in log order and passes over lines of other levels, so tests can
// compare the exact list or its size.
std::vector<std::string> warningsOf(plat::Engine& engine) {
  std::vector<std::string> warnings;
  for (const plat::LogLine& line : engine.log().lines())
    if (line.level == plat::LogLevel::Warning) warnings.push_back(line.text);
  return warnings;
}

TEST(DeviceSound, WithoutADeviceTheGameRunsSilentAfterOneWarning) {
  plat::Engine engine;
  // A null device with a reason stands for a failed opening; the reason must turn up in the
  // warning.
  std::unique_ptr<plat::AudioBackend> backend =
      plat::makeAudioBackendOn(nullptr, "no sound card", kShippedAssets);
  EXPECT_NE(dynamic_cast<plat::SilentAudioBackend*>(backend.get()), nullptr);
  EXPECT_EQ(warningsOf(engine),
            std::vector<std::string>{"no sound device (no sound card): the game runs silent"});
}

// Plays, loops, changes volume, stops and mutes through the engine, as the game does.
void playThroughTheEngine(plat::Engine& engine, const plat::AudioClip& effect,
                          const plat::AudioClip& music) {
  // The source belongs to an object in the scene, so its calls reach the backend by way of the
  // engine.
  plat::AudioSource& source =
      *engine.scene().createObject("Music").addComponent<plat::AudioSource>();
  source.clip = &music;
  source.loop = true;
  source.play();
  for (int frame = 0; frame < 10; ++frame) {
    // The effect starts anew in each of ten frames, so its 0.2 s plays overlap: ten frames last
    // only about 0.17 s.
    engine.audio().playClipAtPoint(&effect, {0, 0, 0});
    engine.step(1.0f / 60);
  }
  source.setVolume(0.3f);
  engine.audio().setMuted(true);
  engine.step(1.0f / 60);
  engine.audio().setMuted(false);
  source.stop();
  engine.step(1.0f / 60);
}

TEST(DeviceSound, TheDefaultOutputOpensOrTheGameRunsSilent) {
  plat::Engine engine;
  engine.audio().setBackend(plat::makeDeviceAudioBackend(kShippedAssets));
  // Either outcome is allowed, depending on the machine, and this flag picks the expected number
  // of warnings: none with OpenAL, one with silence.
  const bool openAl = dynamic_cast<plat::OpenAlAudioBackend*>(&engine.audio().backend()) != nullptr;
  // Only with the null driver is the outcome known beforehand, so only then is OpenAL demanded.
  const char* drivers = std::getenv("ALSOFT_DRIVERS");
  if (drivers && std::string(drivers) == "null") {
    EXPECT_TRUE(openAl) << "the null driver always opens";
  }
  EXPECT_EQ(warningsOf(engine).size(), openAl ? 0u : 1u);

  const plat::AudioClip coin{"GetCoin", "sounds/get_coin.ogg", 0.2f};
  const plat::AudioClip music{"Music", "sounds/music.ogg", 24.0f};
  playThroughTheEngine(engine, coin, music);
  // Counted again after playing: neither the clips nor the silent fallback may add a warning.
  EXPECT_EQ(warningsOf(engine).size(), openAl ? 0u : 1u);
}

TEST(DeviceSound, TheShippedGameStartsItsMusicOnADevice) {
  plat::Engine engine;
  testing_support::TestFolder folder("device-sound");
  // Preferences live in the test's own folder, so the run starts fresh and leaves the user's
  // settings alone.
  engine.setPreferences(std::make_unique<plat::Preferences>(folder / "prefs.json"));
  std::string reason;
  std::unique_ptr<plat::OpenAlAudioBackend> loopback = testing_support::loopbackBackend(reason);
  if (!loopback) GTEST_SKIP() << reason;
  // Taken before the backend is moved into the engine. The move hands over the pointer and not the
  // object, so the reference stays good while the engine keeps this backend.
  plat::OpenAlDevice& device = loopback->device();
  engine.audio().setBackend(std::move(loopback));

  plat::DataRegistry registry;
  plat::registerPlatformTypes(registry);
  registerGameComponents(registry);
  engine.loadSceneNow(plat::loadGameData(engine, registry, TR_SOURCE_DIR "/data").startScene);
  // The music waits half a second, and for the world to be built.
  for (int frame = 0; frame < 10; ++frame)
    engine.step(1.0f / 60);
  // Ten frames are about 0.17 s, short of the music's half-second wait, so the mix must be exactly
  // 0. A loopback device mixes only when asked: this renders 2400 samples, a tenth of a second.
  EXPECT_EQ(testing_support::peakOf(device.render(testing_support::kMixRate / 10)), 0);
  // Going on to frame 120 makes two seconds of game time, well past the wait.
  for (int frame = 10; frame < 120; ++frame)
    engine.step(1.0f / 60);
  EXPECT_GT(testing_support::peakOf(device.render(testing_support::kMixRate / 2)),
            testing_support::kHeard);
  EXPECT_EQ(warningsOf(engine), std::vector<std::string>{});
}

}  // namespace

#endif  // TR_HAS_OPENAL
