#pragma once
// Helpers of the end-to-end scenario tests: running the tilerunner program, reading its trace,
// and preparing a data folder that is the shipped one with a road of the test's own.

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scenario {

using Json = nlohmann::json;
using Trace = std::vector<Json>;

struct Result {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

inline Result runProgram(const std::string& arguments) {
  const std::string command = std::string(TR_BINARY) + " " + arguments + " 2>&1";
  Result result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
    result.output.append(buffer, n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline Trace readTrace(const std::filesystem::path& path) {
  Trace trace;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    trace.push_back(Json::parse(line));
  return trace;
}

inline std::string shippedData() {
  return std::string(TR_SOURCE_DIR) + "/data";
}

// Whether the frame's events hold {key: value}, e.g. {"sound": "Jump"}.
inline bool hasEvent(const Json& frame, const std::string& key, const std::string& value) {
  for (const Json& e : frame["events"])
    if (e.contains(key) && e[key] == value) return true;
  return false;
}

// Whether a panel was shown (or hidden) in the frame.
inline bool panelEvent(const Json& frame, const std::string& panel, bool shown) {
  for (const Json& e : frame["events"])
    if (e.contains("panel") && e["panel"] == panel && e["shown"] == shown) return true;
  return false;
}

// The index of the first frame from `from` on for which `test` holds, or -1.
inline int firstFrame(const Trace& trace, const std::function<bool(const Json&)>& test,
                      int from = 0) {
  for (int i = std::max(from, 0); i < static_cast<int>(trace.size()); ++i)
    if (test(trace[i])) return i;
  return -1;
}

// The frames in which the run's life fell to 0 or below.
inline std::vector<int> deathFrames(const Trace& trace) {
  std::vector<int> deaths;
  for (size_t i = 1; i < trace.size(); ++i) {
    const Json &before = trace[i - 1]["life"], &now = trace[i]["life"];
    if (before.is_number() && now.is_number() && before > 0 && now <= 0)
      deaths.push_back(static_cast<int>(i));
  }
  return deaths;
}

// trunc(distance) + 10 x trunc(coin) of a frame.
inline long long scoreOf(const Json& frame) {
  return static_cast<long long>(frame["distance"].get<double>()) +
         10 * static_cast<long long>(frame["coin"].get<double>());
}

// Item lines of a road pattern: line name ("itemType_Middle", ...) -> slot -> item template
// name. Slot 0 is a tile's front; the runner meets slot 30 first.
using RoadPattern = std::map<std::string, std::map<int, std::string>>;

// Copies the shipped data folder to `folder` and makes every tile of its road (start-up and
// recycled) carry `pattern`, with item kinds looked up by template name.
inline void writeDataWithRoad(const std::filesystem::path& folder, const RoadPattern& pattern) {
  std::filesystem::copy(shippedData(), folder, std::filesystem::copy_options::recursive);
  const std::filesystem::path scene = folder / "world" / "world_scene.json";
  Json world = Json::parse(readFile(scene));
  for (Json& object : world["objects"])
    for (Json& component : object["components"]) {
      if (component["type"] != "PatternSystem") continue;
      std::map<std::string, int> kinds;
      for (size_t k = 0; k < component["item_Pref"].size(); ++k)
        kinds[component["item_Pref"][k]["template"]] = static_cast<int>(k) + 1;
      Json items = Json::object();
      for (const auto& [line, slots] : pattern) {
        Json entries = Json::array();
        for (int slot = 0; slot < 31; ++slot) {
          const auto it = slots.find(slot);
          entries.push_back({it == slots.end() ? 0 : kinds.at(it->second), 0});
        }
        items[line] = entries;
      }
      component["patternItem"] = Json::array({items});
      component["isRandomPattern"] = false;
      component["defaulPattern"] = 0;
    }
  std::ofstream(scene) << world.dump(1);
}

// Slots `from` to `to` of a line, all with the same item.
inline std::map<int, std::string> slots(int from, int to, const std::string& item) {
  std::map<int, std::string> line;
  for (int s = from; s <= to; ++s)
    line[s] = item;
  return line;
}

}  // namespace scenario
