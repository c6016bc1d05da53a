/*
 * Maps rectangles and font sizes authored on a reference screen to a real one. The constructor
 * settles the safe area, scale and canvas size and the other methods only read them, so a changed
 * screen needs a new layout.
 */
#include "platform/ui/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace plat {

// The safe area is at least one pixel each way, so oversized insets cannot make the scale zero or
// negative.
ScreenLayout::ScreenLayout(Vec2 reference, int width, int height, const ScreenInsets& insets)
    : reference_(reference),
      screen_(static_cast<float>(width), static_cast<float>(height)),
      safe_{insets.left, insets.top, std::max(1.0f, screen_.x - insets.left - insets.right),
            std::max(1.0f, screen_.y - insets.top - insets.bottom)},
      portrait_(height > width) {
  const Vec2 upright = portrait_ ? Vec2(reference.y, reference.x) : reference;
  // The tighter axis decides: 1280 x 720 on 1920 x 1200 without insets gives min(1.5, 1.67) = 1.5
  // and a canvas of 1280 x 800.
  scale_ = std::min(safe_.width / upright.x, safe_.height / upright.y);
  canvas_ = {safe_.width / scale_, safe_.height / scale_};
}

Rect ScreenLayout::place(const Rect& reference, const Anchor& anchor) const {
  // Stretching ignores the safe area.
  if (anchor.stretch) {
    const float fx = screen_.x / reference_.x, fy = screen_.y / reference_.y;
    return {reference.x * fx, reference.y * fy, reference.width * fx, reference.height * fy};
  }
  // The element's offset from its anchor point on the reference screen...
  const Vec2 offset = Vec2(reference.x, reference.y) - anchor.at * reference_;
  // ...kept from the anchor point of this screen's safe area.
  Vec2 at = anchor.at;
  Vec2 shift{0, 0};
  if (portrait_) {
    if (anchor.portraitAt.x >= 0) at = anchor.portraitAt;
    shift = anchor.portraitShift;
  }
  const Vec2 corner = at * canvas_ + offset + shift;
  return {safe_.x + corner.x * scale_, safe_.y + corner.y * scale_, reference.width * scale_,
          reference.height * scale_};
}

int ScreenLayout::fontSize(float referenceSize) const {
  return std::max(1, static_cast<int>(std::lround(referenceSize * scale_)));
}

}  // namespace plat
