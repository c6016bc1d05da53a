/*
 * Turns one parsed input into calls on the engine or the game. applyScriptLine unwraps the line's
 * input, applyScriptInput visits it, and the apply overload for the type it holds does the work.
 * Keys, pointer, clicks, ad outcomes and screen sizes go through the engine, while a pause and the
 * hints' switch act on the game's own objects.
 */
#include "app/script_input.h"

#include <type_traits>

#include "hints/hint_progress.h"
#include "hud/play_gui_manager.h"

namespace app {

namespace {

// The match is exact and case-sensitive: "a" gives Other, as does a name not listed here.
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
  engine.ui().queueClick(e.objectName);
}

void apply(plat::Engine& engine, const GuiEvent& e) {
  engine.ui().queueGuiClick(e.id);
}

plat::VideoOutcome outcomeOf(AdEvent::Outcome outcome) {
  switch (outcome) {
    case AdEvent::Outcome::Reward:
      return plat::VideoOutcome::Reward;
    case AdEvent::Outcome::Close:
      return plat::VideoOutcome::Close;
    case AdEvent::Outcome::Skip:
      return plat::VideoOutcome::Skip;
    case AdEvent::Outcome::Fail:
      return plat::VideoOutcome::Fail;
  }
  // Reached only by a value outside the four enumerators, which then counts as a closed ad.
  return plat::VideoOutcome::Close;
}

void apply(plat::Engine& engine, const AdEvent& e) {
  engine.ads().queueVideoOutcome(outcomeOf(e.outcome));
}

// The window's pause (Escape, loss of focus, a hidden page) pauses a run as the play screen's
// pause button does; elsewhere it does nothing.
void apply(plat::Engine&, const PauseEvent&) {
  auto* playScreen = tr::PlayGuiManager::instance.get();
  if (playScreen && playScreen->isActiveAndEnabled()) playScreen->ClickOnPauseButton();
}

void apply(plat::Engine& engine, const ScreenEvent& e) {
  // The whole screen record is replaced, so size and insets change together.
  engine.screen() = {e.width, e.height, e.insets};
}

void apply(plat::Engine&, const HintsEvent& e) {
  tr::HintProgress::SetSessionShowsHints(e.on);
}

}  // namespace

void applyScriptInput(plat::Engine& engine, const ScriptInput& input) {
  // The overload is chosen at compile time for each alternative, so a new input type needs its own
  // apply before this builds.
  std::visit([&](const auto& e) { apply(engine, e); }, input);
}

void applyScriptLine(plat::Engine& engine, const ScriptLine& line) {
  applyScriptInput(engine, line.input);
}

}  // namespace app
