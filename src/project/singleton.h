#pragma once
// A base for components the game wants exactly one of, reachable from anywhere without
// configuration: the first Instance() finds the T placed in the scene or makes an object that
// carries one and survives scene loads. Once a T has been destroyed (the application is shutting
// down), Instance() gives none for good and says so in the log.
//
// The class-wide state belongs to one engine: the first use under a new plat::Engine starts it
// afresh, so tests that make an engine each start from "no instance, not quitting".

#include <mutex>
#include <string>
#include <typeinfo>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/handle.h"

namespace tr {

// What Instance() gives: the instance or none. Calls through `->` are always safe: when there is
// no instance they reach an inert T that belongs to no scene (for the analytics stub, whose
// operations do nothing, that is the same as not calling).
template <class T>
class SingletonRef {
 public:
  explicit SingletonRef(plat::Handle<T> instance) : instance_(std::move(instance)) {}
  T* get() const { return instance_.get(); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    if (T* t = get()) return t;
    static T inert;
    return &inert;
  }
  friend bool operator==(const SingletonRef& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  plat::Handle<T> instance_;
};

template <class T>
class Singleton : public plat::Component {
 public:
  // The name by which the log and the made object call T (set by each T, e.g. "Analytics").
  static std::string typeName() { return std::string(T::kTypeName); }

  static SingletonRef<T> Instance() {
    std::unique_lock<std::mutex> guard(_lock);
    syncWithEngine();
    if (applicationIsQuitting) {
      plat::engine().log().warning("[Singleton] Instance '" + typeName() +
                                   "' already destroyed on application quit. Won't create again "
                                   "- returning null.");
      return SingletonRef<T>(nullptr);
    }
    if (_instance) return SingletonRef<T>(_instance);
    auto found = plat::engine().scene().findObjectsOfType<T>();
    _instance = found.empty() ? nullptr : found.front();
    if (found.size() > 1) {
      plat::engine().log().error(
          "[Singleton] Something went really wrong  - there should never be more than 1 "
          "singleton! Reopening the scene might fix it.");
      return SingletonRef<T>(_instance);
    }
    if (!_instance) {
      plat::Object& holder = plat::engine().scene().createObject("(singleton) " + typeName());
      _instance = holder.addComponent<T>();
      holder.setKeepAcrossLoads();
      plat::engine().log().info("[Singleton] An instance of " + typeName() +
                                " is needed in the scene, so '" + holder.name() +
                                "' was created and kept across scene loads.");
    } else {
      plat::engine().log().info("[Singleton] Using instance already created: " +
                                _instance->object().name());
    }
    return SingletonRef<T>(_instance);
  }

  void onDestroy() override {
    std::unique_lock<std::mutex> guard(_lock);
    syncWithEngine();
    applicationIsQuitting = true;
  }

 private:
  // Starts the class-wide state afresh under a new engine.
  static void syncWithEngine() {
    const unsigned long long serial = plat::engine().serial();
    if (serial == _engineSerial) return;
    _engineSerial = serial;
    _instance = nullptr;
    applicationIsQuitting = false;
  }

  static inline plat::Handle<T> _instance;
  static inline std::mutex _lock;
  static inline bool applicationIsQuitting = false;
  static inline unsigned long long _engineSerial = 0;
};

}  // namespace tr
