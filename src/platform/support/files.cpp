/*
 * Reads and writes whole files through POSIX descriptors and lines through a C stream, turning
 * failures into text that names the path. Reading checks the opened descriptor rather than the
 * path, then counts the bytes as they arrive. An atomic write goes through a temporary file, its
 * flush and a rename, in that order. A line file remembers its first failure until it is closed.
 */
#include "platform/support/files.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace plat {

namespace {

// Reads errno, so it has to run before another call can overwrite it.
std::string describe(const std::filesystem::path& path, const char* what) {
  return path.string() + ": " + what + ": " + std::strerror(errno);
}

// Closes the descriptor even when the flush failed, and reports success only if both worked.
bool syncAndClose(int fd) {
  bool ok = ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

std::string tooLarge(const std::filesystem::path& path, size_t limit) {
  return path.string() + ": cannot read: it is larger than " + std::to_string(limit) +
         " bytes, the most a file of the game may hold";
}

// Why an opened file is no text to read, or nothing.
std::optional<std::string> refusal(const std::filesystem::path& path, const struct stat& info,
                                   size_t limit) {
  if (S_ISDIR(info.st_mode)) return path.string() + ": cannot read: it is a folder";
  if (!S_ISREG(info.st_mode))
    return path.string() + ": cannot read: it is not a regular file (a pipe, a device or a socket)";
  // Refuses by the stated size before reading a byte; a file of exactly the limit passes.
  if (static_cast<uintmax_t>(info.st_size) > limit) return tooLarge(path, limit);
  return std::nullopt;
}

// Reads an opened regular file to its end into *text; what went wrong, or nothing.
std::optional<std::string> readToEnd(int fd, const std::filesystem::path& path, size_t limit,
                                     std::string* text) {
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return describe(path, "cannot read");
    if (n == 0) return std::nullopt;
    text->append(buffer, static_cast<size_t>(n));
    // Files that grow while being read, and those that tell no size (/proc).
    if (text->size() > limit) return tooLarge(path, limit);
  }
}

}  // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& path, std::string* error,
                                        size_t limit) {
  // Not blocking: opening a pipe for reading would otherwise wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = describe(path, "cannot open");
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  std::optional<std::string> problem =
      ::fstat(fd, &info) != 0 ? describe(path, "cannot inspect") : refusal(path, info, limit);
  if (!problem) problem = readToEnd(fd, path, limit, &text);
  ::close(fd);
  if (problem) {
    if (error) *error = *problem;
    return std::nullopt;
  }
  return text;
}

bool writeFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error) {
  std::error_code ec;
  // ec is not looked at: if the folder is still missing, the open below fails and tells.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // Beside the target, so that the rename stays within one file system, where it replaces the
  // target in one step.
  const std::filesystem::path temporary = path.string() + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = describe(temporary, "cannot create");
    return false;
  }
  size_t written = 0;
  // write may take fewer bytes than offered: of 100 it may take 60, and the next turn offers the
  // last 40.
  while (written < data.size()) {
    ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Described before close and unlink, which may change errno.
      if (error) *error = describe(temporary, "cannot write");
      ::close(fd);
      ::unlink(temporary.c_str());
      return false;
    }
    written += static_cast<size_t>(n);
  }
  // Flushed before the rename: otherwise a crash could leave the target's name on contents not yet
  // on disk.
  if (!syncAndClose(fd)) {
    if (error) *error = describe(temporary, "cannot flush");
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    if (error) *error = describe(path, "cannot replace");
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable.
  const std::string folder = path.has_parent_path() ? path.parent_path().string() : ".";
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The result is ignored: the new contents are already in place under the target's name.
  if (dir >= 0) syncAndClose(dir);
  return true;
}

#ifdef __EMSCRIPTEN__
// The page's script (platform/web/browser/user_data.js) does the copying.
EM_JS(void, persistUserData, (), {
  if (Module['persistUserData']) Module['persistUserData']();
});

void persistWrittenFiles() {
  persistUserData();
}
#else
void persistWrittenFiles() {}
#endif

LineFile::~LineFile() {
  close();
}

bool LineFile::open(const std::filesystem::path& path, std::string* error) {
  // Finishes a file still open; its failure is not passed on, so close it first to learn of it.
  close();
  path_ = path;
  failure_.clear();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_ && error) *error = describe(path, "cannot create");
  return file_ != nullptr;
}

void LineFile::writeLine(std::string_view line) {
  if (!file_ || !failure_.empty()) return;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() ||
      std::fputc('\n', file_) == EOF)
    noteFailure();
}

void LineFile::noteFailure() {
  if (failure_.empty()) failure_ = describe(path_, "cannot write");
}

bool LineFile::close(std::string* error) {
  // Also the answer to a second close, even if the first one reported a failure.
  if (!file_) return true;
  if (std::fflush(file_) != 0) noteFailure();
  if (std::fclose(file_) != 0) noteFailure();
  file_ = nullptr;
  if (failure_.empty()) return true;
  if (error) *error = failure_;
  return false;
}

}  // namespace plat
