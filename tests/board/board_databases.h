#pragma once
// The databases the board tests run on: SQLite always, PostgreSQL when a server is given in
// TR_POSTGRES (a connection URI without a database, as tools/with-postgres.sh sets it). Each
// call of freshDatabase gives a new, empty database.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <pqxx/connection>
#include <pqxx/nontransaction>
#include <string>

#include "platform/test_folder.h"

namespace board_tests {

inline constexpr const char* kDatabases[] = {"sqlite", "postgresql"};

// The --db location of a new database of `kind` ("sqlite": a file in `folder`), or empty when
// no PostgreSQL server is given.
inline std::string freshDatabase(const std::string& kind, const std::filesystem::path& folder) {
  static std::atomic<int> made{0};
  const std::string name = "board_" + std::to_string(getpid()) + "_" + std::to_string(++made);
  if (kind == "sqlite") return "sqlite:" + (folder / (name + ".db")).string();
  const char* server = std::getenv("TR_POSTGRES");
  if (!server) return "";
  pqxx::connection admin(std::string(server) + "&dbname=postgres");
  pqxx::nontransaction(admin).exec("CREATE DATABASE " + name);
  return std::string(server) + "&dbname=" + name;
}

// The name of a test's instance on a database: its kind.
inline std::string databaseName(const testing::TestParamInfo<const char*>& info) {
  return info.param;
}

// A test run once on each database, with a fresh one in location(); skipped on PostgreSQL when no
// server is given.
class OnEachDatabase : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    location_ = freshDatabase(GetParam(), folder_.path());
    if (location_.empty())
      GTEST_SKIP() << "no PostgreSQL server given (TR_POSTGRES); tools/test-postgres.sh runs "
                      "these tests with one";
  }
  const std::string& location() const { return location_; }
  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  testing_support::TestFolder folder_{"board-database"};
  std::string location_;
};

}  // namespace board_tests
