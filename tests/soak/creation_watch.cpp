#include "creation_watch.h"

#include <algorithm>

#include "items/destroy_effect.h"
#include "platform/core/object.h"

namespace soak {

namespace {

// A collection effect removes itself `time` after its start, which comes in the frame after it
// was made; two frames more are allowed for the step that notices it.
constexpr double kGraceSeconds = 3.0 / 60;

int treeSize(const plat::Object& o) {
  int n = 1;
  for (const plat::Object* child : o.children())
    n += treeSize(*child);
  return n;
}

// The object itself or its nearest ancestor that carries a DestroyEffect, or none.
const plat::Object* effectOf(const plat::Object& o) {
  for (const plat::Object* up = &o; up; up = up->parent())
    if (up->getComponent<tr::DestroyEffect>()) return up;
  return nullptr;
}

}  // namespace

bool CreationWatch::known(const plat::Object& effect) const {
  return std::any_of(effects_.begin(), effects_.end(),
                     [&](const Effect& e) { return e.root.get() == &effect; });
}

void CreationWatch::start(const plat::Scene& scene) {
  started_ = true;
  createdAtStart_ = scene.objectsCreated();
  liveAtStart_ = 0;
  effects_.clear();
  effectObjects_ = 0;
  for (const auto& o : scene.objects()) {
    if (!o->isAlive()) continue;
    const plat::Object* effect = effectOf(*o);
    if (!effect) {
      anchor_ = o.get();
      ++liveAtStart_;
    } else if (effect == o.get()) {
      // An effect already showing: watched like the new ones (its time counts from now).
      effects_.push_back(
          {o.get(), treeSize(*o), o->getComponent<tr::DestroyEffect>()->time + kGraceSeconds});
    }
  }
}

std::string CreationWatch::noteNewObjects(const plat::Scene& scene, double now) {
  // Objects are kept in the order they were made, so the new ones follow the anchor.
  const auto& objects = scene.objects();
  auto it = std::find_if(objects.begin(), objects.end(),
                         [&](const auto& o) { return o.get() == anchor_.get(); });
  for (++it; it != objects.end(); ++it) {
    const plat::Object& o = **it;
    if (!o.isAlive()) continue;
    const plat::Object* effect = effectOf(o);
    if (!effect) return "object '" + o.name() + "' was created after start-up";
    if (known(*effect)) continue;
    const float time = effect->getComponent<tr::DestroyEffect>()->time;
    effects_.push_back(
        {const_cast<plat::Object*>(effect), treeSize(*effect), now + time + kGraceSeconds});
    effectObjects_ += static_cast<unsigned long long>(effects_.back().objects);
    ++effectsSeen_;
  }
  return {};
}

std::string CreationWatch::check(const plat::Scene& scene, double now) {
  if (!anchor_) return "an object of start-up was destroyed";
  if (std::string broken = noteNewObjects(scene, now); !broken.empty()) return broken;
  if (scene.objectsCreated() - createdAtStart_ != effectObjects_)
    return "an object was created and destroyed within one frame";
  size_t effectsAlive = 0;
  for (const Effect& e : effects_) {
    if (!e.root) continue;
    if (now > e.dueBy) return "collection effect '" + e.root->name() + "' outlived its time";
    effectsAlive += static_cast<size_t>(e.objects);
  }
  std::erase_if(effects_, [](const Effect& e) { return !e.root; });
  if (scene.liveObjectCount() != liveAtStart_ + effectsAlive)
    return "an object other than a collection effect was destroyed";
  return {};
}

}  // namespace soak
