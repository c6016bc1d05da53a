#pragma once
// The one place the game touches the file system: whole-file reads, atomic whole-file writes and
// an appending line file (for traces and recordings).

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The contents of a file, or nothing with a readable reason in *error.
std::optional<std::string> readTextFile(const std::filesystem::path& path, std::string* error);

// Writes `data` to `path` so that a crash at any moment leaves either the old or the new contents:
// a temporary file beside it is written, flushed to disk and renamed over the target. Creates the
// parent folders. Returns false with a reason in *error.
bool writeFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error);

// Makes the files written so far outlast the program where the platform keeps them in memory: in
// the browser the user's data folder lives in IndexedDB, and this starts copying it there (it
// finishes in the background). Elsewhere a written file is on disk already: nothing to do.
void persistWrittenFiles();

// A file written line by line (the headless trace and input recordings).
class LineFile {
 public:
  LineFile() = default;
  LineFile(const LineFile&) = delete;
  LineFile& operator=(const LineFile&) = delete;
  ~LineFile();

  // Creates or truncates the file; false with a reason in *error.
  bool open(const std::filesystem::path& path, std::string* error);
  bool isOpen() const { return file_ != nullptr; }
  void writeLine(std::string_view line);
  void close();

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace plat
