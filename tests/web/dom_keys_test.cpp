// The browser's key codes as the game's keys: the same keys as on the desktop.

#include <gtest/gtest.h>

#include <string>

#include "platform/web/dom_keys.h"

namespace {

using plat::Key;

// Holds only while Key lists A to Z consecutively and in order, since the expected value is
// computed as an offset from Key::A. Inserting or reordering an enumerator among the letters fails
// here even if the mapping itself is unchanged.
TEST(DomKeys, LettersMapOneToOne) {
  // For 'C' the code is "KeyC" and the expected value is Key::A + 2. The casts to int make that
  // arithmetic possible.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    EXPECT_EQ(static_cast<int>(plat::keyFromDomCode(std::string("Key") + letter)),
              static_cast<int>(Key::A) + (letter - 'A'))
        << letter;
}

TEST(DomKeys, NamedKeysArrowsAndTheRest) {
  // Arrows share the values of A, D, W and S, so a reader of Key cannot tell an arrow from its
  // letter. Matching is exact in case and length: "Keya" and "KeyAB" must give Key::Other, not
  // Key::A.
  const std::pair<const char*, Key> cases[] = {{"ArrowLeft", Key::A},
                                               {"ArrowRight", Key::D},
                                               {"ArrowUp", Key::W},
                                               {"ArrowDown", Key::S},
                                               {"Space", Key::Space},
                                               {"Enter", Key::Enter},
                                               {"NumpadEnter", Key::Enter},
                                               {"Escape", Key::Escape},
                                               {"F11", Key::F11},
                                               // Near misses of the names above are other keys.
                                               {"F1", Key::Other},
                                               {"Digit1", Key::Other},
                                               {"Keya", Key::Other},
                                               {"KeyAB", Key::Other},
                                               {"Key", Key::Other},
                                               {"", Key::Other},
                                               {"Arrowleft", Key::Other}};
  for (const auto& [code, key] : cases)
    EXPECT_EQ(plat::keyFromDomCode(code), key) << '"' << code << '"';
}

}  // namespace
