// The timing rules: taps no sooner than a person reacts to what showed, presses not all held alike.
#include "board/human_timing.h"

#include <gtest/gtest.h>

namespace board {
namespace {

std::vector<app::ScriptLine> script(const std::string& text) {
  return app::parseInputScript(text, "test");
}

// `count` presses of D, each held `hold` ticks, one every 30 ticks from tick `from`.
std::string presses(int count, int hold, int from = 100) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int at = from + 30 * i;
    text += std::to_string(at) + " key D down\n" + std::to_string(at + hold) + " key D up\n";
  }
  return text;
}

TEST(HumanTiming, TapsComeNoSoonerThanAPersonReacts) {
  // Shown in tick 50: on screen from tick 51; 6 ticks of 1/60 s are 100 ms.
  const std::vector<int64_t> shown{10, 50};
  struct Case {
    std::string script;
    bool refused;
  } cases[] = {
      {"57 pointer down 10 10\n60 pointer up 10 10\n", false},
      {"56 pointer down 10 10\n60 pointer up 10 10\n", true},
      {"56 click PlayButton\n", true},
      {"56 gui btnBuy\n", true},
      {"57 click PlayButton\n", false},
      {"51 key D down\n55 key D up\n", false},                  // keys answer the road, not panels
      {"50 pointer down 10 10\n60 pointer up 10 10\n", false},  // in the tick it showed: its cause
      {"5 click PlayButton\n", false},                          // nothing shown before it
      {"30 click A\n56 pointer move 1 1\n", false},
  };
  for (const Case& c : cases) {
    const auto problem = inhumanTiming(script(c.script), shown, 1.0 / 60);
    EXPECT_EQ(problem.has_value(), c.refused) << c.script << (problem ? *problem : "");
    if (problem) {
      EXPECT_NE(problem->find("sooner than a person reacts"), std::string::npos);
    }
  }
}

TEST(HumanTiming, PressesAreNotAllHeldAlikeAcrossARun) {
  struct Case {
    std::string script;
    bool refused;
  } cases[] = {
      {presses(10, 1), true},
      {presses(10, 4), true},
      {presses(9, 1), false},                                                   // too few to tell
      {presses(9, 1) + "500 key D down\n503 key D up\n", false},                // 9 of 10 alike
      {presses(9, 1) + "500 click PlayButton\n501 click PlayButton\n", false},  // 9 of 11
      {presses(1, 1) + "500 click A\n501 click A\n502 gui b\n503 gui b\n504 click A\n"
                       "505 click A\n506 click A\n507 click A\n508 click A\n509 click A\n",
       true},                                         // 10 clicks of 11 presses
      {presses(28, 2) + presses(3, 5, 1000), true},   // 28 of 31
      {presses(17, 2) + presses(3, 5, 1000), false},  // 17 of 20
      {"1 pointer down 1 1\n2 pointer up 1 1\n" + presses(9, 1), true},
      // Keys held across others count on their own: 10 of 12.
      {"1 key A down\n2 key S down\n" + presses(10, 1) + "900 key A up\n950 key S up\n", false},
  };
  for (const Case& c : cases) {
    const auto problem = inhumanTiming(script(c.script), {}, 1.0 / 60);
    EXPECT_EQ(problem.has_value(), c.refused) << c.script << (problem ? *problem : "");
  }
}

}  // namespace
}  // namespace board
