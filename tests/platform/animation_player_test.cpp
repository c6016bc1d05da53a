/*
 * Plays clips through a plat::Animation inside a real engine and checks how they start, advance,
 * fade into each other, stop and are copied. The fixture holds the engine, three clips with
 * different wrap modes and one player that starts nothing by itself. A test asks for a clip, steps
 * the engine with frames() and reads the clip's state by name. Requests change which clips play at
 * once, but time and fades move on only in a step, so the order of requests and frames decides the
 * expected numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/animation/animation.h"
#include "platform/core/engine.h"

namespace {

using plat::Animation;
using plat::AnimationClip;
using plat::WrapMode;

// An eighth of a second is exact in binary, so sums of frames are exact too and times can be
// compared with EXPECT_EQ.
constexpr float kDt = 0.125f;

// Runs a caller-given action in its per-frame call, as the game's animation states do.
class EveryFrame : public plat::Component {
 public:
  // Has to be set before the next frame, as calling an empty std::function throws.
  std::function<void()> action;
  void update() override { action(); }
};

class AnimationPlayer : public ::testing::Test {
 protected:
  AnimationPlayer() { player = makePlayer("Runner"); }

  Animation* makePlayer(std::string name) {
    auto* p = engine.scene().createObject(std::move(name)).addComponent<Animation>();
    // The players point at the fixture's clips and share them. The order matters: Run comes first,
    // so it is the one automatic play picks.
    p->clips = {&run, &jump, &turn};
    p->playAutomatically = false;
    return p;
  }
  void frames(int count, float dt = kDt) {
    for (int i = 0; i < count; ++i)
      engine.step(dt);
  }
  // Counts over the whole log, so a test compares the number before and after an operation.
  int warnings() {
    int n = 0;
    for (const auto& line : engine.log().lines())
      n += line.level == plat::LogLevel::Warning;
    return n;
  }

  plat::Engine engine;
  AnimationClip run{.name = "Run", .length = 2.0f, .wrapMode = WrapMode::Loop};
  AnimationClip jump{.name = "Jump", .length = 1.0f, .wrapMode = WrapMode::ClampForever};
  AnimationClip turn{.name = "Turn", .length = 1.0f, .wrapMode = WrapMode::Once};
  // Points at a component that belongs to the engine's scene; the fixture does not delete it.
  Animation* player = nullptr;
};

TEST_F(AnimationPlayer, PlayRepeatedEveryFrameDoesNotRewind) {
  auto* state = player->object().addComponent<EveryFrame>();
  std::vector<float> seen;
  // If play() rewound a clip that is already playing, every reading would be 0.
  state->action = [&] {
    player->play("Jump");
    seen.push_back(player->state("Jump")->normalizedTime());
  };
  frames(5);
  // Each frame reads what the previous frames advanced: the request of frame N moves on by N's dt.
  EXPECT_EQ(seen, (std::vector<float>{0, 0.125f, 0.25f, 0.375f, 0.5f}));
}

TEST_F(AnimationPlayer, PlayStopsAndRewindsTheOtherClips) {
  player->play("Run");
  frames(3);
  player->play("Jump");
  EXPECT_TRUE(player->isPlaying("Jump"));
  EXPECT_FALSE(player->isPlaying("Run"));
  // Run had reached 0.375 and goes back to 0 as soon as the other clip is played, without a frame
  // in between.
  EXPECT_EQ(player->state("Run")->time, 0);
  EXPECT_EQ(player->state("Jump")->weight(), 1);
}

TEST_F(AnimationPlayer, StoppedClipStartsFromTheBeginning) {
  player->play("Run");
  frames(3);
  player->stop();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->state("Run")->time, 0);
  // More frames show that a stopped clip no longer advances.
  frames(2);
  EXPECT_EQ(player->state("Run")->time, 0);

  player->play("Run");
  frames(1);
  EXPECT_EQ(player->state("Run")->time, kDt);
}

TEST_F(AnimationPlayer, StopByNameLeavesTheOthersPlaying) {
  player->play("Run");
  player->crossFade("Jump");
  frames(1);
  // Stopped during its fade-in: one frame of 0.125 s is less than the default fade of 0.3 s.
  player->stop("Jump");
  EXPECT_FALSE(player->isPlaying("Jump"));
  EXPECT_EQ(player->state("Jump")->time, 0);
  EXPECT_TRUE(player->isPlaying("Run"));
  // Run keeps the time it had; only the named clip is rewound.
  EXPECT_EQ(player->state("Run")->time, kDt);
}

TEST_F(AnimationPlayer, OnceClipCanBePlayedAgainAfterItEnded) {
  player->play("Turn");
  frames(8);  // exactly its length
  // Eight frames of 0.125 s make exactly 1.0, and reaching the length already ends a Once clip.
  ASSERT_FALSE(player->isPlaying("Turn"));
  player->play("Turn");
  frames(1);
  EXPECT_TRUE(player->isPlaying("Turn"));
  EXPECT_EQ(player->state("Turn")->time, kDt);
}

// One row: the speed and wrap mode to play with, how long to run, and the state expected
// afterwards. The seconds have to be a multiple of kDt, because the frame count is cut to a whole
// number.
struct SpeedCase {
  float speed;
  WrapMode wrap;
  float seconds;
  bool playing;
  float time;
};

TEST_F(AnimationPlayer, SpeedScalesTheAdvance) {
  // Time is speed times seconds. ClampForever lets it run past the clip's length of 1, to 1.8, and
  // still counts as playing. A Once clip at speed 2 is at 0.75 after three frames; the fourth
  // brings it to 1.0, where it stops and rewinds to 0.
  const SpeedCase cases[] = {
      {0.0f, WrapMode::ClampForever, 1.0f, true, 0.0f},
      {0.5f, WrapMode::ClampForever, 1.0f, true, 0.5f},
      {1.8f, WrapMode::ClampForever, 1.0f, true, 1.8f},
      {-1.0f, WrapMode::Loop, 0.5f, true, 0.5f},  // from time 1, backwards
      {2.0f, WrapMode::Once, 0.375f, true, 0.75f},
      {2.0f, WrapMode::Once, 0.5f, false, 0.0f},  // ends in half its length
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + " after " + std::to_string(c.seconds) + " s");
    jump.wrapMode = c.wrap;
    // Rewinds what the previous case left, so each one starts from time 0.
    player->stop();
    plat::AnimationState* state = player->state("Jump");
    state->speed = c.speed;
    // Set before play(), which keeps the time of a stopped clip: four frames backwards then lead
    // from 1.0 to 0.5.
    if (c.speed < 0) state->time = 1.0f;
    player->play("Jump");
    frames(static_cast<int>(c.seconds / kDt));
    EXPECT_EQ(state->playing(), c.playing);
    EXPECT_NEAR(state->time, c.time, 1e-5f);
  }
}

TEST_F(AnimationPlayer, NormalizedTimeIsWritable) {
  player->play("Run");
  player->state("Run")->setNormalizedTime(0.5f);
  // Half of Run's length of 2 seconds.
  EXPECT_EQ(player->state("Run")->time, 1.0f);
  frames(2);
  // Two frames add 0.25 s: 1.25 / 2 = 0.625.
  EXPECT_EQ(player->state("Run")->normalizedTime(), 0.625f);
}

TEST_F(AnimationPlayer, CrossFadePlaysAtOnceAndStopsTheOldClipAtTheEndOfTheFade) {
  player->play("Run");
  frames(1);
  player->crossFade("Jump", 0.5f);
  EXPECT_TRUE(player->isPlaying("Jump"));
  // The new clip counts as playing from the request on, though it has no weight until a frame
  // moves the fade.
  EXPECT_EQ(player->state("Jump")->weight(), 0);

  // Two of the four frames that make up the 0.5 s fade, so the weights meet in the middle.
  frames(2);
  EXPECT_TRUE(player->isPlaying("Run"));
  EXPECT_NEAR(player->state("Run")->weight(), 0.5f, 1e-5f);
  EXPECT_NEAR(player->state("Jump")->weight(), 0.5f, 1e-5f);
  // The incoming clip advances during the fade instead of waiting for its end.
  EXPECT_EQ(player->state("Jump")->time, 2 * kDt);

  frames(1);
  EXPECT_TRUE(player->isPlaying("Run"));
  // The fourth frame completes the fade, and only then is the old clip stopped and rewound.
  frames(1);
  EXPECT_FALSE(player->isPlaying("Run"));
  EXPECT_EQ(player->state("Run")->time, 0);
  EXPECT_EQ(player->state("Jump")->weight(), 1);
  EXPECT_FALSE(player->state("Jump")->fading());
}

TEST_F(AnimationPlayer, CrossFadeRepeatedEveryFrameStillEndsAfterTheFadeLength) {
  auto* state = player->object().addComponent<EveryFrame>();
  // If each request restarted the fade, it would never get past its first frame and Run would play
  // on.
  state->action = [&] { player->crossFade("Jump"); };
  player->play("Run");
  const float dt = 1.0f / 60;
  frames(17, dt);  // the default fade of 0.3 s is 18 frames
  EXPECT_TRUE(player->isPlaying("Run"));
  frames(1, dt);
  EXPECT_FALSE(player->isPlaying("Run"));
  EXPECT_NEAR(player->state("Jump")->time, 18 * dt, 1e-5f);
  EXPECT_EQ(player->state("Jump")->weight(), 1);
}

TEST_F(AnimationPlayer, PlayDuringAFadeStopsTheFadingClipAtOnce) {
  player->play("Run");
  player->crossFade("Jump");
  frames(2);
  // Only 0.25 s of the 0.3 s fade has passed. Jump is already playing, yet play() still has to cut
  // the fade short and give it full weight.
  player->play("Jump");
  EXPECT_FALSE(player->isPlaying("Run"));
  EXPECT_EQ(player->state("Jump")->weight(), 1);
  EXPECT_FALSE(player->state("Jump")->fading());
}

TEST_F(AnimationPlayer, CrossFadeOfZeroLengthIsAPlay) {
  player->play("Run");
  player->crossFade("Jump", 0);
  // Checked without stepping a frame: the switch happens inside the call.
  EXPECT_FALSE(player->isPlaying("Run"));
  EXPECT_EQ(player->state("Jump")->weight(), 1);
}

TEST_F(AnimationPlayer, UnknownClipNamesWarnEachTimeAndChangeNothing) {
  const std::pair<const char*, std::function<void()>> operations[] = {
      {"play", [&] { player->play("Sprint"); }},
      {"crossFade", [&] { player->crossFade("Sprint"); }},
      {"stop", [&] { player->stop("Sprint"); }},
  };
  player->play("Run");
  frames(1);
  for (const auto& [name, operation] : operations) {
    SCOPED_TRACE(name);
    const int before = warnings();
    operation();
    // Called a second time to show that the warning is repeated, not given once per name.
    operation();
    EXPECT_EQ(warnings(), before + 2);
    EXPECT_NE(engine.log().lines().back().text.find("'Sprint'"), std::string::npos);
    EXPECT_TRUE(player->isPlaying("Run"));
    EXPECT_EQ(player->state("Run")->weight(), 1);
    EXPECT_FALSE(player->state("Run")->fading());
    // No frame runs inside the loop, so any other time would mean that a failed request touched
    // the clip.
    EXPECT_EQ(player->state("Run")->time, kDt);
  }
  // state() gives null for an unknown name, so a caller has to check a name it is not sure of.
  EXPECT_EQ(player->state("Sprint"), nullptr);
  EXPECT_FALSE(player->isPlaying("Sprint"));
}

TEST_F(AnimationPlayer, StatePointersStayValidAsMoreClipsAreUsed) {
  plat::AnimationState* runState = player->state("Run");
  player->state("Jump");
  player->state("Turn");
  // Code may hold on to a state, so creating states for further clips must not move the ones
  // already handed out.
  EXPECT_EQ(player->state("Run"), runState);
  EXPECT_EQ(&runState->clip(), &run);
}

TEST_F(AnimationPlayer, PlayAutomaticallyPlaysTheFirstClipWhenStarted) {
  Animation* automatic = makePlayer("Automatic");
  // Set after the component was added but before its first frame, which is when the automatic
  // start happens.
  automatic->playAutomatically = true;
  frames(1);
  EXPECT_TRUE(automatic->isPlaying("Run"));
  EXPECT_FALSE(automatic->isPlaying("Jump"));
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationPlayer, SystemAdvancesOnlyEnabledPlayers) {
  Animation* disabled = makePlayer("Disabled");
  Animation* inactive = makePlayer("Inactive");
  for (Animation* p : {player, disabled, inactive})
    p->play("Run");
  // Both ways of switching a player off are covered: the component itself and the object it sits
  // on.
  disabled->setEnabled(false);
  inactive->object().setActive(false);
  frames(2);
  EXPECT_EQ(player->state("Run")->time, 2 * kDt);
  EXPECT_EQ(disabled->state("Run")->time, 0);
  EXPECT_EQ(inactive->state("Run")->time, 0);

  disabled->setEnabled(true);
  frames(1);
  // Only the one frame since it was enabled counts: the clip goes on from where it stood and does
  // not catch up on the two frames missed.
  EXPECT_EQ(disabled->state("Run")->time, kDt);
}

TEST_F(AnimationPlayer, CopyTakesTheClipsButNotThePlayback) {
  player->play("Run");
  frames(2);
  auto* copy = engine.scene().instantiate(player->object()).getComponent<Animation>();
  ASSERT_NE(copy, nullptr);
  // The clip pointers are copied, so both players use the same clips while each keeps its own
  // playback state.
  EXPECT_EQ(copy->clips, player->clips);
  EXPECT_FALSE(copy->isPlaying());
  copy->play("Jump");
  frames(1);
  EXPECT_EQ(copy->state("Jump")->time, kDt);
  // The original goes on through its third frame, untouched by what the copy plays.
  EXPECT_EQ(player->state("Run")->time, 3 * kDt);
}

}  // namespace
