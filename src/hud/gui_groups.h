#pragma once
// The element lists of the legacy texture HUD: counter layouts, power-up timers, texture buttons
// and the textures of the score area. Positions and sizes are reference pixels.

#include <array>
#include <cstdint>
#include <string>

#include "items/type_item.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/data/enum_names.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/screen_texture.h"
#include "platform/ui/texture.h"

namespace tr {

enum class ButtonType : int32_t {
  pause = 0,
  resume = 1,
  exit = 2,
  restart = 3,
  sumRestart = 4,
  sumExit = 5
};

// Layout of one counter (2048 x 1024 reference); "Distance" and "Coin" are written by the HUD.
struct RectGroup {
  std::string name;
  float x = 0, y = 0, sizeX = 0, sizeY = 0;

  template <class V>
  void fields(V& v) {
    v("name", name);
    v("x", x);
    v("y", y);
    v("sizeX", sizeX);
    v("sizeY", sizeY);
  }
};

// One power-up timer: icon and remaining time (2048 x 1536 reference).
struct GroupGUITexture {
  std::string name;
  TypeItem itemType = TypeItem::Null;
  plat::Handle<plat::ScreenTexture> guiTexture;
  plat::Handle<plat::ScreenText> guiText;
  plat::Color colorText{1, 1, 1, 1};
  float x = 0, y = 0, sizeX = 0, sizeY = 0;

  template <class V>
  void fields(V& v) {
    v("name", name);
    v("itemType", itemType);
    v("guiTexture", guiTexture);
    v("guiText", guiText);
    v("colorText", colorText);
    v("x", x);
    v("y", y);
    v("sizeX", sizeX);
    v("sizeY", sizeY);
  }
};

// One texture button (2048 x 1536 reference).
struct GroupGUIButton {
  std::string name;
  ButtonType buttonType = ButtonType::pause;
  plat::Handle<plat::ScreenTexture> guiTexture;
  const plat::Texture* buttonNormal = nullptr;
  const plat::Texture* buttonActive = nullptr;
  float x = 0, y = 0, sizeX = 0, sizeY = 0;

  template <class V>
  void fields(V& v) {
    v("name", name);
    v("buttonType", buttonType);
    v("guiTexture", guiTexture);
    v("buttonNormal", buttonNormal);
    v("buttonActive", buttonActive);
    v("x", x);
    v("y", y);
    v("sizeX", sizeX);
    v("sizeY", sizeY);
  }
};

// One texture of the score area (2048 x 1536 reference).
struct GroupGUIScore {
  std::string name;
  plat::Handle<plat::ScreenTexture> guiTexture;
  float x = 0, y = 0, sizeX = 0, sizeY = 0;

  template <class V>
  void fields(V& v) {
    v("name", name);
    v("guiTexture", guiTexture);
    v("x", x);
    v("y", y);
    v("sizeX", sizeX);
    v("sizeY", sizeY);
  }
};

}  // namespace tr

template <>
struct plat::EnumNames<tr::ButtonType> {
  static constexpr std::array<const char*, 6> names{"pause",   "resume",     "exit",
                                                    "restart", "sumRestart", "sumExit"};
};
