/*
 * Turns pointer contact with the object's ScreenTexture into press, release and exit handlers,
 * called in that order within a frame. The contact is kept between frames, which lets a release be
 * matched to an earlier press.
 */
#include "hud/action_btn.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/screen_texture.h"

namespace tr {

void ActionBtn::update() {
  plat::ScreenTexture* element = object().getComponent<plat::ScreenTexture>();
  // Without a texture there is nothing to hit, and the contact keeps its last state.
  if (!element) return;
  const plat::Input& input = plat::engine().input();
  const auto events = contact.update(element->hitTest(input.pointerPosition()), input);
  if (events.pressed) OnMouseDown();
  if (events.releasedAsButton) OnMouseUpAsButton();
  if (events.exited) OnMouseExit();
}

void ActionBtn::OnMouseDown() {
  if (auto* element = object().getComponent<plat::ScreenTexture>()) element->texture = actived;
  if (sfxButton) plat::engine().audio().playClipAtPoint(sfxButton, object().position(), 1);
}

void ActionBtn::OnMouseUpAsButton() {
  if (auto* element = object().getComponent<plat::ScreenTexture>()) element->texture = normal;
  plat::engine().loadScene(levelName);
}

void ActionBtn::OnMouseExit() {
  if (auto* element = object().getComponent<plat::ScreenTexture>()) element->texture = normal;
}

}  // namespace tr
