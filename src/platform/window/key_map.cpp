/*
 * Maps GLFW key codes to game keys: letters by their distance from GLFW_KEY_A, a few named keys
 * through the switch.
 */
#include "platform/window/key_map.h"

#include <GLFW/glfw3.h>

namespace plat {

Key keyFromGlfw(int glfwKey) {
  // GLFW_KEY_C lies 2 past GLFW_KEY_A and becomes Key::A + 2, so Key has to keep its letters
  // consecutive and in order.
  if (glfwKey >= GLFW_KEY_A && glfwKey <= GLFW_KEY_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (glfwKey - GLFW_KEY_A));
  switch (glfwKey) {
    case GLFW_KEY_LEFT:
      return Key::A;
    case GLFW_KEY_RIGHT:
      return Key::D;
    case GLFW_KEY_UP:
      return Key::W;
    case GLFW_KEY_DOWN:
      return Key::S;
    case GLFW_KEY_SPACE:
      return Key::Space;
    case GLFW_KEY_ENTER:
    case GLFW_KEY_KP_ENTER:
      return Key::Enter;
    case GLFW_KEY_ESCAPE:
      return Key::Escape;
    case GLFW_KEY_F11:
      return Key::F11;
    default:
      return Key::Other;
  }
}

}  // namespace plat
