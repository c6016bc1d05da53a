/*
 * Scaling by frame time keeps the pulse's pace independent of frame rate; the phase advances even
 * without a texture to colour.
 */
#include "hud/alpha_text.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/screen_texture.h"

namespace tr {

void AlphaText::update() {
  count += speedFade * plat::engine().time().deltaTime();
  if (plat::ScreenTexture* element = object().getComponent<plat::ScreenTexture>())
    element->color = {0.5f, 0.5f, 0.5f, 0.5f * std::sin(count)};
}

}  // namespace tr
