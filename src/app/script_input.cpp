#include "app/script_input.h"

#include <type_traits>

namespace app {

namespace {

plat::Key keyOf(const std::string& name) {
  if (name == "A") return plat::Key::A;
  if (name == "D") return plat::Key::D;
  if (name == "W") return plat::Key::W;
  if (name == "S") return plat::Key::S;
  return plat::Key::Other;  // "any": a key that is none of the four
}

void apply(plat::Engine& engine, const KeyEvent& e) {
  if (e.down)
    engine.input().pressKey(keyOf(e.key));
  else
    engine.input().releaseKey(keyOf(e.key));
}

void apply(plat::Engine& engine, const PointerEvent& e) {
  const plat::Vec2 at{e.x, e.y};
  switch (e.phase) {
    case PointerEvent::Phase::Down:
      return engine.input().pressPointer(at);
    case PointerEvent::Phase::Move:
      return engine.input().movePointer(at);
    case PointerEvent::Phase::Up:
      return engine.input().releasePointer(at);
  }
}

void apply(plat::Engine& engine, const ClickEvent& e) {
  engine.log().warning("click " + e.objectName + ": this build has no retained interface buttons");
}

void apply(plat::Engine& engine, const GuiEvent& e) {
  engine.log().warning("gui " + e.id + ": this build has no immediate-mode buttons");
}

void apply(plat::Engine& engine, const AdEvent&) {
  engine.log().warning("ad: this build shows no advertisements");
}

}  // namespace

void applyScriptLine(plat::Engine& engine, const ScriptLine& line) {
  std::visit([&](const auto& input) { apply(engine, input); }, line.input);
}

}  // namespace app
