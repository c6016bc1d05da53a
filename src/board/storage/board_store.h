#pragma once
// Where the board keeps its run tokens and verified runs. One interface; SQLite (embedded, the
// default) and PostgreSQL keep the same schema, made by the same numbered migrations, and are
// reached through prepared statements only.
//
// A board lists each name once, with its best score; ties go to the run stored first.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace board {

struct RunToken {
  std::string token;
  uint64_t seed = 0;
  int64_t issuedAtMs = 0;
  std::string day;  // "YYYY-MM-DD" for a daily run, else empty
};

struct VerifiedRun {
  std::string name;
  long long score = 0;
  int64_t ticks = 0;
  uint64_t seed = 0;
  std::string day;   // the daily board's day, or empty
  std::string week;  // "YYYY-Www" of the submission
  int64_t submittedAtMs = 0;
};

struct BoardEntry {
  int64_t rank = 0;
  std::string name;
  long long score = 0;
  bool operator==(const BoardEntry&) const = default;
};

// Which board: all runs, one day's daily runs, or the runs of one ISO week.
struct BoardView {
  enum class Kind { All, Daily, Week } kind = Kind::All;
  std::string key;  // the day or the week
};

class BoardStore {
 public:
  virtual ~BoardStore() = default;
  virtual void issue(const RunToken& token) = 0;
  // The token's record, or nothing for a token never issued.
  virtual std::optional<RunToken> find(const std::string& token) = 0;
  // Marks the token used; false when it was used before (at most one use ever succeeds).
  virtual bool use(const std::string& token, int64_t atMs) = 0;
  virtual void add(const VerifiedRun& run) = 0;
  virtual std::vector<BoardEntry> top(const BoardView& view, int limit) = 0;
  // The entries from `span` places above `name` to `span` below; empty when the name is absent.
  virtual std::vector<BoardEntry> around(const BoardView& view, const std::string& name,
                                         int span) = 0;
};

// "sqlite:FILE" or "postgresql://…"; throws std::runtime_error for anything else or when the
// database cannot be opened or migrated.
std::unique_ptr<BoardStore> openBoardStore(const std::string& location);

}  // namespace board
