// What the game keeps for the board between launches: the name and the spare token, read back by
// the next launch; the run tokens taken from the board's answers, and the answers that are none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/board_keeping.h"
#include "meta/calendar_day.h"
#include "platform/support/files.h"
#include "platform/test_folder.h"

namespace {

using app::BoardKeeping;
using app::RunToken;

// The inner scope ends before the second keeping opens the file, so nothing can pass between the
// two except what was written to disk.
TEST(BoardKeeping, TheNameAndTheSpareAreReadByTheNextLaunch) {
  testing_support::TestFolder folder("board-keeping");
  const auto file = folder / "board.json";
  std::string name;
  {
    BoardKeeping first(file);
    name = first.name();
    EXPECT_FALSE(first.spare());
    first.setSpare(RunToken{"t1", 12345, 1'700'000'000'000, std::nullopt});
  }
  // "Runner " is 7 characters long, so a generated name carries 6 more after it.
  EXPECT_EQ(name.size(), 13u) << name;
  EXPECT_EQ(name.rfind("Runner ", 0), 0u) << name;
  BoardKeeping next(file);
  EXPECT_EQ(next.name(), name) << "the same player";
  ASSERT_TRUE(next.spare());
  EXPECT_EQ(next.spare()->token, "t1");
  EXPECT_EQ(next.spare()->seed, 12345u);
  EXPECT_EQ(next.spare()->receivedAtMs, 1'700'000'000'000);
  next.setSpare(std::nullopt);
  // A third keeping reads the file while `next` is still alive, so clearing the spare must reach
  // the file at once and not when the keeping is destroyed.
  EXPECT_FALSE(BoardKeeping(file).spare());
}

TEST(BoardKeeping, ADamagedFileIsSetAsideAndABadSpareIsNone) {
  testing_support::TestFolder folder("board-keeping-damaged");
  const auto file = folder / "board.json";
  ASSERT_TRUE(plat::writeFileAtomic(file, "{\"name\": \"Ada\", \"sp", nullptr));
  // The text stops in the middle of a key and does not parse. The constructor starts over with a
  // new name and leaves the old bytes, unchanged, in board.json.corrupt.
  const BoardKeeping fresh(file);
  EXPECT_NE(fresh.name(), "Ada");
  EXPECT_EQ(plat::readTextFile(folder / "board.json.corrupt", nullptr), "{\"name\": \"Ada\", \"sp");
  // Each file here is whole JSON and only its spare is bad: not an object, a token that is a
  // number, a negative seed, no time of receipt. The name has to survive all four.
  for (const char* spare :
       {R"("t1")", R"({"token": 5, "seed": 1, "received": 2})",
        R"({"token": "t", "seed": -1, "received": 2})", R"({"token": "t", "seed": 1})"}) {
    ASSERT_TRUE(plat::writeFileAtomic(
        file, std::string(R"({"name": "Ada", "spare": )") + spare + "}", nullptr));
    const BoardKeeping kept(file);
    EXPECT_EQ(kept.name(), "Ada") << spare;
    EXPECT_FALSE(kept.spare()) << spare;
  }
}

TEST(RunTokenFromAnswer, TakesTheBoardsTokensAndNothingElse) {
  const auto token = app::runTokenFromAnswer(R"({"token": "t1", "seed": 77, "board": "all"})", 5);
  ASSERT_TRUE(token);
  EXPECT_EQ(token->token, "t1");
  EXPECT_EQ(token->seed, 77u);
  EXPECT_EQ(token->receivedAtMs, 5);
  EXPECT_FALSE(token->day);
  const auto daily =
      app::runTokenFromAnswer(R"({"token": "t2", "seed": 9, "board": "daily/2026-12-25"})", 5);
  ASSERT_TRUE(daily);
  EXPECT_EQ(daily->day, tr::ParseDay("2026-12-25"));
  // The last body names a day that does not exist. It gives no token at all, rather than a token
  // without a day.
  for (const char* body :
       {"", "null", "[]", R"({"error": "too many requests"})", R"({"token": "t", "board": "all"})",
        R"({"token": 1, "seed": 9, "board": "all"})", R"({"token": "t", "seed": "9"})",
        R"({"token": "t", "seed": 9, "board": "daily/2026-13-40"})"})
    EXPECT_FALSE(app::runTokenFromAnswer(body, 5)) << body;
}

}  // namespace
