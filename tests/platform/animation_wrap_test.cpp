/*
 * Plays a two-second clip in a real engine under four wrap modes and checks what its state reports
 * after a given time. Each case starts the clip, steps the engine in fixed frames and then reads
 * the playing flag and the two times.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/animation/animation.h"
#include "platform/core/engine.h"

namespace {

using plat::WrapMode;

// A quarter of a second has an exact binary form, so frame * kDt meets the times of the cases
// without rounding and the number of steps is certain.
constexpr float kDt = 0.25f;
constexpr float kLength = 2.0f;

struct WrapCase {
  const char* label;
  WrapMode wrap;
  float seconds;
  bool playing;
  // Time played divided by the clip length, not wrapped: 4.75 s of looping gives 4.75 / 2 = 2.375.
  float normalizedTime;
  // The place inside the clip. PingPong at 2.5 s is 0.5 s into its way back, so it reads 2 - 0.5 =
  // 1.5.
  float poseTime;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
  *out << c.label;
}

class AnimationWrapMode : public ::testing::TestWithParam<WrapCase> {};

TEST_P(AnimationWrapMode, NormalizedAndPoseTimeOverFrames) {
  const WrapCase& c = GetParam();
  plat::Engine engine;
  plat::AnimationClip clip{.name = "Clip", .length = kLength, .wrapMode = c.wrap};
  auto* player = engine.scene().createObject("Player").addComponent<plat::Animation>();
  player->clips = {&clip};
  player->play("Clip");
  // The first step after play() already counts in full: 1 s takes four steps and gives a
  // normalized time of 0.5.
  for (int frame = 0; frame * kDt < c.seconds; ++frame)
    engine.step(kDt);

  const plat::AnimationState* state = player->state("Clip");
  EXPECT_EQ(state->playing(), c.playing);
  EXPECT_EQ(player->isPlaying(), c.playing);
  EXPECT_FLOAT_EQ(state->normalizedTime(), c.normalizedTime);
  EXPECT_FLOAT_EQ(state->poseTime(), c.poseTime);
}

// The clip lasts 2 s.
INSTANTIATE_TEST_SUITE_P(
    AnimationWrap, AnimationWrapMode,
    ::testing::Values(WrapCase{"OnceMidway", WrapMode::Once, 1.0f, true, 0.5f, 1.0f},
                      WrapCase{"OnceJustBeforeTheEnd", WrapMode::Once, 1.75f, true, 0.875f, 1.75f},
                      WrapCase{"OnceStopsAndRewindsAtTheEnd", WrapMode::Once, 2.0f, false, 0, 0},
                      WrapCase{"OnceStaysStopped", WrapMode::Once, 3.0f, false, 0, 0},
                      WrapCase{"LoopMidway", WrapMode::Loop, 1.0f, true, 0.5f, 1.0f},
                      WrapCase{"LoopSecondPass", WrapMode::Loop, 2.5f, true, 1.25f, 0.5f},
                      WrapCase{"LoopThirdPass", WrapMode::Loop, 4.75f, true, 2.375f, 0.75f},
                      WrapCase{"PingPongMidway", WrapMode::PingPong, 1.0f, true, 0.5f, 1.0f},
                      WrapCase{"PingPongGoingBack", WrapMode::PingPong, 2.5f, true, 1.25f, 1.5f},
                      WrapCase{"PingPongForwardAgain", WrapMode::PingPong, 4.5f, true, 2.25f, 0.5f},
                      WrapCase{"ClampMidway", WrapMode::ClampForever, 1.0f, true, 0.5f, 1.0f},
                      WrapCase{"ClampHoldsTheEnd", WrapMode::ClampForever, 2.5f, true, 1.25f, 2.0f},
                      WrapCase{"ClampKeepsCounting", WrapMode::ClampForever, 6.0f, true, 3.0f,
                               2.0f}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.label); });

}  // namespace
