// GLFW's keys as the game's keys.

#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include "platform/window/key_map.h"

namespace {

using plat::Key;

// Relies on both GLFW's letter constants and Key's letters running consecutively from A, so one
// offset serves both: GLFW_KEY_D is 3 past GLFW_KEY_A and must give Key::A + 3.
TEST(KeyMap, LettersMapOneToOne) {
  for (int k = GLFW_KEY_A; k <= GLFW_KEY_Z; ++k)
    EXPECT_EQ(static_cast<int>(plat::keyFromGlfw(k)), static_cast<int>(Key::A) + (k - GLFW_KEY_A));
}

TEST(KeyMap, NamedKeysArrowsAndTheRest) {
  // GLFW_KEY_UNKNOWN is -1, so the mapping has to accept a negative code and still return
  // Key::Other.
  const std::pair<int, Key> cases[] = {
      {GLFW_KEY_LEFT, Key::A},         {GLFW_KEY_RIGHT, Key::D},
      {GLFW_KEY_UP, Key::W},           {GLFW_KEY_DOWN, Key::S},
      {GLFW_KEY_SPACE, Key::Space},    {GLFW_KEY_ENTER, Key::Enter},
      {GLFW_KEY_KP_ENTER, Key::Enter}, {GLFW_KEY_ESCAPE, Key::Escape},
      {GLFW_KEY_F11, Key::F11},        {GLFW_KEY_F1, Key::Other},
      {GLFW_KEY_1, Key::Other},        {GLFW_KEY_UNKNOWN, Key::Other}};
  for (const auto& [glfw, key] : cases)
    EXPECT_EQ(plat::keyFromGlfw(glfw), key) << glfw;
}

}  // namespace
