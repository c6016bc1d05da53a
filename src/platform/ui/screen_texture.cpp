/*
 * Tests a pointer against the texture's rectangle after flipping y: 100 becomes 620 on a 720-high
 * screen.
 */
#include "platform/ui/screen_texture.h"

#include "platform/core/engine.h"

namespace plat {

bool ScreenTexture::hitTest(Vec2 pointer) const {
  const float height = static_cast<float>(engine().screen().height);
  return pixelInset.contains({pointer.x, height - pointer.y});
}

}  // namespace plat
