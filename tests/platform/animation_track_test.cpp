/*
 * Samples an animation track at, between and outside its key times. Between two neighbouring keys
 * the pose is blended linearly, and outside their range the nearest end key is held; a track
 * without keys gives a default JointPose.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/animation/animation_track.h"

namespace plat {

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of
// JointPose; elsewhere a failed comparison would not use it.
void PrintTo(const JointPose& pose, std::ostream* out) {
  *out << "rotation (" << pose.rotation.x << ", " << pose.rotation.y << ", " << pose.rotation.z
       << ") offset (" << pose.offset.x << ", " << pose.offset.y << ", " << pose.offset.z << ")";
}

}  // namespace plat

namespace {

using plat::JointPose;
using plat::Vec3;

struct SampleCase {
  float time;
  JointPose expected;
};

TEST(AnimationTrack, SamplesBetweenNeighbouringKeysAndHoldsTheEnds) {
  plat::AnimationTrack track{"leftKnee",
                             {{0.0f, Vec3(0), Vec3(0)},
                              {1.0f, Vec3(90, 0, 0), Vec3(0, 1, 0)},
                              {3.0f, Vec3(90, 40, 0), Vec3(0, 1, 2)}}};
  // At 2.5 s the sample lies (2.5 - 1) / 2 = 0.75 of the way between the last two keys, so the y
  // angle is 0.75 * 40 = 30.
  const SampleCase cases[] = {
      {-1.0f, {Vec3(0), Vec3(0)}},
      {0.0f, {Vec3(0), Vec3(0)}},
      {0.5f, {Vec3(45, 0, 0), Vec3(0, 0.5f, 0)}},
      {1.0f, {Vec3(90, 0, 0), Vec3(0, 1, 0)}},
      {2.5f, {Vec3(90, 30, 0), Vec3(0, 1, 1.5f)}},
      {3.0f, {Vec3(90, 40, 0), Vec3(0, 1, 2)}},
      {7.0f, {Vec3(90, 40, 0), Vec3(0, 1, 2)}},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE("time " + std::to_string(c.time));
    EXPECT_EQ(track.sample(c.time), c.expected);
  }
}

TEST(AnimationTrack, TrackWithoutKeysGivesTheRestPose) {
  plat::AnimationTrack track{"head", {}};
  EXPECT_EQ(track.sample(0.5f), JointPose{});
}

}  // namespace
