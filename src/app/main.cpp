// tilerunner: the game's program. `--headless` runs the game without a window (tests, bots,
// replays); `--help` lists every flag.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/cli.h"
#include "app/data_check.h"
#include "app/headless_run.h"
#include "meta/daily_run.h"
#include "platform/net/http_client.h"
#ifdef TR_HAS_WINDOW
#include "app/window_run.h"
#endif

#ifndef TR_DATA_DIR
// Used only when the build defines no data folder; being relative, it then depends on the
// directory the program is started from.
#define TR_DATA_DIR "data"
#endif

namespace {

// The client for --board, or none with the reason printed (no board asked for: none, silently).
bool connectBoard(const app::Options& options, std::unique_ptr<plat::HttpClient>& client) {
  // True with `client` still null is the normal case without a board, so a null client alone does
  // not mean failure.
  if (!options.board) return true;
#ifdef TR_HAS_NET
  std::string why;
  client = plat::makeHttpClient(*options.board, &why);
  if (client) return true;
  std::fprintf(stderr, "tilerunner: --board: %s\n", why.c_str());
#else
  std::fputs("tilerunner: this build has no HTTP client (cpp-httplib was missing): no --board\n",
             stderr);
#endif
  // Reached with the reason already on stderr, so the caller only has to exit.
  return false;
}

}  // namespace

// The parse result holds one of three things: a help request, an error or the options. The first
// two are dealt with before std::get, which would throw on them. Status 2 means that the command
// line or this build cannot give what was asked for; otherwise the data check or the chosen front
// supplies the status.
int main(int argc, char** argv) {
  const app::ParseResult parsed = app::parseCommandLine(argc, argv);
  if (std::holds_alternative<app::HelpRequest>(parsed)) {
    std::fputs(app::usageText().c_str(), stdout);
    return 0;
  }
  if (const auto* error = std::get_if<app::CommandLineError>(&parsed)) {
    std::fprintf(stderr, "tilerunner: %s\n\n%s", error->message.c_str(), app::usageText().c_str());
    return 2;
  }
  // A reference into `parsed`, which lives until main returns.
  const auto& options = std::get<app::Options>(parsed);
  // Both daily settings are in place before either front starts.
  tr::DailyRun::FakeToday(options.today);
  tr::DailyRun::PlayEveryRunAs(options.daily);
  // The data check ends the program here, so it neither connects to a board nor needs a window.
  if (options.checkDataDir) return app::checkDataFolder(*options.checkDataDir);
  std::unique_ptr<plat::HttpClient> board;
  // A board that was asked for but cannot be set up stops the program before a run starts.
  if (!connectBoard(options, board)) return 2;
  if (!options.headless) {
#ifdef TR_HAS_WINDOW
    return app::runWindow(options, TR_DATA_DIR, std::move(board));
#else
    std::fputs(
        "tilerunner: this build has no window front (GLFW and OpenGL ES were missing);"
        " run it with --headless\n",
        stderr);
    return 2;
#endif
  }
  return app::runHeadless(options, TR_DATA_DIR, std::move(board));
}
