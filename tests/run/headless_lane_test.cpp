// The headless game on a small fixture scene: the world is built, the play screen starts the run,
// and a scripted D press takes the runner to the right lane, as the trace shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

std::string Quote(const std::string& s) {
  return "'" + s + "'";
}

std::vector<nlohmann::json> RunHeadless(const std::string& script, int frames) {
  const std::string dir = ::testing::TempDir();
  const std::string input = dir + "tr_lane_script.txt";
  const std::string trace = dir + "tr_lane_trace.jsonl";
  std::ofstream(input) << script;
  const std::string command =
      Quote(TR_BINARY) + " --headless --frames " + std::to_string(frames) + " --data " +
      Quote(std::string(TR_SOURCE_DIR) + "/tests/run/fixture_data") + " --input " + Quote(input) +
      " --trace " + Quote(trace) + " 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::vector<nlohmann::json> lines;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);)
    lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(HeadlessRun, AScriptedDPressPutsTheRunnerOnTheRightLane) {
  const int press = 200;
  const auto frames = RunHeadless(
      std::to_string(press) + " key D down\n" + std::to_string(press + 1) + " key D up\n",
      press + 60);
  ASSERT_EQ(frames.size(), static_cast<size_t>(press + 60));
  const auto& before = frames[press - 1];
  ASSERT_FALSE(before["runner"].is_null());
  EXPECT_EQ(before["lane"], "Middle");
  EXPECT_FLOAT_EQ(before["runner"]["x"].get<float>(), 0);
  EXPECT_EQ(frames[press]["lane"], "Right");
  EXPECT_EQ(frames[press]["anim"], "TurnRight");
  EXPECT_EQ(frames[press]["events"][0]["sound"], "Step");
  // 6 units/s from the frame after the command: 1.8 units in 18 frames.
  EXPECT_LT(frames[press + 17]["runner"]["x"].get<float>(), 1.79f);
  EXPECT_NEAR(frames[press + 18]["runner"]["x"].get<float>(), 1.8f, 0.01f);
  EXPECT_NEAR(frames.back()["runner"]["x"].get<float>(), 1.8f, 0.001f);
  EXPECT_EQ(frames.back()["anim"], "Run");
}

}  // namespace
