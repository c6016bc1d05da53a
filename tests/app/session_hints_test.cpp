// Which sessions start with the first-run hints: a person in the window (or the browser), and any
// session asked with --hints; not the headless front otherwise, not the built-in player, not a
// replayed script (which carries its own line).
#include "app/session_hints.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(SessionHints, APersonInTheWindowOrAnySessionAskedGetsThem) {
  struct Case {
    const char* name;
    void (*set)(Options&);
    bool headless, window;
  } cases[] = {
      {"nothing asked", [](Options&) {}, false, true},
      {"--hints", [](Options& o) { o.hints = true; }, true, true},
      {"--bot", [](Options& o) { o.bot = true; }, false, false},
      {"--bot --hints",
       [](Options& o) {
         o.bot = true;
         o.hints = true;
       },
       true, true},
      {"--input", [](Options& o) { o.inputFile = "moves.txt"; }, false, false},
      {"--input --hints",
       [](Options& o) {
         o.inputFile = "moves.txt";
         o.hints = true;
       },
       true, true},
      {"--record", [](Options& o) { o.recordFile = "mine.txt"; }, false, true},
  };
  for (const Case& c : cases) {
    Options options;
    c.set(options);
    EXPECT_EQ(hintsFromStart(options, Front::Headless), c.headless) << c.name;
    EXPECT_EQ(hintsFromStart(options, Front::Window), c.window) << c.name;
  }
}

}  // namespace
}  // namespace app
