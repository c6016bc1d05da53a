#pragma once
// Run submissions on their way to the leaderboard. Each is written to a file as soon as it is
// added, so that a run played with no network (or with the board down) is sent later, in a later
// session too. One is sent at a time, oldest first. A definitive answer takes it out of the file:
// accepted (2xx) or refused (4xx but 429, since sending the same body again gets the same
// refusal). No answer, 429 or 5xx keep it for the next offer().

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace app {

class BoardOutbox {
 public:
  using Answered = std::function<void(const std::string& submission, const plat::HttpAnswer&)>;

  // Reads what `file` kept (a missing file is an empty outbox; a damaged one is set aside as
  // FILE.corrupt, with a warning on the log).
  BoardOutbox(std::filesystem::path file, plat::HttpClient& client, Answered answered = {});

  // Keeps `submission` (a JSON body for POST /api/runs) and offers it.
  void add(std::string submission);
  // Keeps `submission` without sending it: a later offer() does (in this session or a later one).
  void keep(std::string submission);
  // Sends the oldest waiting submission unless one is on its way already.
  void offer();
  size_t waiting() const { return waiting_.size(); }

 private:
  void save();
  void answered(const plat::HttpAnswer& answer);

  std::filesystem::path file_;
  plat::HttpClient& client_;
  Answered onAnswer_;
  std::vector<std::string> waiting_;
  bool sending_ = false;
  // An answer delivered after the outbox is gone finds this expired and does nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app
