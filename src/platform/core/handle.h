#pragma once
// References that never dangle. Every scene object and component owns a small liveness block;
// a Handle points at the thing and at its block, and reads as none once the thing is destroyed.
// Single-threaded by design (the frame loop owns every object).

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace plat {

struct LifeBlock {
  uint32_t handles = 0;
  bool alive = true;       // false once destroyed: handles read as none
  bool ownerGone = false;  // the memory of the thing itself is gone
};

// The block goes when neither the thing nor any handle needs it.
inline void releaseLifeBlock(LifeBlock* block) {
  if (block && block->handles == 0 && block->ownerGone) delete block;
}

// Base of everything a Handle can point at.
class Tracked {
 public:
  Tracked() : life_(new LifeBlock) {}
  // A copy is a new thing with a liveness of its own.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() {
    life_->alive = false;
    life_->ownerGone = true;
    releaseLifeBlock(life_);
  }

  bool isAlive() const { return life_->alive; }
  LifeBlock* lifeBlock() const { return life_; }

  // Engine use: from here on every handle reads as none, although the memory lives until the
  // frame ends.
  void markDead() { life_->alive = false; }

 private:
  LifeBlock* life_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* thing) { reset(thing); }
  Handle(const Handle& other) { acquire(other.ptr_, other.life_); }
  Handle(Handle&& other) noexcept : ptr_(other.ptr_), life_(other.life_) {
    other.ptr_ = nullptr;
    other.life_ = nullptr;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) {
    acquire(other.rawPointer(), other.rawLifeBlock());
  }
  ~Handle() { release(); }

  Handle& operator=(const Handle& other) {
    if (this != &other) {
      T* p = other.ptr_;
      LifeBlock* l = other.life_;
      if (l) ++l->handles;
      release();
      ptr_ = p;
      life_ = l;
    }
    return *this;
  }
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      release();
      ptr_ = std::exchange(other.ptr_, nullptr);
      life_ = std::exchange(other.life_, nullptr);
    }
    return *this;
  }
  Handle& operator=(T* thing) {
    reset(thing);
    return *this;
  }
  Handle& operator=(std::nullptr_t) {
    release();
    return *this;
  }

  // The thing, or nullptr once it is destroyed (or was never set).
  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

  // For conversions and remapping; not for game code.
  T* rawPointer() const { return ptr_; }
  LifeBlock* rawLifeBlock() const { return life_; }

 private:
  void reset(T* thing) {
    LifeBlock* l = thing ? thing->lifeBlock() : nullptr;
    if (l) ++l->handles;
    release();
    ptr_ = thing;
    life_ = l;
  }
  void acquire(T* p, LifeBlock* l) {
    ptr_ = p;
    life_ = l;
    if (life_) ++life_->handles;
  }
  void release() {
    if (life_) {
      --life_->handles;
      releaseLifeBlock(life_);
    }
    ptr_ = nullptr;
    life_ = nullptr;
  }

  T* ptr_ = nullptr;
  LifeBlock* life_ = nullptr;
};

}  // namespace plat
