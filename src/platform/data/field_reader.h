#pragma once
// Reads configured fields from JSON into components and records, through their `fields` lists.
// Every problem is a DataError naming the file and the JSON pointer of the value.

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/assets.h"
#include "platform/core/component_type.h"
#include "platform/core/field_visitors.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/data/data_error.h"
#include "platform/data/enum_names.h"

namespace plat {

using Json = nlohmann::json;

// How references in one data file are resolved.
class ReferenceResolver {
 public:
  virtual ~ReferenceResolver() = default;
  // An object of the same file (or template) by name; nullptr and a reason when there is none.
  virtual Object* findObject(std::string_view name, std::string* why) const = 0;
  virtual Object* findTemplate(std::string_view name) const = 0;
  virtual const AssetLibrary& assets() const = 0;
};

template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};
template <class>
inline constexpr bool kUnreadable = false;

std::string describeJson(const Json& value);
std::string jsonPointerChild(const std::string& pointer, std::string_view key);

class FieldReader;

// What a record's `validate` uses to reject values that its fields can hold but the game cannot
// use: `void validate(plat::DataCheck& check) const { if (length <= 0) check.fail("length", "..."); }`
class DataCheck {
 public:
  DataCheck(const FieldReader& reader, const std::string& pointer)
      : reader_(reader), pointer_(pointer) {}
  // Fails at the field (a JSON pointer relative to the record, like "stateBuilding_Left/3").
  [[noreturn]] void fail(const std::string& relativePointer, const std::string& message) const;

 private:
  const FieldReader& reader_;
  const std::string& pointer_;
};

template <class T>
concept HasValidate = requires(const T& t, DataCheck& check) { t.validate(check); };

class FieldReader {
 public:
  FieldReader(std::string file, const ReferenceResolver& refs) : file_(std::move(file)), refs_(refs) {}

  const std::string& file() const { return file_; }

  // The component entry being read (the loader sets it before calling a type's reader).
  void setComponentSource(const Json& json, std::string pointer) {
    componentJson_ = &json;
    componentPointer_ = std::move(pointer);
  }
  const Json& currentComponentJson() const { return *componentJson_; }
  const std::string& currentComponentPointer() const { return componentPointer_; }

  // Reads the JSON object `json` into `target` field by field; a key that names no field is an
  // error unless it is listed in `ignored`.
  template <class T>
  void readRecord(const Json& json, const std::string& pointer, T& target,
                  std::initializer_list<std::string_view> ignored = {}) {
    if (!json.is_object()) fail(pointer, "expected an object, got " + describeJson(json));
    const Json* savedJson = json_;
    std::string savedPointer = std::move(pointer_);
    std::vector<std::string> savedSeen = std::move(seen_);
    json_ = &json;
    pointer_ = pointer;
    seen_.clear();
    target.fields(*this);
    checkUnknownKeys(ignored);
    if constexpr (HasValidate<T>) {
      DataCheck check(*this, pointer);
      target.validate(check);
    }
    json_ = savedJson;
    pointer_ = std::move(savedPointer);
    seen_ = std::move(savedSeen);
  }

  // Called by `fields` for each field: reads it when the data gives it, else keeps the default.
  template <class X>
  void operator()(const char* name, X& value) {
    seen_.emplace_back(name);
    auto it = json_->find(name);
    if (it == json_->end()) return;
    read(*it, jsonPointerChild(pointer_, name), value);
  }

