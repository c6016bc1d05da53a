#pragma once
// The game's key for a browser key event's `code` (the physical key: "KeyA", "ArrowLeft",
// "Escape", ...). As on the desktop, the arrow keys stand for the letters the game reads (left A,
// right D, up W, down S) and the keypad's Enter for Enter; keys the game has no name for are
// Key::Other.

#include <string_view>

#include "platform/input/input.h"

namespace plat {

Key keyFromDomCode(std::string_view code);

}  // namespace plat
