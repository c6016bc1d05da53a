#pragma once
// The runner's fixed motion numbers, shared by the motor and by anything that predicts it (the
// built-in bot's model).

#include <cmath>

namespace tr::motor {

inline constexpr float kLaneX = 1.8f;              // centres of the outer lanes at -1.8 and 1.8
inline constexpr float kMiddleTolerance = 0.05f;   // the middle lane counts as reached within this
inline constexpr float kLaneSpeed = 6;             // lateral speed of a lane change, units/s
inline constexpr float kSteerRate = 500;           // how fast the lateral speed is taken up
inline constexpr float kSettleRate = 6;            // easing onto a lane centre
inline constexpr float kSecondJumpFactor = 1.15f;  // a second jump adds jumpValue times this
inline constexpr float kQuickGroundFactor = -3;    // a fast fall adds jumpValue times this

// Whether one steering step of a frame of `dt` seconds from `x` would carry the runner across the
// middle lane and out of it on the other side (frames longer than 1/60 s), to swing back the next
// frame for ever: the runner is then put on the lane instead.
inline bool stepCrossesMiddle(float x, float dt) {
  return std::abs(x) > kMiddleTolerance && std::abs(x) + kMiddleTolerance < kLaneSpeed * dt;
}

}  // namespace tr::motor
