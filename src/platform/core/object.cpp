/*
 * Keeps a scene object's hierarchy, activation and transform in step. Transform setters store
 * local values and call poseChanged, which marks the world poses of the whole subtree stale;
 * worldPose rebuilds them through the parent chain at the next read. Activation is not lazy:
 * setActive and setParent push the new state down the subtree at once and then pass its components
 * to the scene. Re-parenting goes through both paths, so the order of its steps matters.
 */
#include "platform/core/object.h"

#include <cmath>
#include <deque>

#include "platform/core/scene.h"
#include "platform/support/log.h"

namespace plat {

namespace {

// q and -q are the same turn, hence the inner absolute value. In a unit quaternion, |w| near 1
// leaves almost nothing for the axis part.
bool isIdentity(const Quat& q) {
  return std::abs(std::abs(q.w) - 1.0f) < 1e-7f;
}

}  // namespace

Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActivation();
}

namespace {

// Scratch lists of refreshActivation, one pair per nesting level (a hook may activate or
// deactivate other objects), kept so that switching objects on and off allocates nothing once
// warm. A deque keeps the outer levels' lists in place while a deeper level is added.
struct ActivationScratch {
  std::vector<Object*> subtree;
  std::vector<Handle<Component>> affected;
};
std::deque<ActivationScratch> activationScratch;
size_t activationDepth = 0;

}  // namespace

void Object::refreshActivation() {
  // Descendants depend on this object only through activeInHierarchy_, so if that stays the same
  // nothing below can change, as when a child of an inactive parent is switched on.
  const bool wanted = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (wanted == activeInHierarchy_) return;
  if (activationScratch.size() <= activationDepth) activationScratch.emplace_back();
  ActivationScratch& scratch = activationScratch[activationDepth++];
  // Update the whole subtree's state first, so that every hook sees a consistent hierarchy.
  visitTree(true, [&](const Object& o) {
    scratch.subtree.push_back(const_cast<Object*>(&o));
    return true;
  });
  // The list holds parents before their children, so each parent's new state is in place when a
  // child reads it.
  for (Object* o : scratch.subtree)
    o->activeInHierarchy_ = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
  // Collected as handles because a hook may destroy a component that is still waiting in the list;
  // it then reads as none and is skipped.
  for (Object* o : scratch.subtree)
    for (const auto& c : o->components_)
      scratch.affected.emplace_back(c.get());
  scratch.subtree.clear();
  for (auto& c : scratch.affected)
    if (c) scene_->refresh(*c);
  scratch.affected.clear();
  --activationDepth;
}

void Object::refreshActivationCache() {
  activeInHierarchy_ = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  for (Object* child : children_)
    child->refreshActivationCache();
}

// The flag counts only on the topmost ancestor, so an object moved under another root follows that
// root's setting.
bool Object::keepAcrossLoads() const {
  const Object* top = this;
  while (top->parent_)
    top = top->parent_;
  return top->keepAcrossLoads_;
}

void Object::setKeepAcrossLoads() {
  root()->keepAcrossLoads_ = true;
}

Object* Object::root() {
  Object* top = this;
  while (top->parent_)
    top = top->parent_;
  return top;
}

