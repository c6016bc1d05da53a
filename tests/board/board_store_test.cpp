// The board's storage on each database: tokens found and spent once, even when many use one at
// once; runs kept across reopening, with the migrations run once, also by processes starting
// together; and locations that never show their password.
#include "board/storage/board_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "board/storage/database_location.h"
#include "board_databases.h"

namespace board {
namespace {

using board_tests::OnEachDatabase;

class BoardStoreTest : public OnEachDatabase {};

TEST_P(BoardStoreTest, FindsTokensAndSpendsEachOnce) {
  const auto store = openBoardStore(location());
  const uint64_t bigSeed = 0xF000000000000003u;  // beyond a signed 64-bit number
  store->issue({"daily", bigSeed, 1798200000000, "2026-12-25"});
  store->issue({"own", 7, 1798200000001, ""});
  const std::optional<RunToken> daily = store->find("daily");
  ASSERT_TRUE(daily.has_value());
  EXPECT_EQ(daily->seed, bigSeed);
  EXPECT_EQ(daily->issuedAtMs, 1798200000000);
  EXPECT_EQ(daily->day, "2026-12-25");
  EXPECT_EQ(store->find("own")->day, "");
  EXPECT_FALSE(store->find("never").has_value());
  EXPECT_ANY_THROW(store->issue({"own", 8, 0, ""}));

  EXPECT_FALSE(store->use("never", 5));
  EXPECT_TRUE(store->use("own", 5));
  EXPECT_FALSE(store->use("own", 6));
  EXPECT_TRUE(store->use("daily", 6));
}

TEST_P(BoardStoreTest, OneOfManyUsesAtOnceSpendsAToken) {
  const auto store = openBoardStore(location());
  for (int round = 0; round < 5; ++round) {
    const std::string token = "t" + std::to_string(round);
    store->issue({token, 1, 0, ""});
    std::atomic<int> spent{0};
    std::vector<std::thread> users;
    for (int i = 0; i < 8; ++i)
      users.emplace_back([&, i] { spent += store->use(token, i) ? 1 : 0; });
    for (std::thread& user : users)
      user.join();
    EXPECT_EQ(spent, 1) << token;
  }
}

TEST_P(BoardStoreTest, KeepsRunsAcrossReopeningAndMigratesOnce) {
  // Several board processes starting together on a new database.
  std::vector<std::unique_ptr<BoardStore>> stores(4);
  std::vector<std::thread> starting;
  for (auto& store : stores)
    starting.emplace_back([&store, this] {
      try {
        store = openBoardStore(location());
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
    });
  for (std::thread& thread : starting)
    thread.join();
  ASSERT_TRUE(
      std::all_of(stores.begin(), stores.end(), [](const auto& s) { return s != nullptr; }));
  stores[0]->add({"Ada", 40, 60, 1, "", "2026-W52", 0});
  stores[1]->add({"Bob", 50, 60, 1, "", "2026-W52", 0});
  stores.clear();
  const auto reopened = openBoardStore(location());
  reopened->add({"Cy", 45, 60, 1, "", "2026-W52", 0});
  EXPECT_EQ(reopened->top({}, 10),
            (std::vector<BoardEntry>{{1, "Bob", 50}, {2, "Cy", 45}, {3, "Ada", 40}}));
}

INSTANTIATE_TEST_SUITE_P(Databases, BoardStoreTest, testing::ValuesIn(board_tests::kDatabases),
                         board_tests::databaseName);

TEST(DatabaseLocation, HidesThePassword) {
  struct Case {
    const char* given;
    const char* shown;
  } cases[] = {
      {"sqlite:board.db", "sqlite:board.db"},
      {"postgresql://ada:s3cret@db.example:5432/board",
       "postgresql://ada:***@db.example:5432/board"},
      {"postgresql://ada@db/board", "postgresql://ada@db/board"},
      {"postgresql://db/board?user=ada&password=s3cret&sslmode=require",
       "postgresql://db/board?user=ada&password=***&sslmode=require"},
      {"postgres://ada:p@ss:w0rd@db/board?password=s3cret",
       "postgres://ada:***@db/board?password=***"},
      {"host=db user=ada password=s3cret dbname=board",
       "host=db user=ada password=*** dbname=board"},
      {"postgresql:///board?host=/run/db@x", "postgresql:///board?host=/run/db@x"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(withoutPassword(c.given), c.shown) << c.given;
}

TEST(DatabaseLocation, ErrorsNeverShowThePassword) {
  for (const char* location :
       {"postgresql://ada:s3cret@127.0.0.1:1/board?connect_timeout=2",
        "mysql://ada:s3cret@db/board",
        "postgresql://ada:s3cret@127.0.0.1:1/board?password=s3cret&port=x"}) {
    try {
      openBoardStore(location);
      ADD_FAILURE() << "opened " << location;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()).find("s3cret"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("ada"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace board
