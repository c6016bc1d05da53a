#pragma once
// A scene object: name, tag, activation, place in the hierarchy, transform and components.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_type.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace plat {

class Scene;

class Object final : public Tracked {
 public:
  Object(Scene& scene, std::string name);
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Scene& scene() const { return *scene_; }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }

  // Activation: an object takes part in the frame only while it and all its ancestors are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Kept when another platform scene is loaded.
  bool keepAcrossLoads() const;
  void setKeepAcrossLoads();

  // Hierarchy. worldPositionStays keeps the world placement (as when re-parenting in the game);
  // otherwise the local placement is kept.
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  void setParent(Object* newParent, bool worldPositionStays = true);
  Object* root();
  bool isAncestorOf(const Object& other) const;
  // A descendant by name, depth first, or nullptr.
  Object* findChild(std::string_view childName) const;

  // Transform. Euler angles are degrees (z, then x, then y). The local Euler angles read back
  // exactly as they were set.
  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 local) {
    localPosition_ = local;
    poseChanged();
  }
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 worldDegrees);
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 degrees);
  Quat rotation() const;
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 scale) {
    localScale_ = scale;
    poseChanged();
  }
  Vec3 lossyScale() const;
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  // Moves along the object's own axes.
  void translate(Vec3 localDelta) { setPosition(position() + rotation() * localDelta); }
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  // Components.
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    return static_cast<T*>(attach(makeComponent<T>(std::forward<Args>(args)...)));
  }
  Component* attach(std::unique_ptr<Component> component);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The hooks (kHookUpdate, ...) of every component ever attached: a quick "none of them can",
  // for checks that run over many objects every frame.
  uint8_t componentHooks() const { return componentHooks_; }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->isAlive()) return t;
    return nullptr;
  }
  // On this object or its descendants, depth first; inactive descendants only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    visitTree(includeInactive, [&](const Object& o) {
      if (!found) found = o.getComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    visitTree(includeInactive, [&](const Object& o) {
      for (const auto& c : o.components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->isAlive()) out.push_back(t);
      return true;
    });
    return out;
  }

  bool isDestroyed() const { return !isAlive(); }

 private:
  friend class Scene;

  struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  // The world pose, computed from the ancestors' when asked and kept until it goes stale.
  const Pose& worldPose() const;
  // Marks the world pose of this object and its descendants stale and tells the components that
  // listen (onPoseChanged).
  void poseChanged();
  // Recomputes activeInHierarchy of this subtree and runs the hooks of what changed.
  void refreshActivation();
  // Recomputes activeInHierarchy of this subtree without running hooks (fresh copies).
  void refreshActivationCache();
  void detachChild(Object* child);
  // Calls visit on this object and its descendants (inactive ones only when asked) until it
  // returns false.
  template <class F>
  bool visitTree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (Object* child : children_)
      if (!child->visitTree(includeInactive, visit)) return false;
    return true;
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepAcrossLoads_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  Vec3 localPosition_{0};
  Vec3 localEuler_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  std::vector<std::unique_ptr<Component>> components_;
  uint8_t componentHooks_ = 0;
  mutable bool worldPoseKnown_ = false;
  mutable Pose worldPose_{};
};

}  // namespace plat