bool Object::isAncestorOf(const Object& other) const {
  for (const Object* p = other.parent_; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

// This object itself is not tested. A match deep inside the first child wins over the second
// child.
Object* Object::findChild(std::string_view childName) const {
  for (Object* child : children_) {
    if (child->name_ == childName) return child;
    if (Object* deeper = child->findChild(childName)) return deeper;
  }
  return nullptr;
}

void Object::detachChild(Object* child) {
  std::erase(children_, child);
}

void Object::setParent(Object* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent == this || (newParent && isAncestorOf(*newParent))) {
    log().error("cannot make '" + name_ + "' a child of its own descendant '" + newParent->name_ +
                "'");
    return;
  }
  // Copied, since worldPose returns a reference to the cache, which is rewritten once the parent
  // changes.
  const Pose world = worldPose();
  const Vec3 worldEuler = eulerAngles();
  if (parent_) parent_->detachChild(this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  poseChanged();
  if (worldPositionStays) {
    setPosition(world.position);
    setEulerAngles(worldEuler);
    // Scales divide component by component: a world scale of 6 under a parent scale of 2 becomes a
    // local scale of 3.
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3(1);
    localScale_ = world.scale / parentScale;
    poseChanged();
  }
  refreshActivation();
}

const Object::Pose& Object::worldPose() const {
  if (worldPoseKnown_) return worldPose_;
  if (!parent_) {
    worldPose_ = {localPosition_, localRotation_, localScale_};
  } else {
    // With an unrotated parent at x = 1 and scale 2, a local x of 3 ends up at 1 + 2 * 3 = 7.
    const Pose& p = parent_->worldPose();
    worldPose_ = {p.position + p.rotation * (p.scale * localPosition_), p.rotation * localRotation_,
                  p.scale * localScale_};
  }
  worldPoseKnown_ = true;
  return worldPose_;
}

void Object::poseChanged() {
  worldPoseKnown_ = false;
  if (componentHooks_ & kHookPoseChanged)
    for (const auto& c : components_)
      if (c->type().hooks & kHookPoseChanged) c->onPoseChanged();
  for (Object* child : children_)
    child->poseChanged();
}

Vec3 Object::position() const {
  return worldPose().position;
}

void Object::setPosition(Vec3 world) {
  if (!parent_) {
    localPosition_ = world;
  } else {
    const Pose& p = parent_->worldPose();
    // Undoes worldPose in reverse order: offset, rotation, then scale.
    localPosition_ = (glm::inverse(p.rotation) * (world - p.position)) / p.scale;
  }
  poseChanged();
}

Quat Object::rotation() const {
  return worldPose().rotation;
}

Vec3 Object::eulerAngles() const {
  // Without a parent turn the stored angles are returned as set; going through quatToEuler would
  // wrap them, so -30 would read back as 330.
  if (!parent_ || isIdentity(parent_->rotation())) return localEuler_;
  return quatToEuler(rotation());
}

void Object::setEulerAngles(Vec3 worldDegrees) {
  if (!parent_) return setLocalEulerAngles(worldDegrees);
  const Quat parentRotation = parent_->rotation();
  if (isIdentity(parentRotation)) return setLocalEulerAngles(worldDegrees);
  // World rotation is parent * local, so the parent's inverse goes on the left. The Euler angles
  // are then derived again to match the quaternion.
  localRotation_ = glm::inverse(parentRotation) * eulerToQuat(worldDegrees);
  localEuler_ = quatToEuler(localRotation_);
  poseChanged();
}

void Object::setLocalEulerAngles(Vec3 degrees) {
  localEuler_ = degrees;
  localRotation_ = eulerToQuat(degrees);
  poseChanged();
}

Vec3 Object::lossyScale() const {
  return worldPose().scale;
}

Vec3 Object::transformPoint(Vec3 local) const {
  const Pose p = worldPose();
  return p.position + p.rotation * (p.scale * local);
}

Vec3 Object::inverseTransformPoint(Vec3 world) const {
  const Pose p = worldPose();
  return (glm::inverse(p.rotation) * (world - p.position)) / p.scale;
}

Component* Object::attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->object_ = this;
  componentHooks_ |= c->type().hooks;
  components_.push_back(std::move(component));
  // Tells the components attached earlier; the loop bound leaves out the new one, which is last.
  if (c->type().hooks & kHookTrigger)
    for (size_t i = 0; i + 1 < components_.size(); ++i)
      components_[i]->onTriggerListenerAdded();
  if (scene_->isLive()) {
    scene_->registerComponent(*c);
    scene_->refresh(*c);
  }
  return c;
}

}  // namespace plat
