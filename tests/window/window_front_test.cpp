// The window front as a player sees it: the real game on a virtual display (xvfb-run), played by a
// script from the title screen into a run, its last frame saved with --screenshot. The picture
// must be a real frame: the road at the bottom, the runner in the middle, the counters at the top
// left. In mid-jump the runner's shadow darkens the road below it, and the edges of the buildings
// against the sky are anti-aliased. A power-up that is on shows its timer bar beside its name,
// and the save-me panel shows the stored coins, both where the frame's layout (--layout) puts
// their texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <stb/stb_image.h>
#include <nlohmann/json.hpp>

#include "platform/support/files.h"
#include "platform/test_folder.h"

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;

  struct Pixel {
    int r, g, b;
    int luminance() const { return (r * 3 + g * 6 + b) / 10; }
    int spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
  };
  Pixel at(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

Picture readPng(const std::filesystem::path& file) {
  std::string why;
  const std::optional<std::string> bytes = plat::readTextFile(file, &why);
  if (!bytes) {
    ADD_FAILURE() << why;
    return {};
  }
  Picture p;
  int channels = 0;
  unsigned char* data =
      stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes->data()),
                            static_cast<int>(bytes->size()), &p.width, &p.height, &channels, 3);
  if (!data) {
    ADD_FAILURE() << file << " is no PNG";
    return {};
  }
  p.rgb.assign(data, data + static_cast<size_t>(p.width) * p.height * 3);
  stbi_image_free(data);
  return p;
}

struct Region {
  const char* what;
  int x0, y0, x1, y1;  // pixels, origin top-left, for a 1280 x 720 picture
};

// Share of the region's pixels that pass `test`.
template <class Test>
double share(const Picture& p, const Region& r, Test test) {
  int hits = 0, all = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x, ++all)
      hits += test(p.at(x, y)) ? 1 : 0;
  return static_cast<double>(hits) / all;
}

// Colours (4 bits a channel) that cover at least `minShare` of the region.
int distinctColours(const Picture& p, const Region& r, double minShare) {
  std::map<int, int> counts;
  int all = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x, ++all) {
      const Picture::Pixel c = p.at(x, y);
      ++counts[(c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4)];
    }
  int n = 0;
  for (const auto& [colour, count] : counts)
    n += count >= minShare * all ? 1 : 0;
  return n;
}

// Share of the region's sharp steps along its rows (a luminance change of more than 60 across
// three pixels) whose middle pixel lies between its neighbours: the blend an anti-aliased edge
// has, and a picture drawn with one sample per pixel nearly never.
double blendedEdges(const Picture& p, const Region& r) {
  int edges = 0, blended = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0 + 1; x + 1 < r.x1; ++x) {
      const int a = p.at(x - 1, y).luminance(), m = p.at(x, y).luminance(),
                b = p.at(x + 1, y).luminance();
      if (std::abs(a - b) <= 60) continue;
      ++edges;
      blended += m > std::min(a, b) + 8 && m < std::max(a, b) - 8 ? 1 : 0;
    }
  return edges > 0 ? static_cast<double>(blended) / edges : 0;
}

// Steps of more than 40 in luminance from a pixel to its right-hand neighbour.
int sharpSteps(const Picture& p, const Region& r) {
  int steps = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0 + 1; x < r.x1; ++x)
      steps += std::abs(p.at(x, y).luminance() - p.at(x - 1, y).luminance()) > 40 ? 1 : 0;
  return steps;
}

bool haveCommand(const char* name) {
  return std::system(("command -v " + std::string(name) + " > /dev/null 2>&1").c_str()) == 0;
}

