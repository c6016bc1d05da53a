#pragma once
// Components and plain records list their configured fields once, in declaration order:
//
//   template <class V> void fields(V& v) { v("speedMove", speedMove); v("magnet", magnet); }
//
// Visitors walk that list: the data reader fills the fields from a file, and the remapper below
// points a copy's references at the copy's own objects.

#include <unordered_map>
#include <vector>

#include "platform/core/handle.h"

namespace plat {

struct AnyVisitor {
  template <class X>
  void operator()(const char*, X&) {}
};

template <class T>
concept HasFields = requires(T& t, AnyVisitor& v) { t.fields(v); };

// Original object or component -> its copy.
using RemapTable = std::unordered_map<const Tracked*, Tracked*>;

struct RemapVisitor {
  const RemapTable& table;

  template <class T>
  void operator()(const char*, Handle<T>& handle) {
    auto it = table.find(handle.rawPointer());
    if (it != table.end()) handle = static_cast<T*>(it->second);
  }
  template <class T>
  void operator()(const char*, std::vector<T>& list) {
    for (auto& entry : list) (*this)("", entry);
  }
  template <class T>
    requires HasFields<T>
  void operator()(const char*, T& record) {
    record.fields(*this);
  }
  template <class T>
  void operator()(const char*, T&) {}
};

}  // namespace plat
