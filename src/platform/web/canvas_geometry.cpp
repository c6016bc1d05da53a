#include "platform/web/canvas_geometry.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

// At most this many drawing pixels per CSS pixel: a phone's 3 would draw 2.25 times the pixels of
// 2, for a picture the eye barely tells apart at arm's length.
constexpr double kMostPixelsPerCss = 2;

int devicePixels(double css, double ratio) {
  const double pixels = std::round(css * ratio);
  return pixels >= 1 ? static_cast<int>(std::min(pixels, 1e6)) : 1;
}

}  // namespace

CanvasGeometry CanvasGeometry::fit(double cssWidth, double cssHeight, double devicePixelRatio) {
  // Not a positive number (NaN too): one pixel per CSS pixel.
  const double ratio = devicePixelRatio > 0 ? std::min(devicePixelRatio, kMostPixelsPerCss) : 1;
  const double width = cssWidth > 0 ? cssWidth : 1;
  const double height = cssHeight > 0 ? cssHeight : 1;
  return {width, height, devicePixels(width, ratio), devicePixels(height, ratio)};
}

Vec2 CanvasGeometry::toPointer(double cssX, double cssY) const {
  const double sx = pixelWidth / cssWidth;
  const double sy = pixelHeight / cssHeight;
  return {static_cast<float>(cssX * sx), static_cast<float>(pixelHeight - cssY * sy)};
}

}  // namespace plat
