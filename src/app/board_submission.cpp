/*
 * Builds one compact JSON object from a run's fields, tolerating malformed preferences and text.
 */
#include "app/board_submission.h"

#include <nlohmann/json.hpp>

namespace app {

std::string submissionBody(const BoardSubmission& run) {
  // With exceptions off, bad text parses to a discarded value, which the is_object() test then
  // replaces.
  nlohmann::json prefs = nlohmann::json::parse(run.prefs, nullptr, false);
  if (!prefs.is_object()) prefs = nlohmann::json::object();
  // Invalid UTF-8 becomes U+FFFD; the default handler would throw.
  return nlohmann::json{{"token", run.token}, {"name", run.name},     {"version", run.version},
                        {"prefs", prefs},     {"script", run.script}, {"ticks", run.ticks},
                        {"score", run.score}}
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
