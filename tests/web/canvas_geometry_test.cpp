// The canvas's drawing size from its laid-out size and the device pixel ratio, and page
// coordinates as the game's pointer positions.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/web/canvas_geometry.h"

namespace {

using plat::CanvasGeometry;

TEST(CanvasGeometry, OneDrawingPixelPerDevicePixelUpToTwoPerCssPixel) {
  struct Case {
    double cssWidth, cssHeight, ratio;
    int width, height;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {390, 844, 3, 780, 1688},         // a phone in portrait: two pixels per CSS pixel
      {844, 390, 3, 1688, 780},         // turned to landscape
      {1280, 720, 1, 1280, 720},        // a desktop browser
      {1280, 720, 2, 2560, 1440},       // a high-density laptop
      {411.4, 731.4, 1.75, 720, 1280},  // fractional sizes round to the nearest pixel
      {390, 844, 0, 390, 844},          // no usable ratio: one pixel per CSS pixel
      {390, 844, -2, 390, 844},
      {390, 844, nan, 390, 844},
      {0, 0, 3, 2, 2},  // a canvas not laid out yet still has a drawing buffer
      {0.1, 0.1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    const CanvasGeometry g = CanvasGeometry::fit(c.cssWidth, c.cssHeight, c.ratio);
    EXPECT_EQ(g.pixelWidth, c.width) << c.cssWidth << " x " << c.cssHeight << " at " << c.ratio;
    EXPECT_EQ(g.pixelHeight, c.height) << c.cssWidth << " x " << c.cssHeight << " at " << c.ratio;
  }
}

TEST(CanvasGeometry, PointerPositionsAreDrawingPixelsWithYUp) {
  const CanvasGeometry phone = CanvasGeometry::fit(390, 844, 3);
  const struct {
    double x, y;
    float px, py;
  } cases[] = {
      {0, 0, 0, 1688},       // the top-left corner
      {390, 844, 780, 0},    // the bottom-right corner
      {195, 422, 390, 844},  // the middle
      {100, 800, 200, 88},   // near the bottom: small y
  };
  for (const auto& c : cases) {
    const plat::Vec2 p = phone.toPointer(c.x, c.y);
    EXPECT_FLOAT_EQ(p.x, c.px) << c.x << ", " << c.y;
    EXPECT_FLOAT_EQ(p.y, c.py) << c.x << ", " << c.y;
  }
  // A finger moving up the glass moves the pointer up.
  EXPECT_GT(phone.toPointer(200, 300).y, phone.toPointer(200, 600).y);
}

}  // namespace
