#pragma once
// The one place the game touches the file system: whole-file reads, atomic whole-file writes and
// an appending line file (for traces and recordings).

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The most a text file of the game may hold (data, input scripts, preferences): 64 MiB.
constexpr size_t kMaxTextFileBytes = size_t{64} << 20;

// The contents of a regular file of at most `limit` bytes, or nothing with a readable reason in
// *error. Folders, pipes and devices are refused without
// waiting for a writer or reading without end.
std::optional<std::string> readTextFile(const std::filesystem::path& path, std::string* error,
                                        size_t limit = kMaxTextFileBytes);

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
  // Writes nothing more once a write has failed (a full disk, /dev/full): close() tells.
  void writeLine(std::string_view line);
  // Flushes and closes the file; false with the reason in *error when a write or the flush failed
  // (a file that was never opened closes without fault).
  bool close(std::string* error = nullptr);

 private:
  void noteFailure();

  std::FILE* file_ = nullptr;
  std::filesystem::path path_;
  std::string failure_;  // the first failed write, if any
};

}  // namespace plat
