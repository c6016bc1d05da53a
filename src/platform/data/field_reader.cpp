/*
 * Turns single JSON values into C++ values for FieldReader's templates, and throws a DataError
 * through fail at the first value that does not fit. In readRecord, the target's fields calls the
 * reader back with each name, which is noted in seen_ whether or not the data gives it.
 * checkUnknownKeys then compares the object's keys with seen_, so it has to run after fields.
 * Names of objects, templates and assets are resolved through refs_, so a target must be findable
 * there when its reference is read.
 */
#include "platform/data/field_reader.h"

#include <cmath>
#include <limits>

namespace plat {

std::string describeJson(const Json& value) {
  std::string text = value.dump();
  // 57 bytes plus the dots keep the result within 60.
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

std::string jsonPointerChild(const std::string& pointer, std::string_view key) {
  std::string out = pointer + "/";
  // Going character by character keeps the "~" of a fresh escape from being escaped again: "a/b~c"
  // becomes "a~1b~0c".
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

void DataCheck::fail(const std::string& relativePointer, const std::string& message) const {
  // An empty relative pointer blames the whole record. Otherwise it is appended as given, so a "/"
  // in it steps into a nested value.
  reader_.fail(relativePointer.empty() ? pointer_ : pointer_ + "/" + relativePointer, message);
}

int FieldReader::readInt(const Json& j, const std::string& ptr) const {
  if (!j.is_number_integer()) fail(ptr, "expected a whole number, got " + describeJson(j));
  constexpr long long kMin = std::numeric_limits<int>::min();
  constexpr long long kMax = std::numeric_limits<int>::max();
  // Unsigned values are compared as unsigned: 18446744073709551615 read as long long would become
  // -1 and pass both range checks.
  const bool tooLarge = j.is_number_unsigned()
                            ? j.get<unsigned long long>() > static_cast<unsigned long long>(kMax)
                            : j.get<long long>() > kMax;
  if (tooLarge || (!j.is_number_unsigned() && j.get<long long>() < kMin))
    fail(ptr, "number out of range: " + describeJson(j));
  return static_cast<int>(j.get<long long>());
}

float FieldReader::readFloat(const Json& j, const std::string& ptr) const {
  if (!j.is_number()) fail(ptr, "expected a number, got " + describeJson(j));
  const double value = j.get<double>();
  // Checked while still a double, because converting a value beyond float's range, such as 1e39,
  // is undefined.
  if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max())
    fail(ptr, "number out of range: " + describeJson(j));
  return static_cast<float>(value);
}

double FieldReader::readDouble(const Json& j, const std::string& ptr) const {
  if (!j.is_number()) fail(ptr, "expected a number, got " + describeJson(j));
  const double value = j.get<double>();
  if (!std::isfinite(value)) fail(ptr, "number out of range: " + describeJson(j));
  return value;
}

void FieldReader::readFloats(const Json& j, const std::string& ptr, float* out, size_t min,
                             size_t max) const {
  // The upper bound also protects `out`, which must have room for `max` floats.
  if (!j.is_array() || j.size() < min || j.size() > max)
    fail(ptr, "expected a list of " + std::to_string(min) +
                  (min == max ? "" : " to " + std::to_string(max)) + " numbers, got " +
                  describeJson(j));
  for (size_t i = 0; i < j.size(); ++i) out[i] = readFloat(j[i], ptr + "/" + std::to_string(i));
}

Color FieldReader::readColor(const Json& j, const std::string& ptr) const {
  Color c;
  // With three numbers the alpha keeps the default that Color gives it.
  readFloats(j, ptr, &c.r, 3, 4);
  for (float channel : {c.r, c.g, c.b, c.a})
    if (channel < 0 || channel > 1)
      fail(ptr, "colour channels go from 0 to 1, got " + describeJson(j));
  return c;
}

size_t FieldReader::readEnum(const Json& j, const std::string& ptr, const char* const* names,
                             size_t count) const {
  std::string allowed;
  for (size_t i = 0; i < count; ++i) {
    // The position in `names` is the result, which read casts to the enumeration, so the third
    // name yields value 2.
    if (j.is_string() && j.get<std::string>() == names[i]) return i;
    allowed += (i ? ", " : "") + std::string(names[i]);
  }
  fail(ptr, "expected one of " + allowed + ", got " + describeJson(j));
}

Object* FieldReader::readObjectReference(const Json& j, const std::string& ptr) const {
  if (j.is_null()) return nullptr;
  const bool isObjectRef = j.is_object() && j.size() == 1 && j.contains("object");
  const bool isTemplateRef = j.is_object() && j.size() == 1 && j.contains("template");
  // The size check comes first, so begin() is only dereferenced on an object with exactly one
  // entry; giving both "object" and "template" is refused.
  if ((!isObjectRef && !isTemplateRef) || !j.begin()->is_string())
    fail(ptr, "expected {\"object\": NAME}, {\"template\": NAME} or null, got " + describeJson(j));
  const std::string name = j.begin()->get<std::string>();
  if (isTemplateRef) {
    Object* t = refs_.findTemplate(name);
    if (!t) fail(ptr, "no template is named '" + name + "'");
    return t;
  }
  std::string why;
  Object* o = refs_.findObject(name, &why);
  if (!o) fail(ptr, why);
  return o;
}

std::string FieldReader::readAssetName(const Json& j, const std::string& ptr) const {
  if (!j.is_string()) fail(ptr, "expected the name of an asset, got " + describeJson(j));
  return j.get<std::string>();
}

void FieldReader::checkUnknownKeys(std::initializer_list<std::string_view> ignored) const {
  for (auto it = json_->begin(); it != json_->end(); ++it) {
    const std::string& key = it.key();
    bool known = false;
    // seen_ holds only this record's names, as readRecord sets the outer record's list aside while
    // a nested one is read.
    for (const auto& s : seen_) known = known || s == key;
    for (auto s : ignored) known = known || s == key;
    if (known) continue;
    std::string fields;
    for (const auto& s : seen_) fields += (fields.empty() ? "" : ", ") + s;
    fail(jsonPointerChild(pointer_, key),
         "unknown field '" + key + "' (known: " + (fields.empty() ? "none" : fields) + ")");
  }
}

}  // namespace plat