  template <class X>
  void read(const Json& j, const std::string& ptr, X& out) {
    if constexpr (requires { out.readFrom(*this, j, ptr); }) {
      out.readFrom(*this, j, ptr);  // a type with a JSON form of its own
    } else if constexpr (std::is_same_v<X, bool>) {
      if (!j.is_boolean()) fail(ptr, "expected true or false, got " + describeJson(j));
      out = j.get<bool>();
    } else if constexpr (std::is_same_v<X, int>) {
      out = readInt(j, ptr);
    } else if constexpr (std::is_same_v<X, float>) {
      out = readFloat(j, ptr);
    } else if constexpr (std::is_same_v<X, double>) {
      out = readDouble(j, ptr);
    } else if constexpr (std::is_same_v<X, std::string>) {
      if (!j.is_string()) fail(ptr, "expected a string, got " + describeJson(j));
      out = j.get<std::string>();
    } else if constexpr (std::is_same_v<X, Vec2>) {
      readFloats(j, ptr, &out.x, 2, 2);
    } else if constexpr (std::is_same_v<X, Vec3>) {
      readFloats(j, ptr, &out.x, 3, 3);
    } else if constexpr (std::is_same_v<X, Vec4>) {
      readFloats(j, ptr, &out.x, 4, 4);
    } else if constexpr (std::is_same_v<X, Rect>) {
      readFloats(j, ptr, &out.x, 4, 4);
    } else if constexpr (std::is_same_v<X, Color>) {
      out = readColor(j, ptr);
    } else if constexpr (NamedEnum<X>) {
      out = static_cast<X>(readEnum(j, ptr, EnumNames<X>::names.data(), EnumNames<X>::names.size()));
    } else if constexpr (IsHandle<X>::value) {
      out = readHandle<typename IsHandle<X>::Target>(j, ptr);
    } else if constexpr (std::is_pointer_v<X> && std::is_const_v<std::remove_pointer_t<X>>) {
      out = readAsset<std::remove_const_t<std::remove_pointer_t<X>>>(j, ptr);
    } else if constexpr (IsVector<X>::value) {
      if (!j.is_array()) fail(ptr, "expected a list, got " + describeJson(j));
      out.clear();
      out.resize(j.size());
      for (size_t i = 0; i < j.size(); ++i) read(j[i], ptr + "/" + std::to_string(i), out[i]);
    } else if constexpr (IsStringMap<X>::value) {
      if (!j.is_object()) fail(ptr, "expected an object, got " + describeJson(j));
      out.clear();
      for (auto it = j.begin(); it != j.end(); ++it)
        read(it.value(), jsonPointerChild(ptr, it.key()), out[it.key()]);
    } else if constexpr (HasFields<X>) {
      readRecord(j, ptr, out);
    } else {
      static_assert(kUnreadable<X>, "this field type cannot be read from data");
    }
  }

  [[noreturn]] void fail(const std::string& pointer, const std::string& message) const {
    throw DataError(file_, pointer, message);
  }

 private:
  int readInt(const Json& j, const std::string& ptr) const;
  float readFloat(const Json& j, const std::string& ptr) const;
  double readDouble(const Json& j, const std::string& ptr) const;
  void readFloats(const Json& j, const std::string& ptr, float* out, size_t min, size_t max) const;
  Color readColor(const Json& j, const std::string& ptr) const;
  size_t readEnum(const Json& j, const std::string& ptr, const char* const* names,
                  size_t count) const;
  // The object a reference names: {"object": NAME}, {"template": NAME}, or null (none).
  Object* readObjectReference(const Json& j, const std::string& ptr) const;
  std::string readAssetName(const Json& j, const std::string& ptr) const;
  void checkUnknownKeys(std::initializer_list<std::string_view> ignored) const;

  template <class T>
  Handle<T> readHandle(const Json& j, const std::string& ptr) {
    Object* o = readObjectReference(j, ptr);
    if (!o) return {};
    if constexpr (std::is_same_v<T, Object>) {
      return Handle<Object>(o);
    } else {
      T* c = o->getComponent<T>();
      if (!c) {
        const std::string& typeName = componentType<T>().name;
        fail(ptr, "object '" + o->name() + "' has no " +
                      (typeName.empty() ? std::string("component of the needed type") : typeName));
      }
      return Handle<T>(c);
    }
  }

  template <class T>
  const T* readAsset(const Json& j, const std::string& ptr) const {
    if (j.is_null()) return nullptr;
    const std::string name = readAssetName(j, ptr);
    const T* asset = refs_.assets().find<T>(name);
    if (!asset) fail(ptr, "no asset of this kind is named '" + name + "'");
    return asset;
  }

  std::string file_;
  const ReferenceResolver& refs_;
  const Json* json_ = nullptr;
  std::string pointer_;
  const Json* componentJson_ = nullptr;
  std::string componentPointer_;
  std::vector<std::string> seen_;
};

}  // namespace plat
