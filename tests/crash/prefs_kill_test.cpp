// Saved progress survives a kill at any moment. A process that saves preferences without end is
// killed with SIGKILL hundreds of times, at random moments; after each kill the file must hold a
// whole state, the last one the process reported saved or the one it was writing, the previous
// good copy must lie beside it, and the next process must go on from what the file holds.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "crash/saved_state.h"
#include "platform/prefs/preferences.h"
#include "platform/support/files.h"
#include "platform/test_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::TestFolder;

// A running prefs_writer whose reports come through a pipe. Killed on destruction.
class Writer {
 public:
  explicit Writer(const fs::path& file) : file_(file.string()) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = TR_PREFS_WRITER;
    char* argv[] = {program.data(), file_.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out_ = fds[0];
  }
  ~Writer() {
    if (pid_ > 0) kill();
    if (out_ >= 0) ::close(out_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool started() const { return pid_ > 0 && out_ >= 0; }

  // Waits until the writer reports its first saved state; nothing when it ended before.
  std::optional<int> firstSaved() {
    while (reports_.find('\n') == std::string::npos) {
      if (!readSome()) return std::nullopt;
    }
    return std::stoi(reports_);
  }

  // Kills it with SIGKILL and returns its wait status.
  int kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
  }

  // Once it is dead: the last state it reported saved, if any.
  std::optional<int> lastSaved() {
    while (readSome()) {
    }
    const size_t end = reports_.rfind('\n');
    if (end == std::string::npos) return std::nullopt;
    const size_t start = reports_.rfind('\n', end - 1);
    return std::stoi(reports_.substr(start == std::string::npos ? 0 : start + 1));
  }

 private:
  bool readSome() {
    char buffer[4096];
    ssize_t n;
    do {
      n = ::read(out_, buffer, sizeof buffer);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    reports_.append(buffer, static_cast<size_t>(n));
    return true;
  }

  std::string file_;
  pid_t pid_ = -1;
  int out_ = -1;
  std::string reports_;
};

// The whole state a preferences file holds; nothing, with what is wrong, when it holds none.
std::optional<int> stateIn(const fs::path& path, std::string* problem) {
  const std::optional<std::string> text = plat::readTextFile(path, problem);
  if (!text) return std::nullopt;
  const std::optional<plat::PreferenceValues> values = plat::parsePreferences(*text, problem);
  if (!values) return std::nullopt;
  const std::optional<int> state = crash_test::stateOf(*values);
  if (!state) *problem = "no whole state in " + std::to_string(text->size()) + " bytes";
  return state;
}

constexpr int kRounds = 200;
// Kills land up to this long after the writer's first save: over several saves, at every stage.
constexpr int kLongestDelayMicroseconds = 20000;

TEST(PrefsKillTest, EveryKillLeavesAWholeStateAndThePreviousCopy) {
  TestFolder folder("prefs-kill");
  const fs::path file = folder / "prefs.json";
  const fs::path backup = folder / "prefs.json.bak";
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> delay(0, kLongestDelayMicroseconds);

  int left = 0;  // the state the last kill left in the file (0: no file yet)
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Writer writer(file);
    ASSERT_TRUE(writer.started());
    const std::optional<int> first = writer.firstSaved();
    ASSERT_TRUE(first) << "the writer ended before saving";
    EXPECT_EQ(*first, left + 1) << "the writer did not go on from the state in the file";
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));

    const int status = writer.kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself, status " << status;
    const std::optional<int> saved = writer.lastSaved();
    ASSERT_TRUE(saved);

    std::string problem;
    const std::optional<int> state = stateIn(file, &problem);
    ASSERT_TRUE(state) << file << ": " << problem;
    EXPECT_TRUE(*state == *saved || *state == *saved + 1)
        << "the file holds state " << *state << ", the last saved was " << *saved;
    if (*state > 1 || fs::exists(backup)) {
      const std::optional<int> previous = stateIn(backup, &problem);
      ASSERT_TRUE(previous) << backup << ": " << problem;
      EXPECT_TRUE(*previous == *state || *previous == *state - 1)
          << "the backup holds state " << *previous << " beside state " << *state;
    }
    left = *state;
  }
}

}  // namespace
