/*
 * Turns a browser key code into a game key: letters are computed from their last character, other
 * codes are looked up in a short table, and what neither step finds becomes Key::Other.
 */
#include "platform/web/dom_keys.h"

namespace plat {

namespace {

struct NamedKey {
  std::string_view code;
  Key key;
};

constexpr NamedKey kNamedKeys[] = {
    {"ArrowLeft", Key::A},       {"ArrowRight", Key::D},  {"ArrowUp", Key::W},
    {"ArrowDown", Key::S},       {"Space", Key::Space},   {"Enter", Key::Enter},
    {"NumpadEnter", Key::Enter}, {"Escape", Key::Escape}, {"F11", Key::F11},
};

}  // namespace

Key keyFromDomCode(std::string_view code) {
  // Letters are "KeyA" ... "KeyZ".
  constexpr std::string_view kLetter = "Key";
  // "KeyC" gives 'C' - 'A' = 2 and so Key::A + 2, which relies on Key listing its letters in order
  // without gaps.
  if (code.size() == kLetter.size() + 1 && code.substr(0, kLetter.size()) == kLetter) {
    const char letter = code.back();
    if (letter >= 'A' && letter <= 'Z')
      return static_cast<Key>(static_cast<int>(Key::A) + (letter - 'A'));
  }
  for (const NamedKey& named : kNamedKeys)
    if (named.code == code) return named.key;
  return Key::Other;
}

}  // namespace plat
