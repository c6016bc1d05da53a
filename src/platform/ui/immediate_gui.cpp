/*
 * Runs controls and records their drawing in the same call. beginPass resets the draw list, button
 * ids and group stack; each control then shifts its rectangle by the current group's origin and
 * appends a command with that group's clip; endPass reports leftovers. Controls must come between
 * the two, since current() needs the root group that beginPass puts in place. The pressed button's
 * id outlives a pass, which is how a press in one frame meets its release in a later one.
 */
#include "platform/ui/immediate_gui.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace plat {

namespace {

// Rectangles that do not meet get size 0, not a negative one: spans 0 .. 100 and 150 .. 200 give
// left 150, right 100 and width 0.
Rect intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace

void ImmediateGui::beginPass(const Pointer& pointer, int screenWidth, int screenHeight) {
  pointer_ = pointer;
  draws_.clear();
  buttonIds_.clear();
  // The root group is the whole screen with its origin at the corner.
  groups_.assign(
      1, Group{{0, 0}, {0, 0, static_cast<float>(screenWidth), static_cast<float>(screenHeight)}});
  // Clicks queued from here on wait for the next pass, so a click made by a control's handler
  // cannot be answered halfway through this one.
  passClicks_ = std::move(queuedClicks_);
  queuedClicks_.clear();
}

void ImmediateGui::endPass() {
  // Matched clicks were erased as their buttons were drawn, so whatever remains found none.
  for (const std::string& id : passClicks_)
    log().warning("gui " + id + ": no immediate-mode button with this id was drawn");
  passClicks_.clear();
  if (groups_.size() > 1) log().warning("immediate-mode interface: a group was left open");
  groups_.resize(1);
  // Cleared only after all controls have run, because the button under the release still needs to
  // see the press.
  if (pointer_.up) pressing_ = false;
}

void ImmediateGui::queueClick(std::string id) {
  queuedClicks_.push_back(std::move(id));
}

Rect ImmediateGui::toScreen(const Rect& rect) const {
  const Vec2 origin = current().origin;
  return {origin.x + rect.x, origin.y + rect.y, rect.width, rect.height};
}

void ImmediateGui::add(DrawCommand::Kind kind, const Rect& screenRect, const Texture* texture,
                       std::string_view text, const GuiStyle* style) {
  DrawCommand command;
  command.kind = kind;
  command.rect = screenRect;
  command.clip = current().clip;
  command.texture = texture;
  command.text = std::string(text);
  if (style) {
    // The command has one colour, and a style fills it with its text colour; without a style the
    // command's defaults stay.
    command.color = style->textColor;
    command.fontSize = style->fontSize;
  }
  draws_.push_back(std::move(command));
}

bool ImmediateGui::button(const Rect& rect, std::string_view text, const GuiStyle& style,
                          std::string_view id) {
  const Rect screenRect = toScreen(rect);
  // Testing against the clipped rectangle keeps the part of a button that its group hides from
  // taking presses.
  const bool over = intersect(screenRect, current().clip).contains(pointer_.position);
  // Where buttons overlap, the one drawn last overwrites the id and so owns the press.
  if (pointer_.down && over) {
    pressing_ = true;
    pressedId_ = std::string(id);
  }
  const bool mine = pressing_ && pressedId_ == id;
  // The script's click is tested first so that it is consumed even when the pointer completes a
  // click in the same pass; otherwise endPass would warn about it. Down and up in one frame also
  // count, as the press was noted just above.
  const bool clicked = takeScriptClick(id) || (pointer_.up && over && mine);
  // Sliding off the button shows the normal background again, but the press is kept, so sliding
  // back and releasing still clicks.
  const bool held = mine && over && !pointer_.up;
  addButton(screenRect, held ? style.activeBackground : style.normalBackground, text, style, id);
  return clicked;
}

void ImmediateGui::disabledButton(const Rect& rect, std::string_view text, const GuiStyle& style,
                                  std::string_view id) {
  // A script's click is taken, as a tap would be, and answered by nothing.
  takeScriptClick(id);
  // The pointer is not examined, so no press can begin here.
  addButton(toScreen(rect), style.normalBackground, text, style, id).disabled = true;
}

bool ImmediateGui::takeScriptClick(std::string_view id) {
  auto it = std::find(passClicks_.begin(), passClicks_.end(), id);
  if (it == passClicks_.end()) return false;
  // Removes one entry per call: two clicks queued on one id need two buttons with that id in the
  // pass, or the second ends in a warning.
  passClicks_.erase(it);
  return true;
}

DrawCommand& ImmediateGui::addButton(const Rect& screenRect, const Texture* background,
                                     std::string_view text, const GuiStyle& style,
                                     std::string_view id) {
  add(DrawCommand::Kind::Box, screenRect, background, text, &style);
  draws_.back().button = true;
  buttonIds_.emplace_back(id);
  // The reference points into draws_ and is good only until the next command is added.
  return draws_.back();
}

void ImmediateGui::drawTexture(const Rect& rect, const Texture* texture) {
  if (texture) add(DrawCommand::Kind::Texture, toScreen(rect), texture, {}, nullptr);
}

void ImmediateGui::fill(const Rect& rect, Color color) {
  // A Texture command without a texture is a plain rectangle. Its colour is set afterwards because
  // add takes colours only from a style.
  add(DrawCommand::Kind::Texture, toScreen(rect), nullptr, {}, nullptr);
  draws_.back().color = color;
}

void ImmediateGui::box(const Rect& rect, std::string_view text, const GuiStyle* style) {
  add(DrawCommand::Kind::Box, toScreen(rect), style ? style->normalBackground : nullptr, text,
      style);
}

void ImmediateGui::label(const Rect& rect, std::string_view text, const GuiStyle* style,
                         TextAlign align) {
  add(DrawCommand::Kind::Text, toScreen(rect), nullptr, text, style);
  draws_.back().align = align;
}

void ImmediateGui::beginGroup(const Rect& rect) {
  const Rect screenRect = toScreen(rect);
  // Nested groups add their origins and can only shrink the clip: a group at 5,5 inside one at
  // 10,20 starts at 15,25.
  groups_.push_back(Group{{screenRect.x, screenRect.y}, intersect(screenRect, current().clip)});
}

void ImmediateGui::endGroup() {
  // The root group is never popped, so current() stays valid after an unmatched call.
  if (groups_.size() > 1) {
    groups_.pop_back();
  } else {
    log().warning("immediate-mode interface: endGroup without beginGroup");
  }
}

namespace gui {

bool button(const Rect& rect, std::string_view text, const GuiStyle& style, std::string_view id) {
  return engine().ui().immediate().button(rect, text, style, id);
}
bool button(const Rect& rect, std::string_view text, const GuiStyle& style, std::string_view id,
            bool enabled) {
  if (enabled) return button(rect, text, style, id);
  engine().ui().immediate().disabledButton(rect, text, style, id);
  return false;
}
void drawTexture(const Rect& rect, const Texture* texture) {
  engine().ui().immediate().drawTexture(rect, texture);
}
void fill(const Rect& rect, Color color) {
  engine().ui().immediate().fill(rect, color);
}
void box(const Rect& rect, std::string_view text, const GuiStyle* style) {
  engine().ui().immediate().box(rect, text, style);
}
void label(const Rect& rect, std::string_view text, const GuiStyle* style, TextAlign align) {
  engine().ui().immediate().label(rect, text, style, align);
}
void beginGroup(const Rect& rect) {
  engine().ui().immediate().beginGroup(rect);
}
void endGroup() {
  engine().ui().immediate().endGroup();
}

}  // namespace gui

}  // namespace plat
