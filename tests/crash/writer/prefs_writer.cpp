// Saves preferences without end, for the crash tests to kill at any moment:
//
//   prefs_writer FILE
//
// Opens the store on FILE, goes on from the state it holds (see saved_state.h) and saves state
// after state, each one whole. After state n is saved, writes "n\n" to standard output. Dies with
// its parent, and stops by itself after a million states.
#include <csignal>
#include <cstdio>
#include <string>

#include <sys/prctl.h>
#include <unistd.h>

#include "crash/saved_state.h"
#include "platform/prefs/preferences.h"

namespace {

bool report(int n) {
  const std::string line = std::to_string(n) + "\n";
  return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: prefs_writer FILE\n");
    return 2;
  }
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  plat::Preferences prefs{std::string(argv[1])};
  const int first = prefs.getInt("Coin", 0) + 1;
  for (int n = first; n < first + 1'000'000; ++n) {
    prefs.setInt("Coin", n);
    prefs.setString("Player_1", crash_test::playerText(n));
    prefs.save();
    if (prefs.dirty()) {
      std::fprintf(stderr, "prefs_writer: state %d was not saved\n", n);
      return 1;
    }
    if (!report(n)) return 1;
  }
  return 0;
}
