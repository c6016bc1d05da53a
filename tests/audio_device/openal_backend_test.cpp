// The OpenAL backend, heard through a loopback device: one-shots, looping and restarted sources,
// stopping, volume and muting, and files that cannot be played.

#ifdef TR_HAS_OPENAL

#include <gtest/gtest.h>

#include "audio_device/loopback_mix.h"

namespace {

using testing_support::kHeard;
using testing_support::LoopbackMix;

TEST_F(LoopbackMix, AOneShotIsHeardToItsEndAndThenNothing) {
  EXPECT_EQ(peakOver(0.1), 0);
  backend->playOneShot(coin, {4, 0, -20}, 1);
  EXPECT_GT(peakOver(0.2), kHeard);
  settle();
  EXPECT_EQ(peakOver(0.3), 0);
}

TEST_F(LoopbackMix, OneShotsOverlapAndFollowTheirVolume) {
  backend->playOneShot(coin, {0, 0, 0}, 1);
  const float alone = peakOver(0.2);
  settle();
  backend->playOneShot(coin, {0, 0, 0}, 0.25f);
  EXPECT_NEAR(peakOver(0.2) / alone, 0.25, 0.02);
  settle();
  // Two at once, started together, add up.
  backend->playOneShot(coin, {0, 0, 0}, 0.25f);
  backend->playOneShot(coin, {0, 0, 0}, 0.25f);
  EXPECT_NEAR(peakOver(0.2) / alone, 0.5, 0.02);
}

TEST_F(LoopbackMix, MoreOneShotsThanVoicesCutOffTheOldest) {
  // Every voice busy with a long sound: the oldest loud, the others very quiet.
  backend->playOneShot(music, {0, 0, 0}, 1);
  for (int i = 1; i < plat::OpenAlAudioBackend::kOneShotVoices; ++i)
    backend->playOneShot(music, {0, 0, 0}, 0.001f);
  settle();
  EXPECT_GT(peakOver(0.2), kHeard);
  // One more takes the voice of the oldest: once it is over, only the quiet ones play on.
  backend->playOneShot(coin, {0, 0, 0}, 1);
  EXPECT_GT(peakOver(0.2), kHeard);
  settle();
  const float rest = peakOver(0.2);
  EXPECT_GT(rest, 0);
  EXPECT_LT(rest, kHeard);
}

struct LoopCase {
  const char* name;
  bool loop;
  bool heardLater;
};

class SourceLooping : public LoopbackMix, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(SourceLooping, DecidesWhetherASourceGoesOnPastItsClip) {
  backend->startSource(1, step, GetParam().loop, 1);
  EXPECT_GT(peakOver(0.1), kHeard);
  peakOver(0.9);
  EXPECT_EQ(peakOver(0.5) > kHeard, GetParam().heardLater);
}

INSTANTIATE_TEST_SUITE_P(LoopbackMix, SourceLooping,
                         ::testing::Values(LoopCase{"Looping", true, true},
                                           LoopCase{"Once", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoopbackMix, StartingAPlayingSourceAgainStartsItFromTheBeginning) {
  backend->startSource(1, coin, false, 1);
  peakOver(0.15);
  backend->startSource(1, coin, false, 1);
  peakOver(0.07);
  // Left to run on, the first start would have ended 0.02 s ago.
  EXPECT_GT(peakOver(0.05), kHeard);
}

TEST_F(LoopbackMix, AStoppedSourceIsSilentAndOthersPlayOn) {
  backend->startSource(1, music, true, 1);
  backend->startSource(2, step, true, 1);
  backend->stopSource(1);
  settle();
  const float stepAlone = peakOver(0.3);
  EXPECT_GT(stepAlone, kHeard);
  backend->stopSource(2);
  backend->stopSource(2);
  backend->stopSource(7);  // never started
  settle();
  EXPECT_EQ(peakOver(0.2), 0);
  // A stopped source starts again.
  backend->startSource(2, step, true, 1);
  EXPECT_NEAR(peakOver(0.3), stepAlone, 0.01);
}

TEST_F(LoopbackMix, SourceVolumeChangesWhilePlaying) {
  backend->startSource(1, step, true, 1);
  settle();
  const float full = peakOver(0.3);
  backend->setSourceVolume(1, 0.5f);
  settle();
  EXPECT_NEAR(peakOver(0.3) / full, 0.5, 0.03);
  backend->setSourceVolume(1, 0);
  settle();
  EXPECT_EQ(peakOver(0.3), 0);
  backend->setSourceVolume(9, 1);  // no such source: nothing happens
  EXPECT_EQ(peakOver(0.1), 0);
}

TEST_F(LoopbackMix, MutingSilencesEverythingWithoutStoppingIt) {
  backend->startSource(1, step, true, 1);
  backend->setMuted(true);
  backend->playOneShot(coin, {0, 0, 0}, 1);
  settle();
  EXPECT_EQ(peakOver(0.3), 0);
  backend->setMuted(false);
  // The loop plays on; the one-shot has run out meanwhile.
  settle();
  EXPECT_GT(peakOver(0.3), kHeard);
  backend->stopSource(1);
  settle();
  EXPECT_EQ(peakOver(0.1), 0);
}

TEST_F(LoopbackMix, AFileThatCannotPlayWarnsOnceAndStaysSilent) {
  const plat::AudioClip missing{"Ghost", "sounds/ghost.ogg", 0.5f};
  const plat::AudioClip sameFile{"Ghost2", "sounds/ghost.ogg", 0.5f};
  const plat::AudioClip made{"Made", "", 0.5f};
  for (int i = 0; i < 3; ++i) {
    backend->playOneShot(missing, {0, 0, 0}, 1);
    backend->playOneShot(sameFile, {0, 0, 0}, 1);
    backend->startSource(1, missing, true, 1);
    backend->startSource(2, made, true, 1);
  }
  EXPECT_EQ(peakOver(0.3), 0);
  EXPECT_EQ(warnings(), 2);
  EXPECT_TRUE(logHas("sound 'Ghost' plays silent: "));
  EXPECT_TRUE(logHas("ghost.ogg: no such file"));
  EXPECT_TRUE(logHas("sound 'Made' plays silent: no file"));
  // Sounds that can play still do, also on the source that had nothing to play.
  backend->playOneShot(coin, {0, 0, 0}, 1);
  EXPECT_GT(peakOver(0.2), kHeard);
  backend->startSource(1, step, true, 1);
  peakOver(0.5);
  EXPECT_GT(peakOver(0.2), kHeard);
}

TEST_F(LoopbackMix, ABackendMadeLaterKeepsItsSoundWhenThisOneGoes) {
  // The engine makes the new backend before it lets the old one go.
  backend->startSource(1, step, true, 1);
  std::string reason;
  std::unique_ptr<plat::OpenAlAudioBackend> next = testing_support::loopbackBackend(reason);
  ASSERT_TRUE(next) << reason;
  next->startSource(1, coin, true, 1);
  backend.reset();
  next->setSourceVolume(1, 0.5f);
  EXPECT_GT(testing_support::peakOf(next->device().render(testing_support::kMixRate / 5)), kHeard);
}

}  // namespace

#endif  // TR_HAS_OPENAL
