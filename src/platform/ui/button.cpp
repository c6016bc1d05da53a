/*
 * Decides whether a button accepts a press and carries out its bindings. click checks takesInput
 * once, then hands each binding to runBinding, which finds the component and method by name,
 * converts the text with readArgument and makes the call. A failing binding yields a reason that
 * click logs before it goes on to the next.
 */
#include "platform/ui/button.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/panel_group.h"

namespace plat {

namespace {

// The binding's text as the argument kind the operation takes; none when it does not read as one.
std::optional<MethodArgument> readArgument(const std::string& text, const MethodArgument& kind) {
  // Only the type held by `kind` matters, not its value. An operation without an argument ignores
  // the text; an empty optional, by contrast, means the text was unreadable.
  if (std::holds_alternative<std::monostate>(kind)) return MethodArgument{};
  if (std::holds_alternative<std::string>(kind)) return MethodArgument{text};
  if (std::holds_alternative<bool>(kind)) {
    if (text == "true") return MethodArgument{true};
    if (text == "false") return MethodArgument{false};
    return std::nullopt;
  }
  // With nothing to convert, strtol leaves `end` on the terminating zero, so empty text would
  // otherwise pass as 0.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  if (std::holds_alternative<int>(kind)) {
    const long value = std::strtol(text.c_str(), &end, 10);
    // `*end` rejects trailing text such as "12x". The range test matters where long is wider than
    // int: 2147483648 fits a 64-bit long but not the result.
    if (*end != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return MethodArgument{static_cast<int>(value)};
  }
  const float value = std::strtof(text.c_str(), &end);
  if (*end != '\0' || errno != 0) return std::nullopt;
  return MethodArgument{value};
}

// Runs one binding; false (with the reason in `why`) when it names nothing callable.
bool runBinding(const ButtonBinding& binding, std::string& why) {
  Object* target = binding.target.get();
  if (!target) {
    why = "no target object";
    return false;
  }
  for (const auto& component : target->components()) {
    // The first living component of the named type decides; if its method or argument fails, later
    // ones of that type are not tried.
    if (!component->isAlive() || component->type().name != binding.component) continue;
    const ComponentMethod* method = component->type().findMethod(binding.method);
    if (!method) {
      why = binding.component + " has no operation '" + binding.method + "'";
      return false;
    }
    const auto argument = readArgument(binding.argument, method->argumentKind);
    if (!argument) {
      why = "argument '" + binding.argument + "' does not suit " + binding.method;
      return false;
    }
    method->call(*component, *argument);
    return true;
  }
  why = "'" + target->name() + "' has no " + binding.component;
  return false;
}

}  // namespace

bool Button::takesInput() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  for (const Object* o = &object(); o; o = o->parent()) {
    const PanelGroup* group = o->getComponent<PanelGroup>();
    // A disabled group has no say, whatever its flags.
    if (group && group->enabled() && (!group->interactable || !group->blocksRaycasts)) return false;
  }
  return true;
}

bool Button::click() {
  if (!takesInput()) return false;
  // A binding may destroy this button (leaving a screen); its handle tells.
  Handle<Button> self(this);
  // Iterates over a copy because destroying the button would take onClick with it. The remaining
  // bindings still run then.
  const std::vector<ButtonBinding> bindings = onClick;
  for (const ButtonBinding& binding : bindings) {
    std::string why;
    if (!runBinding(binding, why))
      log().error("button '" + (self ? object().name() : std::string("?")) + "': " + why);
  }
  // True means the press was accepted, even if bindings failed.
  return true;
}

}  // namespace plat
