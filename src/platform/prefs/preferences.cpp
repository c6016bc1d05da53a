#include "platform/prefs/preferences.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/support/files.h"
#include "platform/support/log.h"
#include "platform/support/printable.h"

namespace plat {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kCorruptSuffix = ".corrupt";

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
  fs::path out = path;
  out += std::string(suffix);
  return out;
}

std::string quoted(const fs::path& path) {
  return "'" + printableText(path.string(), 1000) + "'";
}

// "an object", "an array", "a boolean", "null", ...
std::string describeType(const Json& value) {
  if (value.is_number_float()) return "a number with a fraction";
  if (value.is_null()) return "null";
  if (value.is_object()) return "an object";
  if (value.is_array()) return "an array";
  return std::string("a ") + value.type_name();
}

std::string quotedKey(std::string_view key) {
  return "\"" + printableText(key, 200) + "\"";
}

bool pathExists(const fs::path& path) {
  std::error_code ec;
  // symlink_status: a dangling link still takes the name.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// The nlohmann messages start with "[json.exception.parse_error.101] "; the rest is the reason.
std::string withoutExceptionTag(std::string message) {
  if (!message.empty() && message.front() == '[') {
    const size_t end = message.find("] ");
    if (end != std::string::npos) message.erase(0, end + 2);
  }
  return message;
}

// A file that cannot be read (no permission, a folder, a pipe) is no corrupt file: what it holds
// may be good, so it is left where it is and never written over.
enum class ReadOutcome { Good, Unreadable, Corrupt };

// Reads and parses a file that exists, keeping its text in *text and what it had to leave out in
// *skipped; what is wrong in *problem when it is not good.
ReadOutcome readValues(const fs::path& path, PreferenceValues* out, std::string* text,
                       std::vector<std::string>* skipped, std::string* problem) {
  std::string error;
  std::optional<std::string> contents = readTextFile(path, &error);
  if (!contents) {
    *problem = printableText(error, 1000);
    return ReadOutcome::Unreadable;
  }
  std::optional<PreferenceValues> values = parsePreferences(*contents, problem, skipped);
  if (!values) return ReadOutcome::Corrupt;
  *out = std::move(*values);
  *text = std::move(*contents);
  return ReadOutcome::Good;
}

// Why a value is not a 32-bit integer or a string, or nothing when it is one.
std::optional<std::string> unusable(const Json& value) {
  if (value.is_string()) return std::nullopt;
  if (!value.is_number_integer())
    return "is " + describeType(value) + ", expected a 32-bit integer or a string";
  const bool inRange =
      value.is_number_unsigned()
          ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
          : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                value.get<int64_t>() <= std::numeric_limits<int>::max();
  if (inRange) return std::nullopt;
  return "(" + value.dump() + ") is outside the 32-bit integer range";
}

// Moves a bad file out of the way to PATH.corrupt, PATH.corrupt.1, ...; the new name, or nothing
// with the reason in *error.
std::optional<fs::path> moveAside(const fs::path& path, std::string* error) {
  const fs::path base = withSuffix(path, kCorruptSuffix);
  fs::path target = base;
  for (int n = 1; pathExists(target); ++n) {
    if (n > 9999) {
      *error = "too many corrupt copies beside it";
      return std::nullopt;
    }
    std::string suffix = ".";
    suffix += std::to_string(n);
    target = withSuffix(base, suffix);
  }
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    *error = "cannot rename it to " + quoted(target) + ": " + ec.message();
    return std::nullopt;
  }
  return target;
}

}  // namespace

std::optional<PreferenceValues> parsePreferences(const std::string& text, std::string* problem,
                                                 std::vector<std::string>* skipped) {
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::exception& e) {
    *problem = "bad JSON: " + printableText(withoutExceptionTag(e.what()));
    return std::nullopt;
  }
  if (!document.is_object()) {
    *problem =
        "the document is " + describeType(document) + ", expected an object of keys and values";
    return std::nullopt;
  }
  PreferenceValues values;
  for (const auto& [key, value] : document.items()) {
    if (const std::optional<std::string> why = unusable(value)) {
      if (skipped)
        skipped->push_back("the value of key " + quotedKey(key) + " at " +
                           printableText((Json::json_pointer() / key).to_string()) + " " + *why);
    } else if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else {
      values.emplace(key, value.get<int>());
    }
  }
  return values;
}

Preferences::Preferences() = default;

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
  if (fileBacked()) load();
}

void Preferences::load() {
  const fs::path backup = withSuffix(file_, kBackupSuffix);
  if (!pathExists(file_)) {
    // Neither file: a first launch, an empty store, silently.
    if (pathExists(backup)) loadBackup(backup, "preferences file " + quoted(file_) + " is missing");
    return;
  }
  std::string problem;
  std::string text;
  PreferenceValues values;
  std::vector<std::string> skipped;
  switch (readValues(file_, &values, &text, &skipped, &problem)) {
    case ReadOutcome::Good:
      values_ = std::move(values);
      onDisk_ = std::move(text);
      warnSkipped(file_, skipped);
      return;
    case ReadOutcome::Unreadable:
      return keepInMemory("preferences file " + quoted(file_) + " cannot be read: " + problem +
                          "; it is left as it is");
    case ReadOutcome::Corrupt:
      break;
  }
  const std::string what = "preferences file " + quoted(file_) + " is corrupt: " + problem + "; " +
                           putAside(file_, "it");
  if (pathExists(backup)) return loadBackup(backup, what);
  log().warning(what + "; starting with empty preferences");
}

