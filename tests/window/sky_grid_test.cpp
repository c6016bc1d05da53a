// The sky's plain-ground rows at the bottom of the screen, which the renderer leaves to the clear
// colour: every corner in them must look down steeply enough for the plain ground colour, and the
// first row drawn must not.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_queue.h"
#include "platform/render/sky_grid.h"

namespace {

using plat::SkyGrid;
using plat::Vec3;

constexpr int kWidth = 1280, kHeight = 720;

class SkyGridTest : public testing::Test {
 protected:
  SkyGridTest() {
    eye_.setTag("MainCamera");
    eye_.setPosition({0, 3, -5});
  }

  const plat::FrameView& lookWithPitch(float degrees) {
    eye_.setEulerAngles({degrees, 0, 0});
    queue_.gather(engine_.scene(), true, kWidth, kHeight);
    return queue_.view();
  }

  // The ray through a grid corner, worked out from the camera's axes and field of view rather
  // than from the view matrices.
  float cornerRayHeight(int column, int edge) const {
    const float tanHalf = std::tan(glm::radians(plat::Camera{}.fieldOfView) / 2);
    const float x =
        (static_cast<float>(column) / SkyGrid::kColumns * 2 - 1) * tanHalf * kWidth / kHeight;
    const float y = (static_cast<float>(edge) / SkyGrid::kRows * 2 - 1) * tanHalf;
    const Vec3 right = eye_.rotation() * Vec3(1, 0, 0), up = eye_.rotation() * Vec3(0, 1, 0);
    return glm::normalize(eye_.forward() + x * right + y * up).y;
  }
  bool edgeOnGround(int edge) const {
    for (int column = 0; column <= SkyGrid::kColumns; ++column)
      if (cornerRayHeight(column, edge) > -1 / SkyGrid::kGroundFade + 1e-4f) return false;
    return true;
  }

  plat::Engine engine_;
  plat::Object& eye_ = engine_.scene().createObject("Main Camera");
  plat::MeshLibrary meshes_;
  plat::RenderQueue queue_{meshes_};
};

TEST_F(SkyGridTest, TheRowsLeftOutSeeOnlyPlainGround) {
  struct Case {
    float pitch;  // degrees, positive looks down
    int atLeast, atMost;
  };
  for (const Case& c :
       {Case{-40, 0, 0}, Case{0, 1, SkyGrid::kRows / 2}, Case{12, 4, 20},
        Case{35, 10, SkyGrid::kRows - 1}, Case{90, SkyGrid::kRows, SkyGrid::kRows}}) {
    SCOPED_TRACE(c.pitch);
    const int rows = SkyGrid::groundRows(lookWithPitch(c.pitch));
    EXPECT_GE(rows, c.atLeast);
    EXPECT_LE(rows, c.atMost);
    for (int edge = 0; edge <= rows && rows > 0; ++edge)
      EXPECT_TRUE(edgeOnGround(edge)) << "edge " << edge;
    if (rows < SkyGrid::kRows) {
      EXPECT_FALSE(edgeOnGround(rows + 1)) << "the first row drawn";
    }
  }
}

}  // namespace
