/*
 * Turns the board's answers into run tokens, and keeps the player's name and the spare token in a
 * JSON file. Both the answer and the file go through tokenOf(), which accepts a token only when
 * its fields have the right types. The constructor loads the name or makes one up, and setSpare()
 * rewrites the whole file.
 */
#include "app/board_keeping.h"

#include <cstdio>
#include <random>
#include <system_error>

#include <nlohmann/json.hpp>

#include "meta/calendar_day.h"
#include "platform/support/files.h"
#include "platform/support/log.h"

namespace app {

namespace {

using Json = nlohmann::json;

// "Runner 3fa9c1": a name of the board's kind (printable, at most 16 characters), unlikely to be
// another player's.
std::string madeUpName() {
  std::random_device device;
  char name[16];
  // The mask leaves 24 bits, hence six hex digits: 7 + 6 characters and the closing zero take 14
  // of the 16 bytes.
  std::snprintf(name, sizeof name, "Runner %06x", device() & 0xffffffu);
  return name;
}

std::optional<RunToken> tokenOf(const Json& kept) {
  // The types are checked first because the conversions below throw on a mismatch. A negative seed
  // is turned down too.
  if (!kept.is_object() || !kept.value("token", Json()).is_string() ||
      !kept.value("seed", Json()).is_number_unsigned() ||
      !kept.value("received", Json()).is_number_integer())
    return std::nullopt;
  return RunToken{kept["token"], kept["seed"], kept["received"], std::nullopt};
}

}  // namespace

std::optional<RunToken> runTokenFromAnswer(const std::string& body, int64_t receivedAtMs) {
  const Json answer = Json::parse(body, nullptr, false);
  if (!answer.is_object()) return std::nullopt;
  std::optional<RunToken> token = tokenOf({{"token", answer.value("token", Json())},
                                           {"seed", answer.value("seed", Json())},
                                           {"received", receivedAtMs}});
  const Json board = answer.value("board", Json());
  if (token && board.is_string() && board.get<std::string>().starts_with("daily/")) {
    token->day = tr::ParseDay(board.get<std::string>().substr(6));
    // Without its day the token would pass for an ordinary one, so none is returned.
    if (!token->day) return std::nullopt;
  }
  return token;
}

BoardKeeping::BoardKeeping(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code missing;
  if (std::filesystem::exists(file_, missing)) {
    std::string error;
    // An unreadable file is parsed as empty text, which is not valid JSON, and so takes the same
    // path as a damaged one.
    const Json kept = Json::parse(plat::readTextFile(file_, &error).value_or(""), nullptr, false);
    if (kept.is_object() && kept.value("name", Json()).is_string()) {
      name_ = kept["name"];
      spare_ = tokenOf(kept.value("spare", Json()));
      return;
    }
    // Moved away before save() below writes a new file under the same name.
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::filesystem::rename(file_, aside, missing);
    plat::log().warning("board file " + file_.string() + ": damaged; set aside as " +
                        aside.string());
  }
  name_ = madeUpName();
  save();
}

void BoardKeeping::setSpare(std::optional<RunToken> token) {
  spare_ = std::move(token);
  save();
}

void BoardKeeping::save() const {
  // A token's day is not written, so a token read back counts as an ordinary one; only such tokens
  // belong here.
  Json kept{{"name", name_}};
  if (spare_)
    kept["spare"] = {
        {"token", spare_->token}, {"seed", spare_->seed}, {"received", spare_->receivedAtMs}};
  std::string error;
  if (!plat::writeFileAtomic(file_, kept.dump(), &error))
    plat::log().warning("board file: cannot keep the spare token: " + error);
  plat::persistWrittenFiles();
}

}  // namespace app
