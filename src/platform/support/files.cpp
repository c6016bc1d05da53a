#include "platform/support/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace plat {

namespace {

std::string describe(const std::filesystem::path& path, const char* what) {
  return path.string() + ": " + what + ": " + std::strerror(errno);
}

bool syncAndClose(int fd) {
  bool ok = ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

}  // namespace

std::optional<std::string> readTextFile(const std::filesystem::path& path, std::string* error) {
  // A folder opens and reads as empty through a stream; it is no file.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    if (error) *error = path.string() + ": cannot read: it is a folder";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = describe(path, "cannot open");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    if (error) *error = describe(path, "cannot read");
    return std::nullopt;
  }
  return text.str();
}

bool writeFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temporary = path.string() + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = describe(temporary, "cannot create");
    return false;
  }
  size_t written = 0;
  while (written < data.size()) {
    ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (error) *error = describe(temporary, "cannot write");
      ::close(fd);
      ::unlink(temporary.c_str());
      return false;
    }
    written += static_cast<size_t>(n);
  }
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
  close();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_ && error) *error = describe(path, "cannot create");
  return file_ != nullptr;
}

void LineFile::writeLine(std::string_view line) {
  if (!file_) return;
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
}

void LineFile::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

}  // namespace plat
