#pragma once
// A named asset that code reads every frame: looked up by name once, and again only after the
// library has changed (an asset added or replaced), so that a frame does no lookup by name.

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "platform/core/assets.h"

namespace plat {

template <class T>
class CachedAsset {
 public:
  CachedAsset(const AssetLibrary& assets, std::string name)
      : assets_(assets), name_(std::move(name)) {}

  // The asset, or nullptr while the library has none of that name.
  const T* get() const {
    if (revision_ != assets_.revision()) {
      found_ = assets_.find<T>(name_);
      revision_ = assets_.revision();
    }
    return found_;
  }

 private:
  const AssetLibrary& assets_;
  std::string name_;
  mutable uint64_t revision_ = std::numeric_limits<uint64_t>::max();  // never looked up yet
  mutable const T* found_ = nullptr;
};

}  // namespace plat
