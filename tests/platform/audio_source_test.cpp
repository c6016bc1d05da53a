/*
 * Checks sound sources by the calls they cause on the recording audio backend. The fixture sets up
 * a looping music source that has not been started, and the tests then play, stop, switch off or
 * copy sources and compare the recorded calls. Where time matters, the engine is stepped and the
 * source is asked whether it still plays.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/core/engine.h"

namespace {

using plat::AudioCall;
using plat::AudioSource;
using Kind = plat::AudioCall::Kind;

class AudioSources : public ::testing::Test {
 protected:
  AudioSources() {
    music = engine.scene().createObject("Music").addComponent<AudioSource>();
    // These are plain fields set before the first play(), so the list of calls is still empty when
    // a test begins.
    music->clip = &theme;
    music->loop = true;
    music->volume = 0.5f;
  }
  // Looks the recorder up through the engine. The cast to a reference throws if the backend is of
  // another type, so a test cannot go on with the wrong one.
  const std::vector<AudioCall>& calls() {
    return dynamic_cast<plat::RecordingAudioBackend&>(engine.audio().backend()).calls();
  }
  // Reduces the calls to their kinds, for a test in which the order of events matters more than
  // their settings.
  std::vector<Kind> kinds() {
    std::vector<Kind> out;
    for (const AudioCall& call : calls())
      out.push_back(call.kind);
    return out;
  }

  plat::Engine engine;
  plat::AudioClip theme{"Theme", "music/theme.ogg", 30.0f};
  plat::AudioClip coin{"GetCoin", "", 0.2f};
  AudioSource* music = nullptr;
};

TEST_F(AudioSources, CallsAreRecordedInOrderAmongOneShots) {
  engine.audio().playClipAtPoint(&coin, {0, 1, 0});
  music->play();
  engine.audio().playClipAtPoint(&coin, {0, 2, 0});
  music->setVolume(0.75f);
  music->stop();
  // The number of a source is not known beforehand, so it is taken from the recorded start, the
  // second call, and then expected in the volume and stop calls too.
  const int id = calls()[1].source;
  const std::vector<AudioCall> expected = {
      {.kind = Kind::OneShot, .clip = &coin, .position = {0, 1, 0}, .volume = 1},
      {.kind = Kind::StartSource, .clip = &theme, .volume = 0.5f, .source = id, .loop = true},
      {.kind = Kind::OneShot, .clip = &coin, .position = {0, 2, 0}, .volume = 1},
      {.kind = Kind::SourceVolume, .volume = 0.75f, .source = id},
      {.kind = Kind::StopSource, .source = id},
  };
  EXPECT_EQ(calls(), expected);
  EXPECT_NE(id, 0);
}

TEST_F(AudioSources, PlayWhilePlayingRestartsTheSameSource) {
  music->play();
  music->play();
  // Two starts with no stop between them: a restart is simply a second StartSource with the same
  // number and settings.
  ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::StartSource, Kind::StartSource}));
  EXPECT_EQ(calls()[0], calls()[1]);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSources, EachSourceHasItsOwnNumber) {
  auto* other = engine.scene().createObject("Other").addComponent<AudioSource>();
  other->clip = &coin;
  music->play();
  other->play();
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_NE(calls()[0].source, calls()[1].source);
}

TEST_F(AudioSources, StopAndVolumeOnAStoppedSourceReachNoBackend) {
  music->stop();
  // On a stopped source the new volume is only stored; the next play() hands it to the backend
  // with the start.
  music->setVolume(0.1f);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(music->volume, 0.1f);
  music->play();
  EXPECT_EQ(calls().back().volume, 0.1f);
}

TEST_F(AudioSources, SwitchingOffStopsThePlayingSource) {
  // The ways to silence a source without calling stop(). Destroying goes through the scene, which
  // is why that entry captures the fixture.
  const std::pair<const char*, std::function<void(AudioSource&)>> ways[] = {
      {"disable", [](AudioSource& s) { s.setEnabled(false); }},
      {"deactivate", [](AudioSource& s) { s.object().setActive(false); }},
      {"destroy", [this](AudioSource& s) { engine.scene().destroy(s.object()); }},
  };
  for (const auto& [name, switchOff] : ways) {
    SCOPED_TRACE(name);
    auto* source = engine.scene().createObject(name).addComponent<AudioSource>();
    source->clip = &theme;
    source->play();
    // Counted after play(), so the check below allows exactly one further call: a second stop
    // would fail as well as a missing one. No step runs in between, so the stop has to come at
    // once, even for a destroyed object.
    const size_t before = calls().size();
    const int id = calls().back().source;
    switchOff(*source);
    ASSERT_EQ(calls().size(), before + 1);
    EXPECT_EQ(calls().back(), (AudioCall{.kind = Kind::StopSource, .source = id}));
  }
}

TEST_F(AudioSources, DisabledSourceStaysQuietAndWarns) {
  music->setEnabled(false);
  music->play();
  EXPECT_TRUE(calls().empty());
  EXPECT_FALSE(music->isPlaying());
  // The log belongs to this test's own engine, so the single line comes from the refused play().
  EXPECT_EQ(engine.log().lines().size(), 1u);
}

TEST_F(AudioSources, SourceWithoutClipStaysQuietAndWarns) {
  music->clip = nullptr;
  music->play();
  EXPECT_TRUE(calls().empty());
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(engine.log().lines().size(), 1u);
}

TEST_F(AudioSources, PlayOnAwakeStartsWhenEnabled) {
  for (bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake);
    plat::Object& holder = engine.scene().createObject("Holder");
    // The object stays inactive while its source is set up, so that clip and playOnAwake are in
    // place before the source is first enabled. Activating the object is then the moment under
    // test.
    holder.setActive(false);
    auto* source = holder.addComponent<AudioSource>();
    source->clip = &theme;
    source->playOnAwake = playOnAwake;
    const size_t before = calls().size();
    holder.setActive(true);
    EXPECT_EQ(source->isPlaying(), playOnAwake);
    EXPECT_EQ(calls().size(), before + (playOnAwake ? 1 : 0));
  }
}

struct EndCase {
  const char* label;
  bool loop;
  // Zero stands for an unknown length: such a clip does not end by itself and plays until it is
  // stopped.
  float length;
  float seconds;
  bool playing;
};

TEST_F(AudioSources, ClipThatDoesNotLoopEndsAfterItsLength) {
  const EndCase cases[] = {
      {"before the end", false, 2.0f, 1.5f, true},
      {"at the end", false, 2.0f, 2.0f, false},
      {"looping", true, 2.0f, 5.0f, true},
      {"unknown length", false, 0.0f, 5.0f, true},
  };
  // Game time is counted from the start of frame 0, so from here on each step moves it by 0.5 s.
  engine.step(0.5f);
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.label);
    plat::AudioClip clip{"Clip", "", c.length};
    auto* source = engine.scene().createObject(c.label).addComponent<AudioSource>();
    source->clip = &clip;
    source->loop = c.loop;
    source->play();
    // With steps of 0.5 s, a case of 2 s makes four steps and lands exactly on the clip's length,
    // where the source must already count as ended.
    for (float t = 0; t < c.seconds; t += 0.5f)
      engine.step(0.5f);
    EXPECT_EQ(source->isPlaying(), c.playing);
    // The clip lives only for this turn of the loop while the source stays in the scene, so it is
    // stopped before the next case steps the engine again.
    source->stop();
  }
}

TEST_F(AudioSources, CopyTakesTheSettingsButNotThePlayback) {
  music->play();
  // Copied while the original is playing, which shows that the copy does not take over the running
  // state.
  auto* copy = engine.scene().instantiate(music->object()).getComponent<AudioSource>();
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->isPlaying());
  EXPECT_EQ(copy->clip, &theme);
  EXPECT_TRUE(copy->loop);
  EXPECT_EQ(copy->volume, 0.5f);
  copy->play();
  // The copy starts under a number of its own; with a shared one, stopping either would stop both.
  EXPECT_NE(calls().back().source, calls().front().source);
}

}  // namespace
