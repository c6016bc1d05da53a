/*
 * Keeps submissions in a file until the board has settled them, and sends them one at a time,
 * oldest first. add() stores a submission before offer() posts the front one, and answered()
 * removes it only on a definitive answer, then offers the next. A game that stops between sending
 * and answer therefore sends that run again later.
 */
#include "app/board_outbox.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/support/files.h"
#include "platform/support/log.h"

namespace app {

namespace {

// Kept: every answer but none, "too many requests" and the service's own failures.
bool definitive(const plat::HttpAnswer& answer) {
  // So a 400 takes a submission out of the queue, while a 429 or a 503 leaves it at the front.
  return answer.reached() && answer.status != 429 && answer.status < 500;
}

std::vector<std::string> readKept(const std::filesystem::path& file) {
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) return {};
  std::string error;
  const std::optional<std::string> text = plat::readTextFile(file, &error);
  if (text) {
    const nlohmann::json kept = nlohmann::json::parse(*text, nullptr, false);
    // One entry that is not a string sets the whole file aside.
    if (kept.is_array() && std::all_of(kept.begin(), kept.end(),
                                       [](const nlohmann::json& e) { return e.is_string(); }))
      return kept.get<std::vector<std::string>>();
    error = "not a list of submissions";
  }
  std::filesystem::path aside = file;
  aside += ".corrupt";
  // Moved away so that the next save() does not overwrite it.
  std::filesystem::rename(file, aside, missing);
  plat::log().warning("board outbox " + file.string() + ": " + error + "; set aside as " +
                      aside.string());
  return {};
}

}  // namespace

// waiting_ is read through the member file_, as the parameter has been moved from; file_ must
// therefore be declared before it. Nothing is sent until offer().
BoardOutbox::BoardOutbox(std::filesystem::path file, plat::HttpClient& client, Answered answered)
    : file_(std::move(file)),
      client_(client),
      onAnswer_(std::move(answered)),
      waiting_(readKept(file_)) {}

void BoardOutbox::add(std::string submission) {
  keep(std::move(submission));
  offer();
}

void BoardOutbox::keep(std::string submission) {
  waiting_.push_back(std::move(submission));
  save();
}

void BoardOutbox::offer() {
  // While a request is out, the front entry must stay in place, because answered() takes it to be
  // the one sent.
  if (sending_ || waiting_.empty()) return;
  sending_ = true;
  client_.send({plat::HttpRequest::Method::Post, "/api/runs", waiting_.front()},
               [this, alive = std::weak_ptr<int>(alive_)](const plat::HttpAnswer& answer) {
                 // An answer that comes after alive_ has gone is dropped without touching this
                 // object.
                 if (!alive.expired()) answered(answer);
               });
}

void BoardOutbox::answered(const plat::HttpAnswer& answer) {
  // Cleared first, or the offer() below would return at once.
  sending_ = false;
  const std::string submission = waiting_.front();
  if (definitive(answer)) {
    waiting_.erase(waiting_.begin());
    save();
  }
  if (onAnswer_) onAnswer_(submission, answer);
  // After a failure nothing is retried here; the queue waits for the next add() or offer().
  if (definitive(answer)) offer();
}

void BoardOutbox::save() {
  std::string error;
  if (!plat::writeFileAtomic(file_, nlohmann::json(waiting_).dump(), &error))
    plat::log().warning("board outbox: cannot keep the submissions waiting: " + error);
  plat::persistWrittenFiles();
}

}  // namespace app
