#pragma once
// The base of every game component. The engine calls the lifecycle hooks in the frame order of
// the engine contract: created (awake), enabled, started, per frame, late per frame, disabled,
// destroyed, trigger entered, immediate-mode drawing; and, for the engine's own components, the
// object's world placement changed.

#include <cstdint>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace plat {

class Object;
class Collider;
struct ComponentType;

using RoutineId = uint64_t;

class Component : public Tracked {
 public:
  Component() = default;
  // A copy (of a template) takes the configuration, not the life of the original.
  Component(const Component& other)
      : Tracked(other), enabled_(other.enabled_), type_(other.type_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  Object& object() const { return *object_; }
  const ComponentType& type() const { return *type_; }
  // Engine use: stamps the type descriptor on a new component.
  void bindType(const ComponentType& type) { type_ = &type; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const { return live_; }

  // Starts a routine hosted by this component: its first step runs now. A name lets
  // stopRoutine(name) find it later; names must outlive the routine (use literals).
  RoutineId startRoutine(Routine routine, std::string_view name = {});
  void stopRoutine(std::string_view name);
  void stopRoutine(RoutineId id);
  void stopAllRoutines();
  // Routines of this component still running, with that name (all when the name is empty).
  int runningRoutines(std::string_view name = {}) const;

  // Calls the operation of this component's type named `method` after `delay` seconds.
  void invoke(std::string_view method, float delay);

  // Lifecycle hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider& other) {}
  virtual void onGui() {}
  // The object or an ancestor moved, turned, scaled or changed parent (colliders keep their world
  // bounds until then).
  virtual void onPoseChanged() {}
  // A component that listens to trigger contacts was attached to this object (a trigger volume
  // on it may be heard from now on).
  virtual void onTriggerListenerAdded() {}

 private:
  friend class Object;
  friend class Scene;

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  const ComponentType* type_ = nullptr;
};

}  // namespace plat