// A file that exists but cannot be read holds what it holds: nothing in this run may replace it.
void Preferences::keepInMemory(const std::string& what) {
  writable_ = false;
  log().warning(what + "; the preferences of this run are kept in memory and not saved");
}

// One warning for each value that had to be left out; the others load.
void Preferences::warnSkipped(const fs::path& file, const std::vector<std::string>& skipped) {
  for (const std::string& why : skipped)
    log().warning("preferences file " + quoted(file) + ": " + why +
                  "; that value is left out (it reads as its default), the others are kept");
}

// The previous good copy keeps what the player had up to the save before the one that went wrong
// (`what`); a corrupt copy is put aside as well.
void Preferences::loadBackup(const fs::path& backup, const std::string& what) {
  std::string problem;
  std::string text;
  PreferenceValues values;
  std::vector<std::string> skipped;
  switch (readValues(backup, &values, &text, &skipped, &problem)) {
    case ReadOutcome::Good:
      values_ = std::move(values);
      changed();  // the next save() writes the file again; the backup stays as it is
      log().warning(what + "; loaded its backup " + quoted(backup));
      warnSkipped(backup, skipped);
      return;
    case ReadOutcome::Unreadable:
      return keepInMemory(what + "; its backup " + quoted(backup) + " cannot be read: " + problem +
                          "; it is left as it is");
    case ReadOutcome::Corrupt:
      break;
  }
  log().warning(what + "; its backup " + quoted(backup) + " is corrupt: " + problem + "; " +
                putAside(backup, "the backup") + "; starting with empty preferences");
}

// Moves a bad file aside and says where; a file that cannot be moved stops every save of this
// run, so that it is never overwritten unseen.
std::string Preferences::putAside(const fs::path& file, std::string_view called) {
  std::string moveError;
  const std::optional<fs::path> aside = moveAside(file, &moveError);
  if (aside) return "moved " + std::string(called) + " to " + quoted(*aside);
  writable_ = false;
  return moveError + ", so preferences will not be saved in this run";
}

int Preferences::getInt(std::string_view key, int defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const int* value = std::get_if<int>(&it->second)) return *value;
  warnWrongType(key, "a string, not an integer", std::to_string(defaultValue));
  return defaultValue;
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
  warnWrongType(key, "an integer, not a string", quotedKey(defaultValue));
  return std::string(defaultValue);
}

// Once per key: the value stays as it is until the key is set again.
void Preferences::warnWrongType(std::string_view key, std::string_view holds,
                                const std::string& defaultText) const {
  if (!wrongTypeWarned_.insert(std::string(key)).second) return;
  log().warning("preferences: the value of key " + quotedKey(key) + " is " + std::string(holds) +
                "; it reads as the default " + defaultText);
}

void Preferences::setInt(std::string_view key, int value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    const int* old = std::get_if<int>(&it->second);
    if (old && *old == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  changed();
}

void Preferences::setString(std::string_view key, std::string_view value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    const std::string* old = std::get_if<std::string>(&it->second);
    if (old && *old == value) return;
    it->second = std::string(value);
  } else {
    values_.emplace(std::string(key), std::string(value));
  }
  changed();
}

bool Preferences::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void Preferences::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  changed();
}

void Preferences::deleteAll() {
  if (values_.empty()) return;
  values_.clear();
  changed();
}

void Preferences::changed() {
  dirty_ = true;
  writePending_ = true;
}

std::string Preferences::serialize() const {
  Json document = Json::object();
  for (const auto& [key, value] : values_) {
    if (const int* n = std::get_if<int>(&value)) {
      document[key] = *n;
    } else {
      document[key] = std::get<std::string>(value);
    }
  }
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void Preferences::save() {
  if (writePending_) write();
}

void Preferences::flush() {
  if (dirty_) write();
}

void Preferences::write() {
  writePending_ = false;
  if (!fileBacked()) {
    dirty_ = false;
    return;
  }
  if (!writable_) return;  // said once, when the file was loaded

  const std::string text = serialize();
  if (onDisk_ && *onDisk_ == text) {  // changed and changed back
    dirty_ = false;
    return;
  }
  // The previous good copy goes beside the file first, so that a good copy exists at every moment.
  std::string backupError;
  const bool backupSaved =
      !onDisk_ || writeFileAtomic(withSuffix(file_, kBackupSuffix), *onDisk_, &backupError);
  std::string error;
  if (!writeFileAtomic(file_, text, &error)) {
    log().warning("cannot save preferences to " + quoted(file_) + ": " +
                  printableText(error, 1000) + "; the values are kept in memory");
    return;
  }
  onDisk_ = text;
  dirty_ = false;
  persistWrittenFiles();
  if (!backupSaved) {
    log().warning("saved preferences to " + quoted(file_) +
                  " but could not keep the previous copy: " + backupError);
  }
}

fs::path defaultPreferencesPath() {
  const fs::path relative = fs::path("tilerunner") / "prefs.json";
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome && fs::path(dataHome).is_absolute()) return dataHome / relative;
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / relative;
  return "tilerunner-prefs.json";
}

}  // namespace plat
