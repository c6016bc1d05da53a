// tilerunner: the game's program. `--headless` runs the game without a window (tests, bots,
// replays); `--help` lists every flag.

#include <cstdio>
#include <filesystem>

#include "app/cli.h"
#include "app/data_check.h"
#include "app/headless_run.h"
#include "meta/daily_run.h"
#ifdef TR_HAS_WINDOW
#include "app/window_run.h"
#endif

#ifndef TR_DATA_DIR
#define TR_DATA_DIR "data"
#endif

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
  const auto& options = std::get<app::Options>(parsed);
  tr::DailyRun::FakeToday(options.today);
  tr::DailyRun::PlayEveryRunAs(options.daily);
  if (options.checkDataDir) return app::checkDataFolder(*options.checkDataDir);
  if (!options.headless) {
#ifdef TR_HAS_WINDOW
    return app::runWindow(options, TR_DATA_DIR);
#else
    std::fputs(
        "tilerunner: this build has no window front (GLFW and OpenGL ES were missing);"
        " run it with --headless\n",
        stderr);
    return 2;
#endif
  }
  return app::runHeadless(options, TR_DATA_DIR);
}
