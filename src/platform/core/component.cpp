/*
 * Connects a component to the services of its scene and engine, and makes, copies and searches
 * component types. Routine calls pass through the owning object to the scene, so they need an
 * attached component. Delayed calls resolve the name first and give the engine's timers the method
 * found.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/support/log.h"

namespace plat {

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component not yet attached has no scene to tell, so only the flag changes.
  if (object_) object_->scene().refresh(*this);
}

RoutineId Component::startRoutine(Routine routine, std::string_view name) {
  return object().scene().routines().start(*this, std::move(routine), name);
}

void Component::stopRoutine(std::string_view name) {
  object().scene().routines().stopNamed(*this, name);
}

void Component::stopRoutine(RoutineId id) { object().scene().routines().stop(id); }

void Component::stopAllRoutines() { object().scene().routines().stopAll(*this); }

int Component::runningRoutines(std::string_view name) const {
  return object().scene().routines().count(*this, name);
}

void Component::invoke(std::string_view method, float delay) {
  // A component never stamped with a type is treated like one whose type lacks the method.
  const ComponentMethod* m = type_ ? type_->findMethod(method) : nullptr;
  if (!m) {
    log().error("cannot invoke '" + std::string(method) + "' on '" + object().name() +
                "': no such operation");
    return;
  }
  engine().timers().invoke(*this, *m, delay);
}

const ComponentMethod* ComponentType::findMethod(std::string_view methodName) const {
  // Should two methods share a name, the first added wins.
  for (const auto& m : methods)
    if (m.name == methodName) return &m;
  return nullptr;
}

std::unique_ptr<Component> ComponentType::make() const {
  if (!create) return nullptr;
  auto c = create();
  // Construction leaves the type unset, and calls by name depend on it.
  c->bindType(*this);
  return c;
}

std::unique_ptr<Component> ComponentType::copy(const Component& original) const {
  if (!clone) return nullptr;
  return clone(original);  // the copy constructor keeps the type
}

}  // namespace plat
