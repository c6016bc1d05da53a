#include "platform/ui/retained_ui.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/support/log.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/screen_texture.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace plat {

namespace {

// What the groups above an element (its own object included) make of it.
struct GroupState {
  float alpha = 1;
  bool catchesPointer = true;
};

template <class F>
void visitTree(const Object& object, GroupState state, F& visit) {
  if (!object.activeInHierarchy()) return;
  if (const PanelGroup* group = object.getComponent<PanelGroup>(); group && group->enabled()) {
    state.alpha *= group->alpha;
    state.catchesPointer = state.catchesPointer && group->blocksRaycasts;
  }
  visit(object, state);
  for (const Object* child : object.children())
    visitTree(*child, state, visit);
}

// Calls visit(object, groupState) for every active object in drawing order.
template <class F>
void visitInDrawingOrder(const Scene& scene, F&& visit) {
  for (const auto& object : scene.objects())
    if (object->isAlive() && !object->parent()) visitTree(*object, GroupState{}, visit);
}

template <class T>
const T* liveElement(const Object& object) {
  const T* element = object.getComponent<T>();
  return element && element->isActiveAndEnabled() ? element : nullptr;
}

Color faded(Color color, float alpha) {
  color.a *= alpha;
  return color;
}

Color clampColor(Color c) {
  return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
}

// Screen-space elements treat a 0.5 grey at alpha 0.5 as the picture unchanged.
Color screenElementTint(Color c) {
  return clampColor({c.r * 2, c.g * 2, c.b * 2, c.a * 2});
}

}  // namespace

void RetainedUi::queueClick(std::string objectName) {
  queuedClicks_.push_back(std::move(objectName));
}

void RetainedUi::clickByName(Scene& scene, const std::string& objectName) {
  Object* object = scene.findByName(objectName);
  Button* button = object ? object->getComponent<Button>() : nullptr;
  if (!button) {
    log().warning("click " + objectName + ": no interface button has this name");
  } else if (!button->click()) {
    log().warning("click " + objectName + ": the button takes no input now");
  }
}

void RetainedUi::dispatch(Scene& scene, const ImmediateGui::Pointer& pointer, int screenWidth,
                          int screenHeight) {
  std::vector<std::string> clicks = std::move(queuedClicks_);
  queuedClicks_.clear();
  for (const std::string& name : clicks)
    clickByName(scene, name);

  if (!pointer.down && !pointer.up) return;
  // The topmost element under the pointer that catches it: a button or an image.
  const Object* top = nullptr;
  visitInDrawingOrder(scene, [&](const Object& object, const GroupState& state) {
    if (!state.catchesPointer) return;
    const Rect* rect = nullptr;
    if (const Button* b = liveElement<Button>(object))
      rect = &b->rect;
    else if (const Image* i = liveElement<Image>(object))
      rect = &i->rect;
    if (rect && canvasToScreen(*rect, screenWidth, screenHeight).contains(pointer.position))
      top = &object;
  });
  Button* hit = top ? top->getComponent<Button>() : nullptr;
  if (pointer.down) pressed_ = hit && hit->takesInput() ? hit : nullptr;
  if (pointer.up) {
    if (pressed_ && pressed_.get() == hit) hit->click();
    pressed_ = nullptr;
  }
}

DrawList RetainedUi::draw(const Scene& scene, int screenWidth, int screenHeight) const {
  DrawList list;
  const Rect screen{0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  auto add = [&](DrawCommand::Kind kind, const Rect& rect, const Texture* texture, Color color,
                 std::string text = {}, int fontSize = 0) {
    if (color.a <= 0) return;
    list.push_back({kind, rect, screen, texture, clampColor(color), std::move(text), fontSize});
  };
  visitInDrawingOrder(scene, [&](const Object& object, const GroupState& state) {
    auto place = [&](const Rect& r) { return canvasToScreen(r, screenWidth, screenHeight); };
    if (const Image* image = liveElement<Image>(object))
      add(image->texture ? DrawCommand::Kind::Texture : DrawCommand::Kind::Box, place(image->rect),
          image->texture, faded(image->color, state.alpha));
    if (const Button* button = liveElement<Button>(object))
      add(DrawCommand::Kind::Box, place(button->rect), button->texture,
          faded(button->color, state.alpha));
    if (const Slider* slider = liveElement<Slider>(object)) {
      Rect bar = place(slider->rect);
      add(DrawCommand::Kind::Box, bar, nullptr, faded(slider->backgroundColor, state.alpha));
      bar.width *= slider->normalizedValue();
      add(DrawCommand::Kind::Box, bar, nullptr, faded(slider->fillColor, state.alpha));
    }
    if (const TextLabel* label = liveElement<TextLabel>(object))
      add(DrawCommand::Kind::Text, place(label->rect), nullptr, faded(label->color, state.alpha),
          label->text, label->fontSize);
  });
  visitInDrawingOrder(scene, [&](const Object& object, const GroupState&) {
    if (const ScreenTexture* t = liveElement<ScreenTexture>(object); t && t->texture)
      add(DrawCommand::Kind::Texture, t->pixelInset, t->texture, screenElementTint(t->color));
    if (const ScreenText* t = liveElement<ScreenText>(object))
      add(DrawCommand::Kind::Text, {t->pixelOffset.x, t->pixelOffset.y, 0, 0}, nullptr,
          t->materialColor, t->text, t->fontSize);
  });
  return list;
}

}  // namespace plat
