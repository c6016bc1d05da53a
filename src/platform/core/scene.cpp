/*
 * Owns the objects of a scene and takes their components through awake, enable, start, the
 * per-frame hooks and destruction. New trees are linked first, then registered in the hook lists,
 * then refreshed, and refresh() is the step that wakes and enables. Destruction runs the closing
 * hooks and marks things dead at once, but the memory stays until endFrame(), because the hook
 * lists hold raw pointers that a running pass may still read.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/support/log.h"

namespace plat {

namespace {

// Lets a summed clock that falls just short count as arrived: an object due at 2.0 goes when time_
// is 1.9999995.
constexpr double kTimeTolerance = 1e-6;

// Appends parents before their children. Callers walk the finished list, so hooks that change the
// hierarchy do not disturb the walk.
void collectTree(Object& root, std::vector<Object*>& out) {
  out.push_back(&root);
  for (Object* child : root.children())
    collectTree(*child, out);
}

}  // namespace

Scene::~Scene() {
  // Hooks no longer run: the scene is going away with everything in it.
  for (auto& o : objects_)
    o->markDead();
  starts_.clear();
  updates_.clear();
  lateUpdates_.clear();
  guis_.clear();
}

Object& Scene::addObject(std::string name) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
  ++objectsCreated_;
  // Room for a pending destruction of every object, made while objects are being created rather
  // than when one is scheduled during play.
  if (delayedDestroys_.capacity() < objects_.capacity())
    delayedDestroys_.reserve(objects_.capacity());
  return *objects_.back();
}

Object& Scene::createObject(std::string name, Object* parent) {
  Object& o = addObject(std::move(name));
  if (parent) o.setParent(parent, false);
  return o;
}

// Copies fields directly and runs no lifecycle hooks. The table maps each original object and
// component to its copy; references still point at the originals until the caller has run the
// remap functions over the whole tree.
Object& Scene::cloneTree(const Object& original, Object* parent, RemapTable& table) {
  Object& copy = addObject(original.name_);
  table[&original] = &copy;
  copy.tag_ = original.tag_;
  copy.activeSelf_ = original.activeSelf_;
  copy.localPosition_ = original.localPosition_;
  copy.localEuler_ = original.localEuler_;
  copy.localRotation_ = original.localRotation_;
  copy.localScale_ = original.localScale_;
  for (const auto& c : original.components_) {
    if (!c->isAlive()) continue;
    std::unique_ptr<Component> cc = c->type().copy(*c);
    if (!cc) {
      log().error("component of '" + original.name_ + "' cannot be copied");
      continue;
    }
    cc->object_ = &copy;
    copy.componentHooks_ |= cc->type().hooks;
    table[c.get()] = cc.get();
    copy.components_.push_back(std::move(cc));
  }
  copy.parent_ = parent;
  if (parent) parent->children_.push_back(&copy);
  for (const Object* child : original.children_)
    cloneTree(*child, &copy, table);
  return copy;
}

// Each stage covers all trees before the next begins. If the first original refers to the second,
// the table already holds the second's copy when the first is remapped, and awake hooks run only
// once every copy is linked and registered.
std::vector<Object*> Scene::instantiateAll(const std::vector<const Object*>& originals) {
  RemapTable table;
  std::vector<Object*> copies;
  for (const Object* original : originals)
    copies.push_back(&cloneTree(*original, nullptr, table));
  for (Object* copy : copies) {
    std::vector<Object*> tree;
    collectTree(*copy, tree);
    for (Object* o : tree)
      for (const auto& c : o->components_)
        if (c->type().remap) c->type().remap(*c, table);
  }
  for (Object* copy : copies) {
    copy->refreshActivationCache();
    registerTree(*copy);
  }
  for (Object* copy : copies)
    refreshTree(*copy);
  return copies;
}

Object& Scene::instantiate(const Object& original, std::optional<Vec3> position,
                           std::optional<Vec3> euler, Object* parent) {
  RemapTable table;
  Object& copy = cloneTree(original, nullptr, table);
  std::vector<Object*> tree;
  collectTree(copy, tree);
  for (Object* o : tree)
    for (const auto& c : o->components_)
      if (c->type().remap) c->type().remap(*c, table);
  if (parent) {
    copy.parent_ = parent;
    parent->children_.push_back(&copy);
    copy.poseChanged();
  }
  // The position and angles are world values, so they are applied after the parent is linked.
  if (position) copy.setPosition(*position);
  if (euler) copy.setEulerAngles(*euler);
  copy.refreshActivationCache();
  registerTree(copy);
  refreshTree(copy);
  return copy;
}

void Scene::registerTree(Object& root) {
  std::vector<Object*> tree;
  collectTree(root, tree);
  for (Object* o : tree)
    for (const auto& c : o->components_)
      registerComponent(*c);
}

void Scene::refreshTree(Object& root) {
  std::vector<Object*> tree;
  collectTree(root, tree);
  // Hooks run by refresh() may destroy components later in this list; handles let the loop skip
  // those.
  std::vector<Handle<Component>> components;
  for (Object* o : tree)
    for (const auto& c : o->components_)
      components.emplace_back(c.get());
  for (auto& c : components)
    if (c) refresh(*c);
}

void Scene::registerComponent(Component& c) {
  if (!isLive()) return;
  const uint8_t hooks = c.type().hooks;
  // Queued whatever its hooks are, since runHook() passes over components that are not started.
  // Nothing checks for duplicates: registering a component twice would update it twice a frame.
  starts_.push_back(&c);
  if (hooks & kHookUpdate) updates_.push_back(&c);
  if (hooks & kHookLateUpdate) lateUpdates_.push_back(&c);
  if (hooks & kHookGui) guis_.push_back(&c);
}

// Awake runs once, when the object is first active, even if the component is disabled; onEnable
// and onDisable run only when live_ changes. The flags are set before the hooks, so a nested
// refresh() does not repeat them.
void Scene::refresh(Component& c) {
  if (!isLive() || c.destroyed_) return;
  const Object& o = c.object();
  if (o.activeInHierarchy() && !c.awoken_) {
    c.awoken_ = true;
    c.awake();
    if (c.destroyed_) return;
  }
  const bool wanted = o.activeInHierarchy() && c.enabled_;
  if (wanted && !c.live_) {
    c.live_ = true;
    if (!c.started_) startsDue_ = true;
    c.onEnable();
  } else if (!wanted && c.live_) {
    c.live_ = false;
    c.onDisable();
  }
  // Disabling only the component leaves its routines running; an inactive object stops them.
  if (!o.activeInHierarchy()) routines_.stopAll(c);
}

void Scene::destroy(Object& object) {
  if (!object.isAlive()) return;
  std::vector<Object*> tree;
  collectTree(object, tree);
  for (Object* o : tree) {
    for (const auto& c : o->components_)
      forgetComponent(*c);
    o->markDead();
  }
  if (object.parent_) object.parent_->detachChild(&object);
  object.parent_ = nullptr;
  object.poseChanged();
  anyDestroyed_ = true;
}

void Scene::destroy(Component& component) {
  forgetComponent(component);
  anyDestroyed_ = true;
}

// A component that never woke gets no onDestroy. It is marked dead only after both hooks have run.
void Scene::forgetComponent(Component& c) {
  if (c.destroyed_) return;
  if (c.live_) {
    c.live_ = false;
    c.onDisable();
  }
  routines_.stopAll(c);
  if (c.awoken_) c.onDestroy();
  c.destroyed_ = true;
  c.markDead();
}

void Scene::destroyAfter(Object& object, float delay) {
  if (delay <= 0) return destroy(object);
  delayedDestroys_.push_back({Handle<Object>(&object), time_ + delay});
}

Object* Scene::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->isAlive() && o->activeInHierarchy() && o->tag_ == tag) return o.get();
  return nullptr;
}

// Unlike findWithTag(), this also returns inactive objects.
Object* Scene::findByName(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->isAlive() && o->name_ == name) return o.get();
  return nullptr;
}

size_t Scene::liveObjectCount() const {
  return static_cast<size_t>(
      std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->isAlive(); }));
}

// Only a root's own flag counts: a kept root keeps its whole tree, and a flagged child goes with
// its unflagged root. The roots are gathered first because destroy hooks may add to objects_.
void Scene::clearForLoad() {
  std::vector<Object*> roots;
  for (const auto& o : objects_)
    if (o->isAlive() && !o->parent_ && !o->keepAcrossLoads_) roots.push_back(o.get());
  for (Object* root : roots)
    destroy(*root);
}

void Scene::setClock(long long frame, double time) {
  frame_ = frame;
  time_ = time;
  routines_.setClock(frame, time);
}

void Scene::runStarts() {
  if (!startsDue_) return;
  // Cleared before the walk so that refresh() can raise it again; a component enabled behind the
  // current index is then picked up by the next call.
  startsDue_ = false;
  // Components enabled while starts run are started too, in this same pass.
  for (size_t i = 0; i < starts_.size(); ++i) {
    Component* c = starts_[i];
    if (c->destroyed_ || c->started_ || !c->live_) continue;
    c->started_ = true;
    c->start();
  }
  std::erase_if(starts_, [](Component* c) { return c->destroyed_ || c->started_; });
}

void Scene::runHook(std::vector<Component*>& list, void (Component::*hook)()) {
  const size_t count = list.size();  // components added meanwhile wait for the next frame
  // Walks by index because a hook may create components and make the list reallocate. Entries are
  // removed only in endFrame(), so the count stays valid.
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->live_ && c->started_ && !c->destroyed_) (c->*hook)();
  }
}

void Scene::runUpdates() {
  runHook(updates_, &Component::update);
}
void Scene::runLateUpdates() {
  runHook(lateUpdates_, &Component::lateUpdate);
}
void Scene::runGui() {
  runHook(guis_, &Component::onGui);
}

void Scene::runDelayedDestroys() {
  if (delayedDestroys_.empty()) return;
  // Destruction waits until the list has been filtered, since its hooks may call destroyAfter().
  // The handle is tested again below because destroying one object can take another due one with
  // it.
  std::vector<Handle<Object>> due;
  std::erase_if(delayedDestroys_, [&](const PendingDestroy& p) {
    if (!p.object) return true;
    if (time_ + kTimeTolerance < p.time) return false;
    due.push_back(p.object);
    return true;
  });
  for (auto& o : due)
    if (o) destroy(*o);
}

void Scene::endFrame() {
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  auto dead = [](Component* c) { return c->destroyed_; };
  // The hook lists are pruned before objects_, since the test reads components that those objects
  // own.
  std::erase_if(starts_, dead);
  std::erase_if(updates_, dead);
  std::erase_if(lateUpdates_, dead);
  std::erase_if(guis_, dead);
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return !o->isAlive(); });
}

}  // namespace plat
