#pragma once
// The objects of a scene and the per-frame calls of their components. The live scene runs the
// frame; the template scene only holds parsed templates, whose components never run.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine_scheduler.h"

namespace plat {

class Scene {
 public:
  enum class Kind { Live, Templates };
  explicit Scene(Kind kind = Kind::Live) : kind_(kind) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  bool isLive() const { return kind_ == Kind::Live; }

  Object& createObject(std::string name, Object* parent = nullptr);

  // Copies `original` (an object of any scene, usually a template) with its descendants and
  // components; references inside the copied tree point into the copy. The copy is placed at
  // `position` with the Euler angles `euler` (world), or keeps the original's local placement
  // under `parent` when no position is given.
  Object& instantiate(const Object& original, std::optional<Vec3> position = std::nullopt,
                      std::optional<Vec3> euler = std::nullopt, Object* parent = nullptr);
  // Copies several trees at once, so that references between them point into the copies too.
  std::vector<Object*> instantiateAll(const std::vector<const Object*>& originals);

  // Destroys now: disabled and destroyed hooks run, every handle reads as none at once, and the
  // memory is given back at the end of the frame.
  void destroy(Object& object);
  void destroy(Component& component);
  // Destroys when the clock reaches now + delay.
  void destroyAfter(Object& object, float delay);

  // First active object with the tag, or nullptr.
  Object* findWithTag(std::string_view tag) const;
  Object* findByName(std::string_view name) const;
  template <class T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (o->isAlive() && o->activeInHierarchy())
        for (const auto& c : o->components())
          if (auto* t = dynamic_cast<T*>(c.get()); t && c->isAlive()) out.push_back(t);
    return out;
  }
  template <class T>
  T* findObjectOfType() const {
    auto all = findObjectsOfType<T>();
    return all.empty() ? nullptr : all.front();
  }
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  size_t liveObjectCount() const;
  // Objects ever created in this scene (a steady run creates none but collection effects).
  unsigned long long objectsCreated() const { return objectsCreated_; }

  // Destroys every object that is not kept across loads (loading another platform scene).
  void clearForLoad();

  RoutineScheduler& routines() { return routines_; }

  // The frame, phase by phase (called by the engine).
  void setClock(long long frame, double time);
  void runStarts();
  void runUpdates();
  void runDelayedDestroys();
  void runLateUpdates();
  void runGui();
  void endFrame();

  // Engine use: brings a component's lifecycle in line with its object's activation.
  void refresh(Component& component);
  void registerComponent(Component& component);

 private:
  Object& addObject(std::string name);
  Object& cloneTree(const Object& original, Object* parent, RemapTable& table);
  void registerTree(Object& root);
  void refreshTree(Object& root);
  void forgetComponent(Component& component);
  void runHook(std::vector<Component*>& list, void (Component::*hook)());

  Kind kind_;
  std::vector<std::unique_ptr<Object>> objects_;
  // Registered and not yet started; most wait inactive in pools, so the list is only walked
  // while some of them became live since the last walk.
  std::vector<Component*> starts_;
  bool startsDue_ = false;
  std::vector<Component*> updates_;
  std::vector<Component*> lateUpdates_;
  std::vector<Component*> guis_;
  struct PendingDestroy {
    Handle<Object> object;
    double time;
  };
  std::vector<PendingDestroy> delayedDestroys_;
  RoutineScheduler routines_;
  bool anyDestroyed_ = false;
  unsigned long long objectsCreated_ = 0;
  long long frame_ = -1;  // before the first frame
  double time_ = 0;
};

}  // namespace plat
