#pragma once
// The immediate-mode interface: components issue controls from onGui every frame; a button
// answers true in the pass in which a click on it completed (pressed on it, released on it).
// Every button has an id, so that a script can click it without a pointer. Coordinates are
// pixels, origin top-left, y down; a group moves the origin to its corner and clips to itself.
//
// The free functions in plat::gui act on the running engine's interface:
//   if (plat::gui::button(rect, "", style, "btnBuy")) Buy();

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/gui_style.h"
#include "platform/ui/texture.h"

namespace plat {

class ImmediateGui {
 public:
  // The pointer as the frame's input saw it, in interface coordinates (y down).
  struct Pointer {
    Vec2 position{0, 0};
    bool down = false;
    bool up = false;
  };

  // Starts a pass: clears the draw list and the groups.
  void beginPass(const Pointer& pointer, int screenWidth, int screenHeight);
  // Ends it: warns about script clicks on ids no button had, closes open groups.
  void endPass();

  // A script's press and release of the button `id`, answered in the next pass.
  void queueClick(std::string id);

  bool button(const Rect& rect, std::string_view text, const GuiStyle& style, std::string_view id);
  // A button that takes no press now (Buy while the coins are short): drawn dimmed, and a press or
  // a script's click on it does nothing.
  void disabledButton(const Rect& rect, std::string_view text, const GuiStyle& style,
                      std::string_view id);
  void drawTexture(const Rect& rect, const Texture* texture);
  // A plain rectangle in `color` (bars, highlights).
  void fill(const Rect& rect, Color color);
  void box(const Rect& rect, std::string_view text, const GuiStyle* style);
  void label(const Rect& rect, std::string_view text, const GuiStyle* style,
             TextAlign align = TextAlign::Left);
  void beginGroup(const Rect& rect);
  void endGroup();

  const DrawList& drawList() const { return draws_; }
  // The ids of the buttons of the last pass, in order.
  const std::vector<std::string>& buttonIds() const { return buttonIds_; }

 private:
  struct Group {
    Vec2 origin;
    Rect clip;
  };
  Rect toScreen(const Rect& rect) const;
  const Group& current() const { return groups_.back(); }
  void add(DrawCommand::Kind kind, const Rect& screenRect, const Texture* texture,
           std::string_view text, const GuiStyle* style);
  // Takes a script's click on `id` queued for this pass, if there is one.
  bool takeScriptClick(std::string_view id);
  // A box that takes presses, listed under `id`.
  DrawCommand& addButton(const Rect& screenRect, const Texture* background, std::string_view text,
                         const GuiStyle& style, std::string_view id);

  Pointer pointer_;
  std::vector<Group> groups_;
  DrawList draws_;
  std::vector<std::string> buttonIds_;
  bool pressing_ = false;  // a press began on a button and the pointer is not released yet
  std::string pressedId_;  // that button's id
  std::vector<std::string> queuedClicks_;  // waiting for the next pass
  std::vector<std::string> passClicks_;    // answered in this pass
};

namespace gui {

bool button(const Rect& rect, std::string_view text, const GuiStyle& style, std::string_view id);
// `button` while `enabled`, else `disabledButton` (answering false).
bool button(const Rect& rect, std::string_view text, const GuiStyle& style, std::string_view id,
            bool enabled);
void drawTexture(const Rect& rect, const Texture* texture);
void fill(const Rect& rect, Color color);
// A box in `style`, or in the default box look.
void box(const Rect& rect, std::string_view text, const GuiStyle* style = nullptr);
// A label in `style`, or in the default label look.
void label(const Rect& rect, std::string_view text, const GuiStyle* style = nullptr,
           TextAlign align = TextAlign::Left);
void beginGroup(const Rect& rect);
void endGroup();

}  // namespace gui

}  // namespace plat
