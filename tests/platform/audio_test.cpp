/*
 * Checks sounds played once at a point, and the mute setting, by what reaches the recording audio
 * backend. A null clip must leave a warning in the engine's log instead of a call. The mute
 * setting belongs to the audio system and outlives a change of backend.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/engine.h"

namespace {

using plat::AudioCall;
using Kind = plat::AudioCall::Kind;

class AudioOneShots : public ::testing::Test {
 protected:
  // Looked up anew at each use because setBackend() replaces the object; a reference kept from
  // before would point to the old recorder.
  plat::RecordingAudioBackend& recorder() {
    return dynamic_cast<plat::RecordingAudioBackend&>(engine.audio().backend());
  }

  plat::Engine engine;
  plat::AudioClip jump{"Jump", "sounds/jump.ogg", 0.4f};
  plat::AudioClip coin{"GetCoin", "", 0.2f};
};

TEST_F(AudioOneShots, AreRecordedInOrderWithPositionAndVolume) {
  engine.audio().playClipAtPoint(&jump, {1, 2, 3});
  engine.audio().playClipAtPoint(&coin, {0, 0, -5}, 0.25f);
  // The same sound at the same place again must give a call of its own and not be merged with the
  // first.
  engine.audio().playClipAtPoint(&jump, {1, 2, 3});
  const std::vector<AudioCall> expected = {
      {.kind = Kind::OneShot, .clip = &jump, .position = {1, 2, 3}, .volume = 1},
      {.kind = Kind::OneShot, .clip = &coin, .position = {0, 0, -5}, .volume = 0.25f},
      {.kind = Kind::OneShot, .clip = &jump, .position = {1, 2, 3}, .volume = 1},
  };
  EXPECT_EQ(recorder().calls(), expected);
}

TEST_F(AudioOneShots, NullClipPlaysNothingAndWarnsOnce) {
  engine.audio().playClipAtPoint(nullptr, {0, 0, 0});
  EXPECT_TRUE(recorder().calls().empty());
  ASSERT_EQ(engine.log().lines().size(), 1u);
  EXPECT_EQ(engine.log().lines()[0].level, plat::LogLevel::Warning);
}

TEST_F(AudioOneShots, MuteIsPassedOnAndANewBackendTakesItOver) {
  engine.audio().setMuted(true);
  EXPECT_TRUE(engine.audio().muted());
  EXPECT_EQ(recorder().calls(), (std::vector<AudioCall>{{.kind = Kind::Muted, .muted = true}}));

  // The new recorder starts with no calls, so the Muted call found in it was made when it was
  // installed.
  engine.audio().setBackend(std::make_unique<plat::RecordingAudioBackend>());
  EXPECT_EQ(recorder().calls(), (std::vector<AudioCall>{{.kind = Kind::Muted, .muted = true}}));

  engine.audio().setMuted(false);
  // Without mute there is nothing to hand over, and the new backend gets no call at all.
  engine.audio().setBackend(std::make_unique<plat::RecordingAudioBackend>());
  EXPECT_TRUE(recorder().calls().empty());
}

}  // namespace