class WindowFront : public testing::Test {
 protected:
  void SetUp() override {
    if (!haveCommand("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (package xvfb)";
  }

  // Plays the script for `frames` frames (with the extra command-line flags `flags`, on the data
  // folder `data`), saving the last one to `screenshot` and its layout to layoutFile(); returns the
  // game's exit code, with the output in log_. The game runs from a small shell script that records
  // its exit code, so that xvfb-run's own troubles (it can fail to clean up its temporary folder
  // after a good run) are not taken for the game's.
  int play(const std::string& script, int frames, const std::filesystem::path& screenshot,
           const std::string& flags = "",
           const std::filesystem::path& data = TR_SOURCE_DIR "/data") {
    std::ofstream(folder_ / "script.txt") << script;
    std::ofstream(folder_ / "play.sh")
        << "'" TR_BINARY "' --data '" << data.string() << "' --prefs '"
        << (folder_ / "prefs.json").string() << "' --input '" << (folder_ / "script.txt").string()
        << "' --frames " << frames << " --screenshot '" << screenshot.string() << "' --layout '"
        << layoutFile().string() << "' " << flags << "\n"
        << "echo $? > '" << (folder_ / "status.txt").string() << "'\n";
    // Sanitizer builds: the GL driver's own allocations are not ours to account for.
    const std::string command =
        "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 1280x720x24' sh '" +
        (folder_ / "play.sh").string() + "' > '" + (folder_ / "log.txt").string() + "' 2>&1";
    std::system(command.c_str());
    std::string why;
    log_ = plat::readTextFile(folder_ / "log.txt", &why).value_or(why);
    const std::optional<std::string> status = plat::readTextFile(folder_ / "status.txt", &why);
    if (!status) {
      ADD_FAILURE() << "the game did not run under xvfb-run: " << why << "\n" << log_;
      return -1;
    }
    return std::stoi(*status);
  }
  std::filesystem::path shot() const { return folder_ / "shot.png"; }
  std::filesystem::path layoutFile() const { return folder_ / "layout.jsonl"; }

  // The box of the first text of the last frame's layout that starts with `start`; fails the test
  // when there is none.
  std::optional<Region> textBox(const std::string& start) const {
    std::string why;
    std::istringstream lines(plat::readTextFile(layoutFile(), &why).value_or(""));
    std::string line, last;
    while (std::getline(lines, line))
      last = line;
    if (last.empty()) {
      ADD_FAILURE() << "no layout was written: " << why;
      return std::nullopt;
    }
    const nlohmann::json layout = nlohmann::json::parse(last);
    for (const auto& text : layout["layout"]["texts"]) {
      if (text["text"].get<std::string>().rfind(start, 0) != 0) continue;
      const auto& b = text["box"];
      const auto at = [&b](int i) { return static_cast<int>(b[i].get<double>()); };
      return Region{"", at(0), at(1), at(0) + at(2), at(1) + at(3)};
    }
    ADD_FAILURE() << "the last frame shows no text starting with \"" << start << "\": " << last;
    return std::nullopt;
  }

  testing_support::TestFolder folder_{"window"};
  std::string log_;
};

// The title screen comes once the world is built; the clicks are repeated so that a slow machine
// that is still on the splash screen at the first try gets there too.
const char* const kIntoARun =
    "180 click PrivacyContinueButton\n185 click PlayButton\n"
    "240 click PrivacyContinueButton\n245 click PlayButton\n"
    "300 click PrivacyContinueButton\n305 click PlayButton\n"
    "420 key D down\n422 key D up\n";

TEST_F(WindowFront, AScriptedRunEndsOnARealFrameOfRoadRunnerAndCounters) {
  ASSERT_EQ(play(kIntoARun, 540, shot()), 0) << log_;
  EXPECT_NE(log_.find("540 ticks in "), std::string::npos) << log_;
  EXPECT_NE(log_.find(" frames at 1280 x 720"), std::string::npos) << log_;
  const Picture p = readPng(shot());
  ASSERT_EQ(p.width, 1280);
  ASSERT_EQ(p.height, 720);

  // The road fills the bottom middle: mostly dark, unsaturated asphalt.
  const Region road{"road", 420, 640, 860, 715};
  EXPECT_GT(share(p, road, [](auto c) { return c.spread() < 30 && c.luminance() < 120; }), 0.5)
      << road.what;
  // The runner stands in the middle: a figure of several colours, not one flat surface.
  const Region runner{"runner", 540, 300, 860, 600};
  EXPECT_GE(distinctColours(p, runner, 0.005), 5) << runner.what;
  // The coin and score counters: light text on the top-left corner.
  const Region counters{"counters", 10, 10, 300, 110};
  const double text = share(p, counters, [](auto c) { return c.luminance() > 200; });
  EXPECT_GT(text, 0.02) << counters.what;
  EXPECT_LT(text, 0.6) << counters.what;
  // And the frame as a whole is a picture, not a cleared screen.
  EXPECT_GE(distinctColours(p, {"frame", 0, 0, 1280, 720}, 0.002), 12);
}

TEST_F(WindowFront, InMidJumpTheShadowDarkensTheRoadAndEdgesAreSmooth) {
  // The jump comes on an empty stretch of the road: 16 ticks later the runner is near the top.
  ASSERT_EQ(play(std::string(kIntoARun) + "440 key W down\n442 key W up\n", 456, shot()), 0)
      << log_;
  const Picture p = readPng(shot());
  ASSERT_EQ(p.width, 1280);
  ASSERT_EQ(p.height, 720);
  // Seen from behind and above, the ground under the runner in the air lies below it in the
  // picture: there the asphalt has a patch much darker than itself.
  const Region below{"the road below the runner", 560, 600, 780, 720};
  const double dark = share(p, below, [](auto c) { return c.spread() < 20 && c.luminance() < 45; });
  EXPECT_GT(dark, 0.1) << below.what;
  const Region road{"the road beside it", 780, 660, 840, 700};
  EXPECT_LT(share(p, road, [](auto c) { return c.spread() < 20 && c.luminance() < 45; }), 0.02)
      << road.what;
  // The towers ahead against the sky.
  const Region skyline{"the skyline", 400, 0, 900, 180};
  EXPECT_GT(blendedEdges(p, skyline), 0.25) << skyline.what;
}

// Share of the pixels of `region` that are light in `sharp` (the letters of the counters) and
// the same, within a step of rounding, in `other`.
double sameLightPixels(const Picture& sharp, const Picture& other, const Region& region) {
  int light = 0, same = 0;
  for (int y = region.y0; y < region.y1; ++y)
    for (int x = region.x0; x < region.x1; ++x) {
      const Picture::Pixel a = sharp.at(x, y), b = other.at(x, y);
      if (a.luminance() <= 200) continue;
      ++light;
      same += std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    }
  return light > 0 ? static_cast<double>(same) / light : 0;
}

TEST_F(WindowFront, AtALowerResolutionOnlyThe3DIsScaledAndTheInterfaceStaysSharp) {
  ASSERT_EQ(play(kIntoARun, 540, shot()), 0) << log_;
  EXPECT_NE(log_.find("the 3D picture at 100 % of the resolution"), std::string::npos) << log_;
  const Picture full = readPng(shot());
  // The same session again from a fresh start, its 3D drawn at 0.6 of the window's resolution.
  std::filesystem::remove(folder_ / "prefs.json");
  std::filesystem::remove(folder_ / "prefs.json.bak");
  const std::filesystem::path scaledShot = folder_ / "scaled.png";
  ASSERT_EQ(play(kIntoARun, 540, scaledShot, "--render-scale 0.6"), 0) << log_;
  EXPECT_NE(log_.find("the 3D picture at 60 % of the resolution"), std::string::npos) << log_;
  const Picture scaled = readPng(scaledShot);
  ASSERT_EQ(scaled.width, 1280);
  ASSERT_EQ(scaled.height, 720);

  // The counters' letters are drawn at the window's resolution over either picture.
  const Region counters{"counters", 10, 10, 300, 110};
  EXPECT_GT(sameLightPixels(full, scaled, counters), 0.97) << counters.what;
  // The towers against the sky are drawn at a lower resolution and blown up: softer edges, with
  // fewer sharp steps from one pixel to the next.
  const Region skyline{"the skyline", 400, 0, 900, 180};
  EXPECT_LT(sharpSteps(scaled, skyline), sharpSteps(full, skyline) * 0.6) << skyline.what;
}

// Whether a pixel is within `tolerance` of a colour on every channel.
auto near(int r, int g, int b, int tolerance = 30) {
  return [=](Picture::Pixel c) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance &&
           std::abs(c.b - b) <= tolerance;
  };
}

TEST_F(WindowFront, APowerUpThatIsOnShowsItsTimerBarBesideItsName) {
  // A road whose coins turn the magnet on: the runner that moves right picks them up from tick
  // 493 to 577, each filling the bar again; 143 ticks later it has run down by a quarter.
  const std::filesystem::path data = folder_ / "data";
  std::filesystem::copy(TR_SOURCE_DIR "/data", data, std::filesystem::copy_options::recursive);
  const std::filesystem::path items = data / "templates/items.json";
  nlohmann::json templates = nlohmann::json::parse(*plat::readTextFile(items, nullptr));
  templates["Coin"]["components"][0].update({{"typeItem", "ItemMagnet"}, {"duration", 10}});
  std::ofstream(items, std::ios::trunc) << templates.dump();

  ASSERT_EQ(play(kIntoARun, 720, shot(), "", data), 0) << log_;
  const Picture p = readPng(shot());
  ASSERT_EQ(p.width, 1280);
  const std::optional<Region> name = textBox("Magnet");
  ASSERT_TRUE(name);
  // The bar's row: right of the name, across its middle. Its fill is the magnet's blue, what has
  // run out the dark grey of an empty bar.
  const int middle = (name->y0 + name->y1) / 2;
  const Region row{"the magnet's row", name->x1 + 8, middle - 4, name->x1 + 248, middle + 4};
  const double fill = share(p, row, near(89, 191, 255));
  const double empty = share(p, row, near(64, 69, 84, 20));
  EXPECT_GT(fill, 0.2) << row.what;
  EXPECT_GT(empty, 0.03) << row.what;
  EXPECT_LT(empty, fill) << row.what;
}

TEST_F(WindowFront, TheSaveMePanelShowsTheStoredCoins) {
  // A runner never steered dies at tick 586; the save-me panel stands until 766.
  std::ofstream(folder_ / "prefs.json") << R"({"Coin": 5000, "privacy_policy": 1})";
  ASSERT_EQ(play("185 click PlayButton\n", 660, shot()), 0) << log_;
  const Picture p = readPng(shot());
  ASSERT_EQ(p.width, 1280);
  const std::optional<Region> balance = textBox("You have 5000 Coins");
  ASSERT_TRUE(balance);
  // Its letters in the balance's gold on the dark panel.
  const double gold = share(p, *balance, near(255, 217, 51, 40));
  EXPECT_GT(gold, 0.05) << "the balance";
  EXPECT_LT(gold, 0.6) << "the balance";
}

TEST_F(WindowFront, ABadScreenshotPathFailsTheRunWithTheReason) {
  std::ofstream(folder_ / "blocked") << "a file where a folder should be";
  EXPECT_EQ(play("0 key A down\n", 2, folder_ / "blocked" / "shot.png"), 1) << log_;
  EXPECT_NE(log_.find("--screenshot"), std::string::npos) << log_;
}

}  // namespace
