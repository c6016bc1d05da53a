// Submissions waiting for the board, against an HTTP server on 127.0.0.1 that answers as the
// test says: kept in their file while the board cannot be reached or asks for later, sent by the
// next session that finds it, taken out once accepted or refused.
#include "app/board_outbox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/local_server.h"
#include "platform/support/files.h"
#include "platform/test_folder.h"

namespace app {
namespace {

// A board whose POST /api/runs answers `status` and keeps the bodies it was sent, in order.
class FakeBoard : public net_test::LocalServer {
 public:
  // The route is set before start(), as LocalServer requires, and the handler captures this, so
  // the board must stay where it was built.
  explicit FakeBoard(int status) : status_(status) {
    routes().Post("/api/runs",
                  [this](const httplib::Request& request, httplib::Response& response) {
                    // The handler runs on a server thread while the test reads through bodies(),
                    // so both take the lock.
                    std::lock_guard<std::mutex> hold(lock_);
                    bodies_.push_back(request.body);
                    response.status = status_;
                    response.set_content(R"({"rank":3})", "application/json");
                  });
    start();
  }
  // Returns a copy made under the lock, so the caller can compare it while the server goes on.
  std::vector<std::string> bodies() {
    std::lock_guard<std::mutex> hold(lock_);
    return bodies_;
  }

 private:
  std::atomic<int> status_;
  std::mutex lock_;
  std::vector<std::string> bodies_;
};

// Reads the outbox file as a JSON array of strings, each one a request body. A file that cannot be
// read fails the test and gives an empty list, so the caller's own checks still run.
std::vector<std::string> kept(const std::filesystem::path& file) {
  std::string error;
  const auto text = plat::readTextFile(file, &error);
  EXPECT_TRUE(text) << error;
  return text ? nlohmann::json::parse(*text).get<std::vector<std::string>>()
              : std::vector<std::string>{};
}

TEST(BoardOutbox, ARunPlayedOfflineIsSentByALaterSession) {
  testing_support::TestFolder folder("board-outbox");
  const auto file = folder.path() / "outbox.json";
  {
    // Nothing listens at this address, so the answers have status 0 and both submissions have to
    // stay.
    auto offline = net_test::clientFor(net_test::closedAddress());
    BoardOutbox outbox(file, *offline);
    outbox.add(R"({"score":1})");
    outbox.add(R"({"score":2})");
    net_test::deliverAll(*offline);
    EXPECT_EQ(outbox.waiting(), 2u);
    // The file holds them in the order they were added, which is the order the later session sends
    // them in.
    EXPECT_EQ(kept(file), (std::vector<std::string>{R"({"score":1})", R"({"score":2})"}));
  }
  FakeBoard board(201);
  auto online = net_test::clientFor(board.url());
  std::vector<int> statuses;
  BoardOutbox outbox(file, *online, [&](const std::string&, const plat::HttpAnswer& a) {
    statuses.push_back(a.status);
  });
  // The new outbox read these two from the file when it was built; nothing was added to it.
  EXPECT_EQ(outbox.waiting(), 2u);
  outbox.offer();
  net_test::deliverAll(*online);
  // An exact match, so it also shows that neither submission was sent twice.
  EXPECT_EQ(board.bodies(), (std::vector<std::string>{R"({"score":1})", R"({"score":2})"}));
  EXPECT_EQ(statuses, (std::vector<int>{201, 201}));
  EXPECT_EQ(outbox.waiting(), 0u);
  // The file remains, now with an empty array; kept() would fail on a missing one.
  EXPECT_TRUE(kept(file).empty());
}

TEST(BoardOutbox, KeepsWhatTheBoardAsksToSendLaterAndDropsWhatItAnswered) {
  struct Case {
    int status;
    bool keptAfter;
  };
  // An acceptance (201) or a refusal of the content (400, 422) settles a submission. Too many
  // requests (429) and server errors (500, 503) do not, so it stays for another try.
  for (const Case c : {Case{201, false}, Case{422, false}, Case{400, false}, Case{429, true},
                       Case{500, true}, Case{503, true}}) {
    testing_support::TestFolder folder("board-outbox-answers");
    FakeBoard board(c.status);
    auto client = net_test::clientFor(board.url());
    int answered = 0;
    BoardOutbox outbox(folder.path() / "outbox.json", *client,
                       [&](const std::string& body, const plat::HttpAnswer& a) {
                         ++answered;
                         EXPECT_EQ(body, "{}");
                         EXPECT_EQ(a.status, c.status);
                       });
    // No offer() follows: add() alone sends the submission.
    outbox.add("{}");
    net_test::deliverAll(*client);
    EXPECT_EQ(answered, 1) << c.status;
    // Sent once, whatever the answer: a kept one waits for the next offer().
    EXPECT_EQ(board.bodies().size(), 1u) << c.status;
    EXPECT_EQ(outbox.waiting(), c.keptAfter ? 1u : 0u) << c.status;
    // The file has to agree with waiting(), or the next session would resend a settled run or lose
    // a kept one.
    EXPECT_EQ(kept(folder.path() / "outbox.json").size(), c.keptAfter ? 1u : 0u) << c.status;
  }
}

TEST(BoardOutbox, ADamagedFileIsSetAsideAndTheOutboxStartsEmpty) {
  testing_support::TestFolder folder("board-outbox-damaged");
  const auto file = folder.path() / "outbox.json";
  auto offline = net_test::clientFor(net_test::closedAddress());
  // Three kinds of damage: an array with an entry that is not a string, valid JSON that is not an
  // array, and text cut off in the middle.
  for (const char* damaged : {"[\"a\", 3]", "{\"a\":1}", "[\"cut"}) {
    std::string error;
    ASSERT_TRUE(plat::writeFileAtomic(file, damaged, &error)) << error;
    // Building the outbox is enough to find the damage and move the file; no add() or offer() is
    // needed.
    BoardOutbox outbox(file, *offline);
    EXPECT_EQ(outbox.waiting(), 0u) << damaged;
    auto aside = file;
    aside += ".corrupt";
    std::string read;
    // The damaged text is kept unchanged, and each pass expects its own text here, so a newer
    // damaged file replaces the one set aside before.
    EXPECT_EQ(plat::readTextFile(aside, &read), std::optional<std::string>(damaged));
  }
}

TEST(BoardOutbox, AnAnswerAfterTheOutboxIsGoneIsIgnored) {
  testing_support::TestFolder folder("board-outbox-gone");
  FakeBoard board(201);
  // Declared outside the block so that the client outlives the outbox and still has its request to
  // answer.
  auto client = net_test::clientFor(board.url());
  {
    BoardOutbox outbox(folder.path() / "outbox.json", *client);
    outbox.add("{}");
  }
  net_test::deliverAll(*client);
  // The answer was taken off the client although the outbox that asked for it no longer exists.
  EXPECT_EQ(client->pending(), 0);
}

}  // namespace
}  // namespace app
