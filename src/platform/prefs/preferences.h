#pragma once
// The key-value preferences store (32-bit integers and strings) that survives restarts.
//
// A file-backed store reads its file once, when it is made, and writes it whole on save() when
// something changed since the last write attempt. The file is one JSON object, key -> integer or
// string, with sorted keys, indented, ending in a newline. Writes are atomic
// (plat::writeFileAtomic): a kill at any moment leaves the file with its old or its new contents.
// Before the file is replaced its previous contents are written to FILE.bak, so a good copy always
// exists beside it.
//
// Loading:
//  - missing file: an empty store, silently; but when FILE.bak exists it is loaded instead, with
//    one warning, and the store counts as changed so that the next save() restores FILE.
//  - corrupt file (bad JSON, not an object): an empty store and exactly one warning naming the
//    file and what is wrong. The file is moved aside to FILE.corrupt (FILE.corrupt.1, .2, ... when
//    taken) so that no later save overwrites it unseen. If it cannot be moved aside, the store
//    stays memory-only for this run (the same one warning says so).
//  - a value that is neither a 32-bit integer nor a string (a boolean, a fraction, a number out of
//    range): that value alone is left out, with one warning naming its key; the rest loads. The
//    file keeps it until the next write, and FILE.bak after that.
//  - a path that exists but cannot be read (no permission, a folder, a pipe, too large): it is no
//    corrupt file and stays where it is; one warning, and the store is memory-only for this run,
//    so nothing ever writes over it. The same for an unreadable FILE.bak behind a missing file.
//  - a value read with the other type's getter (getInt on "500") reads as the default, with one
//    warning naming the key the first time.
//
// Saving: a failed write logs one warning and keeps every value in memory; save() then writes
// again only after the next change (so that the engine's per-frame save() cannot flood the log),
// flush() (at exit) tries again at once, and dirty() stays true until a write succeeds. After each
// successful write the file is made to outlast the program (persistWrittenFiles: in the browser, a
// copy to IndexedDB). Nothing here throws or crashes.
//
// Strings are written as UTF-8; invalid UTF-8 bytes in a key or value are written as U+FFFD.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

// The values of a preferences file: key -> 32-bit integer or string.
using PreferenceValues = std::map<std::string, std::variant<int, std::string>, std::less<>>;

// Parses the text of a preferences file; nothing, with what is wrong in *problem, when it is not
// one JSON object. A value that is neither a 32-bit integer nor a string is left out, with the
// reason naming its key in *skipped.
std::optional<PreferenceValues> parsePreferences(const std::string& text, std::string* problem,
                                                 std::vector<std::string>* skipped = nullptr);

class Preferences {
 public:
  // Memory only: nothing is read or written (tests, fresh headless runs).
  Preferences();
  // File-backed: reads `file` at once.
  explicit Preferences(std::filesystem::path file);

  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  Preferences(Preferences&&) = default;
  Preferences& operator=(Preferences&&) = default;

  // A missing key, or a key holding a string, reads as the default.
  int getInt(std::string_view key, int defaultValue = 0) const;
  // A missing key, or a key holding an integer, reads as the default.
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  // A set replaces a value of either type. Setting the value a key already holds changes nothing.
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  bool hasKey(std::string_view key) const;
  void deleteKey(std::string_view key);
  void deleteAll();

  // Writes the file when anything changed since the last write attempt. The engine calls it at the
  // end of every frame; an unchanged store touches nothing.
  void save();
  // "Write to storage now": writes the file when anything has not reached it, trying again a write
  // that failed (the disk may have room again). Called at exit and when the game asks for a flush.
  void flush();
  // True while some change has not reached the file (always false for a memory-only store after
  // save()).
  bool dirty() const { return dirty_; }

  // The file this store reads and writes; empty for a memory-only store.
  const std::filesystem::path& file() const { return file_; }
  bool fileBacked() const { return !file_.empty(); }
  // The number of keys.
  size_t size() const { return values_.size(); }

  // The file's contents for the current values (what save() writes).
  std::string serialize() const;

 private:
  void load();
  void loadBackup(const std::filesystem::path& backup, const std::string& what);
  void keepInMemory(const std::string& what);
  void warnSkipped(const std::filesystem::path& file, const std::vector<std::string>& skipped);
  void warnWrongType(std::string_view key, std::string_view holds,
                     const std::string& defaultText) const;
  void write();
  std::string putAside(const std::filesystem::path& file, std::string_view called);
  void changed();

  std::filesystem::path file_;
  PreferenceValues values_;
  // The contents FILE holds as far as this store knows (what it read or last wrote); none when
  // FILE is missing or was never a good copy. Written to FILE.bak before FILE is replaced.
  std::optional<std::string> onDisk_;
  bool dirty_ = false;         // changed since the last successful write
  bool writePending_ = false;  // changed since the last write attempt
  bool writable_ = true;  // false when a file could not be read, or a corrupt one not moved aside
  mutable std::set<std::string, std::less<>> wrongTypeWarned_;  // keys read as the other type
};

// $XDG_DATA_HOME/tilerunner/prefs.json, else $HOME/.local/share/tilerunner/prefs.json, else
// tilerunner-prefs.json in the working folder. An empty or relative $XDG_DATA_HOME counts as unset
// (XDG Base Directory specification), and so does an empty $HOME.
std::filesystem::path defaultPreferencesPath();

}  // namespace plat
