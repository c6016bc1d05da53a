#pragma once
// The game's key for a GLFW key code. The arrow keys stand for the letters the game reads
// (left A, right D, up W, down S), the keypad's Enter for Enter; keys the game has no name for
// are Key::Other.

#include "platform/input/input.h"

namespace plat {

Key keyFromGlfw(int glfwKey);

}  // namespace plat
