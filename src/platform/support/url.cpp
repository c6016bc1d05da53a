/*
 * Checks that a string is an http or https address with a host, and hands it to an opener.
 * openWebUrl tests the address before it calls the opener; the system opener tests again, while
 * the recording one stores whatever it gets. On the desktop each successful start leaves a process
 * id in children_, which later calls and the destructor reap without blocking. The web build keeps
 * no processes, so its collecting step is empty.
 */
#include "platform/support/url.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/support/log.h"
#include "platform/support/printable.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace plat {

namespace {

// Only `text` is lowered, so `prefix` must be given in lower case. The cast matters because
// tolower is undefined for negative char values.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Space, C0 controls, DEL, and the C1 controls as UTF-8 (C2 80 .. C2 9F).
bool hasSpaceOrControl(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c <= 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

// True for empty text, which lets an address without a port, or with a bare colon after the host,
// pass.
bool allDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

// Peels the address from the outside in: after the scheme, user@HOST:80/x becomes the authority
// user@HOST:80, then HOST:80, then host HOST and port 80.
bool isWebUrl(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else if (startsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else {
    return false;
  }
  if (hasSpaceOrControl(url)) return false;

  // The authority ends at the path, query or fragment (browsers read '\' as '/').
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
  // The last '@' ends the user part, so a@b@HOST is judged by HOST, and a colon in the user part
  // is not taken for the port's.
  const size_t at = authority.rfind('@');
  if (at != std::string_view::npos) authority.remove_prefix(at + 1);

  std::string_view host;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {  // an IPv6 address
    // Colons inside the brackets belong to the host, so the port is looked for only after the
    // closing one. What the brackets hold is checked only for not being empty.
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(1, close - 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return false;
      port = after.substr(1);
    }
  } else {
    const size_t colon = authority.rfind(':');
    // Without a colon the position is npos and substr takes the whole authority.
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  }
  return !host.empty() && allDigits(port);
}

bool RecordingUrlOpener::open(std::string_view url) {
  // Recorded whatever the answer will be, so a test can simulate a failure and still see the
  // request.
  opened_.emplace_back(url);
  return result_;
}

#if defined(__EMSCRIPTEN__)

SystemUrlOpener::~SystemUrlOpener() = default;

void SystemUrlOpener::collectFinished() {}

bool SystemUrlOpener::open(std::string_view url) {
  if (!isWebUrl(url)) {
    log().warning("refusing to open \"" + printableText(url) + "\": not an http or https address");
    return false;
  }
  // The copy also supplies the terminating zero that UTF8ToString reads up to, which a string_view
  // does not promise.
  const std::string text(url);  // the URL goes to the page as data, never as script
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, text.c_str());
  return true;
}

#else

SystemUrlOpener::~SystemUrlOpener() {
  // A browser that is still running is left alone, not waited for.
  collectFinished();
}

void SystemUrlOpener::collectFinished() {
  for (size_t i = 0; i < children_.size();) {
    int status = 0;
    // WNOHANG makes this return at once: 0 while the child runs, its id once it has ended, -1 when
    // it cannot be waited for. The last two both drop the entry.
    const pid_t done = ::waitpid(static_cast<pid_t>(children_[i]), &status, WNOHANG);
    if (done == 0) {
      ++i;  // still running
    } else {
      // The next id moves into slot i, so i stays.
      children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

bool SystemUrlOpener::open(std::string_view url) {
  collectFinished();
  if (!isWebUrl(url)) {
    log().warning("refusing to open \"" + printableText(url) + "\": not an http or https address");
    return false;
  }
  // argv wants writable, zero-terminated strings, so both are local copies that outlive the spawn
  // call.
  std::string program = "xdg-open";
  std::string argument(url);
  char* argv[] = {program.data(), argument.data(), nullptr};

  // The browser gets no standard input of ours; its output goes where ours goes.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  // The error is the return value, not errno. Zero means only that the process was started; a
  // later failure of xdg-open is not seen here.
  const int error = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    log().warning("cannot open \"" + printableText(url) +
                  "\": cannot start xdg-open: " + std::strerror(error));
    return false;
  }
  children_.push_back(static_cast<int>(pid));
  return true;
}

#endif

bool openWebUrl(UrlOpener& opener, std::string_view url) {
  if (!isWebUrl(url)) {
    log().warning("refusing to open \"" + printableText(url) + "\": not an http or https address");
    return false;
  }
  return opener.open(url);
}

}  // namespace plat
