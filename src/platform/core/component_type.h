#pragma once
// What the engine knows about a component type: which hooks it overrides (only those are called
// each frame), how to copy it from a template, how to redirect its references after a copy, which
// operations can be called by name (delayed calls, interface buttons), and, once registered for the
// data files, its name and how its fields are read.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/field_visitors.h"

namespace plat {

class FieldReader;

enum ComponentHooks : uint8_t {
  kHookUpdate = 1,
  kHookLateUpdate = 2,
  kHookGui = 4,
  kHookTrigger = 8,
  // Not a hook: marks the interface's element types (`static constexpr bool kIsInterfaceElement`),
  // so that the interface's walk over the scene passes over objects without any.
  kInterfaceElement = 16,
  kHookPoseChanged = 32,
};

// The argument a by-name call carries (an interface button's binding may give one).
using MethodArgument = std::variant<std::monostate, std::string, int, float, bool>;

struct ComponentMethod {
  std::string name;
  std::function<void(Component&, const MethodArgument&)> call;
  // The argument kind it takes (monostate when none).
  MethodArgument argumentKind;
};

struct ComponentType {
  std::string name;  // empty until registered for the data files
  uint8_t hooks = 0;
  std::unique_ptr<Component> (*create)() = nullptr;
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
  void (*remap)(Component&, const RemapTable&) = nullptr;
  void (*read)(Component&, FieldReader&) = nullptr;
  std::vector<ComponentMethod> methods;

  const ComponentMethod* findMethod(std::string_view methodName) const;
  // A new component of this type with default configuration (nullptr if it has none).
  std::unique_ptr<Component> make() const;
  // A copy of `original`, which must be of this type.
  std::unique_ptr<Component> copy(const Component& original) const;
};

// Operations a component type offers by name: `static void methods(MethodTable<T>& m)`.
template <class T>
class MethodTable {
 public:
  explicit MethodTable(std::vector<ComponentMethod>& out) : out_(out) {}
  void add(const char* name, void (T::*fn)()) {
    out_.push_back({name, [fn](Component& c, const MethodArgument&) { (static_cast<T&>(c).*fn)(); },
                    std::monostate{}});
  }
  template <class Arg>
  void add(const char* name, void (T::*fn)(Arg)) {
    using Plain = std::remove_cvref_t<Arg>;
    out_.push_back({name,
                    [fn](Component& c, const MethodArgument& a) {
                      const Plain* value = std::get_if<Plain>(&a);
                      (static_cast<T&>(c).*fn)(value ? *value : Plain{});
                    },
                    Plain{}});
  }

 private:
  std::vector<ComponentMethod>& out_;
};

template <class T>
uint8_t hookMaskOf() {
  uint8_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
    mask |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onGui), void (Component::*)()>) mask |= kHookGui;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), void (Component::*)(Collider&)>)
    mask |= kHookTrigger;
  if constexpr (requires { T::kIsInterfaceElement; }) mask |= kInterfaceElement;
  if constexpr (!std::is_same_v<decltype(&T::onPoseChanged), void (Component::*)()>)
    mask |= kHookPoseChanged;
  return mask;
}

template <class T>
const ComponentType& componentType();

// The descriptor of T, built on first use; the registry adds its name and reader.
template <class T>
ComponentType& mutableComponentType() {
  static ComponentType type = [] {
    ComponentType t;
    t.hooks = hookMaskOf<T>();
    if constexpr (std::is_default_constructible_v<T>)
      t.create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (std::is_copy_constructible_v<T>)
      t.clone = [](const Component& c) {
        return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
      };
    if constexpr (HasFields<T>)
      t.remap = [](Component& c, const RemapTable& table) {
        RemapVisitor visitor{table};
        static_cast<T&>(c).fields(visitor);
      };
    if constexpr (requires(MethodTable<T> & m) { T::methods(m); }) {
      MethodTable<T> table(t.methods);
      T::methods(table);
    }
    return t;
  }();
  return type;
}

template <class T>
const ComponentType& componentType() {
  return mutableComponentType<T>();
}

// Creates a component of type T, stamped with its type descriptor.
template <class T, class... Args>
std::unique_ptr<T> makeComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  c->bindType(componentType<T>());
  return c;
}

}  // namespace plat
