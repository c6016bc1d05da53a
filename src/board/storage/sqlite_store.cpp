#include "board/storage/sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "board/storage/board_schema.h"

namespace board {

namespace {

// A prepared statement, reset and rebound for each use.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, const std::string& text) {
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
    return *this;
  }
  Statement& bind(int index, int64_t number) {
    sqlite3_bind_int64(statement_, index, number);
    return *this;
  }
  // True while there is a row to read.
  bool step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_));
  }
  int64_t number(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    return bytes ? reinterpret_cast<const char*>(bytes) : "";
  }
  void reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyMilliseconds = 5000;

class SqliteStore : public BoardStore {
 public:
  explicit SqliteStore(const std::string& file) {
    if (sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
      const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw std::runtime_error("sqlite: " + file + ": " + message);
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    useWriteAheadLog();
    exec("PRAGMA synchronous=NORMAL");
    migrate();
  }
  ~SqliteStore() override {
    statements_.clear();
    sqlite3_close(db_);
  }

  void issue(const RunToken& t) override {
    std::lock_guard<std::mutex> hold(lock_);
    run(prepared(kIssueToken)
            .bind(1, t.token)
            .bind(2, static_cast<int64_t>(t.seed))
            .bind(3, t.issuedAtMs)
            .bind(4, t.day));
  }

  std::optional<RunToken> find(const std::string& token) override {
    std::lock_guard<std::mutex> hold(lock_);
    Statement& s = prepared(kFindToken).bind(1, token);
    std::optional<RunToken> found;
    if (s.step())
      found = RunToken{token, static_cast<uint64_t>(s.number(0)), s.number(1), s.text(2)};
    s.reset();
    return found;
  }

  bool use(const std::string& token, int64_t atMs) override {
    std::lock_guard<std::mutex> hold(lock_);
    run(prepared(kUseToken).bind(1, atMs).bind(2, token));
    return sqlite3_changes(db_) == 1;
  }

  void add(const VerifiedRun& r) override {
    std::lock_guard<std::mutex> hold(lock_);
    run(prepared(kAddRun)
            .bind(1, r.name)
            .bind(2, static_cast<int64_t>(r.score))
            .bind(3, r.ticks)
            .bind(4, static_cast<int64_t>(r.seed))
            .bind(5, r.day)
            .bind(6, r.week)
            .bind(7, r.submittedAtMs));
  }

  std::vector<BoardEntry> top(const BoardView& view, int limit) override {
    std::lock_guard<std::mutex> hold(lock_);
    return entries(prepared(topOfBoard(view.kind)).bind(1, view.key).bind(2, limit));
  }

  std::vector<BoardEntry> around(const BoardView& view, const std::string& name,
                                 int span) override {
    std::lock_guard<std::mutex> hold(lock_);
    return entries(prepared(aroundName(view.kind)).bind(1, view.key).bind(2, name).bind(3, span));
  }

 private:
  void exec(const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string message = error ? error : "failed";
      sqlite3_free(error);
      throw std::runtime_error("sqlite: " + message);
    }
  }

  // Switching a new file to the write-ahead log needs it whole, and SQLite answers busy at once,
  // without waiting, while another process opens the same new file: the switch is tried again for
  // as long as any other statement would wait.
  void useWriteAheadLog() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point giveUp = Clock::now() + std::chrono::milliseconds(kBusyMilliseconds);
    for (;;) {
      const int status = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
      if (status == SQLITE_OK) return;
      if (status != SQLITE_BUSY || Clock::now() > giveUp)
        throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_));
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // Runs the migrations not yet applied, each in a transaction with its number.
  void migrate() {
    exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    exec("BEGIN IMMEDIATE");
    try {
      Statement current(db_, "SELECT COALESCE(MAX(version), 0) FROM schema_version");
      current.step();
      for (size_t v = static_cast<size_t>(current.number(0)); v < kMigrations.size(); ++v) {
        exec(migration(v, "INTEGER"));
        Statement done(db_, "INSERT INTO schema_version (version) VALUES (?1)");
        done.bind(1, static_cast<int64_t>(v + 1)).step();
      }
      exec("COMMIT");
    } catch (...) {
      exec("ROLLBACK");
      throw;
    }
  }

  Statement& prepared(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end())
      found = statements_.emplace(sql, std::make_unique<Statement>(db_, sql)).first;
    found->second->reset();  // after a failed step, too
    return *found->second;
  }

  static void run(Statement& s) {
    s.step();
    s.reset();
  }

  static std::vector<BoardEntry> entries(Statement& s) {
    std::vector<BoardEntry> list;
    while (s.step())
      list.push_back({s.number(0), s.text(1), s.number(2)});
    s.reset();
    return list;
  }

  sqlite3* db_ = nullptr;
  std::mutex lock_;
  std::map<std::string, std::unique_ptr<Statement>> statements_;
};

}  // namespace

std::unique_ptr<BoardStore> openSqliteStore(const std::string& file) {
  return std::make_unique<SqliteStore>(file);
}

}  // namespace board
