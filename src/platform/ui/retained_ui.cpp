/*
 * Walks the active objects of a scene in drawing order and turns their interface elements into
 * button clicks and draw commands. One traversal serves both jobs: it carries opacity, pointer
 * catching and the anchor down each branch and hands them to a callback given by dispatch or draw.
 * Both place retained rectangles by the same function, so an element is hit where it is drawn. A
 * press is remembered between dispatch calls, so the pointer may go down in one frame and up in a
 * later one.
 */
#include "platform/ui/retained_ui.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/component_type.h"
#include "platform/core/scene.h"
#include "platform/support/log.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_anchor.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/screen_texture.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"

namespace plat {

namespace {

// What the groups and the anchor above an element (its own object included) make of it.
struct GroupState {
  float alpha = 1;
  bool catchesPointer = true;
  const Anchor* anchor = nullptr;  // none: stretched to the screen
};

// The interface elements of one object (the first of each kind that is not destroyed), found in
// one pass over its components by their type descriptors, and none looked for on objects that
// never had any: the scene holds far more road, item and building objects than interface ones.
struct Elements {
  PanelGroup* group = nullptr;
  LayoutAnchor* anchor = nullptr;
  Image* image = nullptr;
  Button* button = nullptr;
  Slider* slider = nullptr;
  TextLabel* label = nullptr;
  ScreenTexture* screenTexture = nullptr;
  ScreenText* screenText = nullptr;
};

// The address of the type descriptor identifies the component's kind, which is what the
// static_cast relies on. A filled slot is left alone, so the earlier component wins.
template <class T>
void keepFirst(T*& slot, Component& c, const ComponentType& type) {
  if (!slot && &c.type() == &type) slot = static_cast<T*>(&c);
}

Elements elementsOf(const Object& object) {
  // These references are looked up on the first call only, as this function runs for every active
  // object of every traversal.
  static const ComponentType& kGroup = componentType<PanelGroup>();
  static const ComponentType& kAnchor = componentType<LayoutAnchor>();
  static const ComponentType& kImage = componentType<Image>();
  static const ComponentType& kButton = componentType<Button>();
  static const ComponentType& kSlider = componentType<Slider>();
  static const ComponentType& kLabel = componentType<TextLabel>();
  static const ComponentType& kScreenTexture = componentType<ScreenTexture>();
  static const ComponentType& kScreenText = componentType<ScreenText>();
  Elements e;
  if ((object.componentHooks() & kInterfaceElement) == 0) return e;
  for (const auto& component : object.components()) {
    // A disabled component still takes its slot, since enablement is tested later by the users of
    // the slots.
    if (!component->isAlive()) continue;
    Component& c = *component;
    keepFirst(e.group, c, kGroup);
    keepFirst(e.anchor, c, kAnchor);
    keepFirst(e.image, c, kImage);
    keepFirst(e.button, c, kButton);
    keepFirst(e.slider, c, kSlider);
    keepFirst(e.label, c, kLabel);
    keepFirst(e.screenTexture, c, kScreenTexture);
    keepFirst(e.screenText, c, kScreenText);
  }
  return e;
}

// The state is passed by value, so what one object adds reaches its descendants but not its
// siblings. An inactive object ends the walk for its whole subtree.
template <class F>
void visitTree(const Object& object, GroupState state, F& visit) {
  if (!object.activeInHierarchy()) return;
  const Elements elements = elementsOf(object);
  // Applied before the visit, so a group also governs the elements on its own object. Opacities
  // multiply: a group at 0.5 inside another at 0.5 leaves 0.25.
  if (elements.group && elements.group->enabled()) {
    state.alpha *= elements.group->alpha;
    // Once a group lets the pointer through, no group deeper in the tree can turn catching on
    // again.
    state.catchesPointer = state.catchesPointer && elements.group->blocksRaycasts;
  }
  // The state borrows the anchor's address, so it must not outlive the component.
  if (elements.anchor && elements.anchor->enabled()) state.anchor = &elements.anchor->anchor;
  visit(object, elements, state);
  // Children come after their parent, so they are drawn over it and win the pointer from it.
  for (const Object* child : object.children())
    visitTree(*child, state, visit);
}

// Calls visit(object, elements, groupState) for every active object in drawing order.
template <class F>
void visitInDrawingOrder(const Scene& scene, F&& visit) {
  // Only roots start a walk. Children are reached through their parents, and starting from them
  // too would visit them twice.
  for (const auto& object : scene.objects())
    if (object->isAlive() && !object->parent()) visitTree(*object, GroupState{}, visit);
}

template <class T>
const T* live(const T* element) {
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
  // Components above 0.5 saturate: 0.75 doubles to 1.5 and is clamped to 1.
  return clampColor({c.r * 2, c.g * 2, c.b * 2, c.a * 2});
}

// Where a canvas rectangle lies on the screen under the element's anchor.
Rect placeOnScreen(const Rect& canvas, const GroupState& state, const ScreenSize& screen) {
  if (!state.anchor) return canvasToScreen(canvas, screen.width, screen.height);
  return ScreenLayout({kCanvasWidth, kCanvasHeight}, screen).place(canvas, *state.anchor);
}

}  // namespace

void RetainedUi::queueClick(std::string objectName) {
  queuedClicks_.push_back(std::move(objectName));
}

// A click by name skips the hit test, so neither the button's place nor what covers it matters. A
// missing object and an object without a button give the same warning.
void RetainedUi::clickByName(Scene& scene, const std::string& objectName) {
  Object* object = scene.findByName(objectName);
  Button* button = object ? object->getComponent<Button>() : nullptr;
  if (!button) {
    log().warning("click " + objectName + ": no interface button has this name");
  } else if (!button->click()) {
    log().warning("click " + objectName + ": the button takes no input now");
  }
}

void RetainedUi::dispatch(Scene& scene, const ImmediateGui::Pointer& pointer,
                          const ScreenSize& screen) {
  // The queue is emptied before any click runs, so a click queued by a button's handler waits for
  // the next dispatch and does not disturb this loop.
  std::vector<std::string> clicks = std::move(queuedClicks_);
  queuedClicks_.clear();
  for (const std::string& name : clicks)
    clickByName(scene, name);

  if (!pointer.down && !pointer.up) return;
  // The topmost element under the pointer that catches it: a button or an image.
  Button* hit = nullptr;
  // Later visits overwrite hit, so the last catching element in drawing order, the topmost,
  // remains.
  visitInDrawingOrder(scene, [&](const Object&, const Elements& e, const GroupState& state) {
    if (!state.catchesPointer) return;
    const Rect* rect = nullptr;
    if (const Button* b = live(e.button))
      rect = &b->rect;
    else if (const Image* i = live(e.image))
      rect = &i->rect;
    // An image on an object without a button stores null here, which is how it shields the buttons
    // beneath it.
    if (rect && placeOnScreen(*rect, state, screen).contains(pointer.position)) hit = e.button;
  });
  // Handled before the release, so a press and release reported in the same frame still make a
  // click.
  if (pointer.down) pressed_ = hit && hit->takesInput() ? hit : nullptr;
  if (pointer.up) {
    // Testing pressed_ first matters: with no press and nothing hit, both sides would be null and
    // the call would go through a null pointer.
    if (pressed_ && pressed_.get() == hit) hit->click();
    pressed_ = nullptr;
  }
}

void RetainedUi::draw(const Scene& scene, const ScreenSize& screenSize, DrawList& out) {
  out.clear();
  screenDraws_.clear();
  const Rect screen{0, 0, static_cast<float>(screenSize.width),
                    static_cast<float>(screenSize.height)};
  // Returns null when the colour is fully transparent, so callers test the result before setting
  // further properties on the command.
  auto add = [&](DrawList& to, DrawCommand::Kind kind, const Rect& rect, const Texture* texture,
                 Color color, std::string_view text = {}, int fontSize = 0) -> DrawCommand* {
    if (color.a <= 0) return nullptr;
    to.push_back({kind, rect, screen, texture, clampColor(color), std::string(text), fontSize});
    return &to.back();
  };
  // One pass: the screen-space elements are gathered apart and drawn over the others.
  visitInDrawingOrder(scene, [&](const Object&, const Elements& e, const GroupState& state) {
    auto place = [&](const Rect& r) { return placeOnScreen(r, state, screenSize); };
    // Within one object the order is image, button, slider, label, so a label lies over its
    // button.
    if (const Image* image = live(e.image))
      add(out, image->texture ? DrawCommand::Kind::Texture : DrawCommand::Kind::Box,
          place(image->rect), image->texture, faded(image->color, state.alpha));
    if (const Button* button = live(e.button))
      if (DrawCommand* c = add(out, DrawCommand::Kind::Box, place(button->rect), button->texture,
                               faded(button->color, state.alpha)))
        c->button = true;
    if (const Slider* slider = live(e.slider)) {
      Rect bar = place(slider->rect);
      add(out, DrawCommand::Kind::Box, bar, nullptr, faded(slider->backgroundColor, state.alpha));
      // The fill keeps the bar's left edge: a bar 200 pixels wide at a value of 0.25 is filled for
      // 50.
      bar.width *= slider->normalizedValue();
      add(out, DrawCommand::Kind::Box, bar, nullptr, faded(slider->fillColor, state.alpha));
    }
    if (const TextLabel* label = live(e.label)) {
      const Rect r = place(label->rect);
      // The font size scales with the rectangle's height, as the rectangle does with the screen.
      const float k = label->rect.height > 0 ? r.height / label->rect.height : 1;
      // A label 40 units high placed 60 pixels high has k = 1.5, so size 24 becomes 36.
      const int size = std::max(1, static_cast<int>(std::lround(label->fontSize * k)));
      if (DrawCommand* c = add(out, DrawCommand::Kind::Text, r, nullptr,
                               faded(label->color, state.alpha), label->text, size)) {
        c->face = label->font;
        c->align = label->alignment;
      }
    }
    // Screen-space elements are already in pixels, so they take neither the anchor nor the groups'
    // alpha.
    if (const ScreenTexture* t = live(e.screenTexture); t && t->texture)
      add(screenDraws_, DrawCommand::Kind::Texture, t->pixelInset, t->texture,
          screenElementTint(t->color));
    if (const ScreenText* t = live(e.screenText)) {
      if (DrawCommand* c =
              add(screenDraws_, DrawCommand::Kind::Text, {t->pixelOffset.x, t->pixelOffset.y, 0, 0},
                  nullptr, t->materialColor, t->text, t->fontSize)) {
        c->face = t->font;
        c->align = t->alignment;
      }
    }
  });
  out.insert(out.end(), screenDraws_.begin(), screenDraws_.end());
}

}  // namespace plat
