// The shipped screens laid out on phones held either way and on desktop screens: the interface's
// draw list of every screen a player meets (splash, the title with and without the privacy
// notice, the player's record, the settings and the question before a reset, the shop on a free
// and on a locked character, a run, the first-run hint of each lesson over it, a run with every
// power-up on, pause with the missions, the settings over it, save-me and the result with the
// missions) is walked at each size. Every text
// lies inside the screen and inside the panel or button it is drawn on, is at least 12 pixels tall,
// and covers no other text and no button but its own; every button lies inside the screen, is at
// least 44 pixels either way and covers no other button; a text on a plain panel stands out from it
// by a contrast of at least 4.5 : 1 and holds only characters of printable ASCII. Texts are
// measured with the shipped fonts, as the renderer measures them. Only what is drawn over the last
// backdrop that covers the screen counts: a panel's backdrop hides the rest. The title and the
// save-me panel show the stored coins, the title the best score, the missions, the daily streak and
// a sound switch that is kept, the shop the name of the character on show. The title's board screen
// is walked with no board set up, while the board's answer is on its way, when the board cannot be
// reached and with ten entries of the longest names, and the result with the longest line about the
// board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "leaderboard/board_screen.h"
#include "leaderboard/leaderboard.h"
#include "hints/first_run_hints.h"
#include "platform/support/files.h"
#include "platform/test_folder.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/screen_text.h"
#include "platform/ui/text_label.h"
#include "player/controller.h"
#include "run/game_attribute.h"
#include "shipped_game.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace {

using front_test::ShippedGame;
using plat::DrawCommand;
using plat::Rect;

constexpr float kMinTouchTarget = 44;
constexpr int kMinTextSize = 12;
constexpr int kDefaultFontSize = 20;  // the renderer's size for texts that name none
constexpr float kSlack = 1;           // pixels of rounding allowed at edges
constexpr float kMinContrast = 4.5f;  // text against a plain panel, as accessibility rules ask

// The contrast ratio of two colours by their relative luminance.
float Luminance(plat::Color c) {
  auto linear = [](float v) {
    return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
float Contrast(plat::Color a, plat::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Advance widths and line height of a TrueType font, as the renderer's atlas reads them.
class FontMetrics {
 public:
  explicit FontMetrics(const std::filesystem::path& file) {
    bytes_ = plat::readTextFile(file, nullptr).value_or("");
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.data());
    ok_ = !bytes_.empty() && stbtt_InitFont(&font_, data, stbtt_GetFontOffsetForIndex(data, 0));
  }
  bool ok() const { return ok_; }
  // Width of the widest line and height of all lines of `text` at `pixelSize`.
  plat::Vec2 measure(const std::string& text, float pixelSize) const {
    const float scale = stbtt_ScaleForPixelHeight(&font_, pixelSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font_, &ascent, &descent, &gap);
    float widest = 0, line = 0;
    int lines = 1;
    for (unsigned char c : text) {
      if (c == '\n') {
        widest = std::max(widest, line);
        line = 0;
        ++lines;
        continue;
      }
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&font_, c, &advance, &bearing);
      line += static_cast<float>(advance) * scale;
    }
    return {std::max(widest, line), static_cast<float>(lines * (ascent - descent + gap)) * scale};
  }

 private:
  std::string bytes_;
  stbtt_fontinfo font_{};
  bool ok_ = false;
};

struct Fonts {
  FontMetrics body{std::filesystem::path(TR_SOURCE_DIR) / "assets/fonts/DejaVuSans.ttf"};
  FontMetrics display{std::filesystem::path(TR_SOURCE_DIR) / "assets/fonts/DejaVuSans-Bold.ttf"};
};

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > kSlack && h > kSlack;
}

std::string Describe(const DrawCommand& c) {
  std::ostringstream s;
  s << (c.text.empty() ? "box" : "\"" + c.text + "\"") << " at (" << c.rect.x << ", " << c.rect.y
    << ", " << c.rect.width << ", " << c.rect.height << ")";
  return s.str();
}

// A text of the list: where its letters lie and which command it is drawn on.
struct PlacedText {
  size_t command;
  Rect extent;
  int size;
  std::optional<size_t> on;  // the panel or button under its centre
};

class LayoutCheck {
 public:
  LayoutCheck(const plat::DrawList& list, int width, int height, const Fonts& fonts)
      : list_(list),
        screen_{0, 0, static_cast<float>(width), static_cast<float>(height)},
        fonts_(fonts) {
    for (size_t i = 0; i < list_.size(); ++i)
      if (IsBackdrop(list_[i])) first_ = i;
  }

  void Run() {
    std::vector<PlacedText> texts;
    for (size_t i = first_; i < list_.size(); ++i) {
      const DrawCommand& c = list_[i];
      if (c.button) CheckButton(i);
      if (c.text.empty()) continue;
      if (c.kind == DrawCommand::Kind::Text)
        texts.push_back(Place(i, TopmostUnder(i)));
      else
        texts.push_back(Place(i, i));  // a box's own caption, centred on it
    }
    for (size_t a = 0; a < texts.size(); ++a) {
      CheckText(texts[a]);
      for (size_t b = a + 1; b < texts.size(); ++b) {
        EXPECT_FALSE(Overlap(texts[a].extent, texts[b].extent))
            << Describe(list_[texts[a].command]) << " covers " << Describe(list_[texts[b].command]);
      }
    }
  }

 private:
  bool IsBackdrop(const DrawCommand& c) const {
    return c.kind != DrawCommand::Kind::Text && c.color.a >= 0.5f && Inside(screen_, c.rect);
  }
  const FontMetrics& FontOf(const DrawCommand& c) const {
    return c.face == plat::FontFace::Display ? fonts_.display : fonts_.body;
  }

  PlacedText Place(size_t i, std::optional<size_t> on) const {
    const DrawCommand& c = list_[i];
    const int size = c.fontSize > 0 ? c.fontSize : kDefaultFontSize;
    const plat::Vec2 extent = FontOf(c).measure(c.text, static_cast<float>(size));
    const bool centred = c.kind == DrawCommand::Kind::Box || c.align == plat::TextAlign::Center;
    Rect r{c.rect.x, c.rect.y, extent.x, extent.y};
    if (centred) {
      r.x += (c.rect.width - extent.x) / 2;
      r.y += (c.rect.height - extent.y) / 2;
    }
    return {i, r, size, on};
  }

  // The last panel or button drawn before command `i` (over the backdrop) under its centre.
  std::optional<size_t> TopmostUnder(size_t i) const {
    const DrawCommand& c = list_[i];
    const plat::Vec2 centre{c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
    std::optional<size_t> found;
    for (size_t j = first_; j < i; ++j) {
      const DrawCommand& under = list_[j];
      if (under.kind != DrawCommand::Kind::Text && !Inside(screen_, under.rect) &&
          under.rect.contains(centre))
        found = j;
    }
    return found;
  }

  void CheckText(const PlacedText& t) const {
    const DrawCommand& c = list_[t.command];
    EXPECT_GE(t.size, kMinTextSize) << Describe(c);
    // The page's fonts hold printable ASCII only (tools/cut-font.sh).
    EXPECT_TRUE(std::all_of(c.text.begin(), c.text.end(),
                            [](char ch) { return ch == '\n' || (ch >= ' ' && ch <= '~'); }))
        << Describe(c) << " has a character the page's fonts lack";
    EXPECT_TRUE(Inside(t.extent, screen_)) << Describe(c) << " leaves the screen";
    if (t.on) {
      const DrawCommand& panel = list_[*t.on];
      EXPECT_TRUE(Inside(t.extent, panel.rect))
          << Describe(c) << " runs out of " << Describe(panel);
      if (!panel.texture && panel.color.a >= 0.5f && *t.on != t.command) {
        EXPECT_GE(Contrast(c.color, panel.color), kMinContrast) << Describe(c) << " on its panel";
      }
    }
    for (size_t j = first_; j < list_.size(); ++j) {
      if (list_[j].button && j != t.on && j != t.command) {
        EXPECT_FALSE(Overlap(t.extent, list_[j].rect))
            << Describe(c) << " covers the button " << Describe(list_[j]);
      }
    }
  }

  void CheckButton(size_t i) const {
    const DrawCommand& c = list_[i];
    EXPECT_TRUE(Inside(c.rect, screen_)) << "button " << Describe(c) << " leaves the screen";
    EXPECT_GE(std::min(c.rect.width, c.rect.height), kMinTouchTarget) << "button " << Describe(c);
    for (size_t j = i + 1; j < list_.size(); ++j) {
      if (list_[j].button) {
        EXPECT_FALSE(Overlap(c.rect, list_[j].rect))
            << "button " << Describe(c) << " covers " << Describe(list_[j]);
      }
    }
  }

  const plat::DrawList& list_;
  Rect screen_;
  const Fonts& fonts_;
  size_t first_ = 0;
};

struct ScreenSize {
  int width, height;
};

// A leaderboard that shows what the test sets.
struct ShownBoard : tr::Leaderboard {
  ShownBoard() { tr::Leaderboard::SetCurrent(this); }
  ~ShownBoard() override { tr::Leaderboard::SetCurrent(nullptr); }
  std::string ResultLine() const override { return resultLine; }
  void RequestListing() override {}
  const tr::BoardListing& Listing() const override { return listing; }
  std::string PlayerName() const override { return "WWWWWWWWWWWWWWWW"; }

  std::string resultLine;
  tr::BoardListing listing;
};

// Ten entries of the longest names and scores, the player far down.
tr::BoardListing FullBoard() {
  tr::BoardListing listing;
  listing.state = tr::BoardListing::State::Ready;
  for (int rank = 1; rank <= 10; ++rank)
    listing.top.push_back({rank, std::string(16, 'W'), 9'999'999 - rank});
  listing.mine.push_back({100'000, std::string(16, 'W'), 9'999'999});
  return listing;
}

class ShippedLayout : public ::testing::TestWithParam<ScreenSize> {
 protected:
  ShippedLayout() {
    game.engine.screen() = {GetParam().width, GetParam().height};
    // Enough for a revival by coins, so that the save-me panel shows both options.
    game.engine.prefs().setInt("Coin", 560);
  }
  std::string TextOf(const std::string& name) {
    const plat::TextLabel* label = game.Find(name).getComponent<plat::TextLabel>();
    return label ? label->text : "";
  }

  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      if (done()) return true;
      game.Step();
    }
    return done();
  }
  bool Shown(const std::string& group) {
    const plat::PanelGroup* g = game.Find(group).getComponent<plat::PanelGroup>();
    return g && g->alpha >= 1;
  }
  void CheckScreen(const std::string& name) {
    SCOPED_TRACE(name);
    const plat::DrawList list = game.engine.ui().frameDrawList(game.engine.scene());
    ASSERT_FALSE(list.empty());
    LayoutCheck(list, GetParam().width, GetParam().height, fonts).Run();
  }

  testing_support::TestFolder folder{"shipped-layout"};
  ShippedGame game{folder / "prefs.json"};
  Fonts fonts;
};

TEST_P(ShippedLayout, EveryScreenFitsAndReads) {
  ASSERT_TRUE(fonts.body.ok() && fonts.display.ok());
  game.Step(2);
  CheckScreen("splash");
  ASSERT_TRUE(game.RunUntil("Title"));
  game.Step(2);
  ASSERT_TRUE(StepUntil([&] { return Shown("Title"); }, 5));
  ASSERT_TRUE(game.Find("PrivacyPolicy").activeInHierarchy()) << "the notice on first launch";
  CheckScreen("title with the privacy notice");
  game.Click("PrivacyContinueButton");
  CheckScreen("title");
  EXPECT_EQ(TextOf("TitleBalance"), "560 Coins");
  EXPECT_EQ(TextOf("TitleBest"), "Best 0");
  EXPECT_EQ(TextOf("SoundButtonLabel"), "Sound: on");
  game.Click("SoundButton");
  EXPECT_TRUE(game.engine.audio().muted());
  EXPECT_EQ(game.engine.prefs().getInt("Muted", 0), 1);
  EXPECT_EQ(TextOf("SoundButtonLabel"), "Sound: off");
  CheckScreen("title, sound off");
  game.Click("SoundButton");
  EXPECT_FALSE(game.engine.audio().muted());
  EXPECT_EQ(TextOf("TitleMissions0Text"), "Collect 50 coins in one\nrun");
  EXPECT_EQ(TextOf("TitleMissions0Count"), "0 / 50, pays 100");
  EXPECT_EQ(TextOf("DailyStreak"), "Streak 0");

  game.Click("StatsButton");
  CheckScreen("record");
  EXPECT_EQ(TextOf("StatsCoinsEarned"), "0");
  EXPECT_EQ(TextOf("StatsTotalDistance"), "0 m");
  game.Click("StatsBackButton");
  EXPECT_FALSE(game.Find("Stats").activeInHierarchy());

  game.Click("BoardButton");
  CheckScreen("board, none set up");
  EXPECT_EQ(TextOf("BoardStatus"), tr::BoardScreen::kNoBoard);
  {
    ShownBoard board;
    board.listing.state = tr::BoardListing::State::Unreachable;
    game.Step();
    CheckScreen("board, unreachable");
    EXPECT_EQ(TextOf("BoardStatus"), tr::BoardScreen::kUnreachable);
    board.listing.state = tr::BoardListing::State::Loading;
    game.Step();
    CheckScreen("board, loading");
    board.listing = FullBoard();
    game.Step();
    CheckScreen("board, ten entries");
    EXPECT_EQ(TextOf("BoardName9"), "10. WWWWWWWWWWWWWWWW");
    EXPECT_EQ(TextOf("BoardMine"), "You: rank 100000 with 9999999");
  }
  game.Click("BoardBackButton");
  EXPECT_FALSE(game.Find("Board").activeInHierarchy());

  game.Click("SettingsButton");
  CheckScreen("settings");
  EXPECT_EQ(TextOf("MusicVolumeLabel"), "Music 100%");
  EXPECT_EQ(TextOf("ReduceMotionButtonLabel"), "Reduce motion: off");
  game.Click("ResetProgressButton");
  CheckScreen("the question before a reset");
  game.Click("ResetCancelButton");
  EXPECT_EQ(game.engine.prefs().getInt("Coin", 0), 560) << "cancelled: nothing reset";
  game.Click("SettingsBackButton");
  EXPECT_FALSE(game.Find("Settings").activeInHierarchy());

  game.Click("ShopButton");
  ASSERT_TRUE(game.RunUntil("Shop"));
  game.Step(60);
  CheckScreen("shop, the free character");
  EXPECT_EQ(game.Find("ShopNameLabel").getComponent<plat::ScreenText>()->text, "Dash");
  game.Gui("btnArrowLeft");
  game.Step(60);
  CheckScreen("shop, a locked character");
  EXPECT_EQ(game.Find("ShopNameLabel").getComponent<plat::ScreenText>()->text, "Blaze (locked)");
  game.Gui("btnBack");
  ASSERT_TRUE(game.RunUntil("Title"));
  ASSERT_TRUE(StepUntil([&] { return Shown("Title"); }, 5));

  game.Click("PlayButton");
  ASSERT_TRUE(StepUntil([&] { return Shown("PlayPanel"); }, 30));
  game.Step(30);
  CheckScreen("run");
  // The first-run hint over the run, with each lesson's gesture.
  tr::FirstRunHints& hints = *game.Find("FirstRunHints").getComponent<tr::FirstRunHints>();
  for (const auto& [lesson, name] :
       {std::pair{tr::HintLesson::Lane, "lane change"}, std::pair{tr::HintLesson::Jump, "jump"},
        std::pair{tr::HintLesson::Roll, "roll"}}) {
    hints.Show(lesson);
    CheckScreen(std::string("the hint of the ") + name);
  }
  hints.Show(std::nullopt);
  // Every power-up at once: their bars and the multiplier's badge beside the counters.
  tr::Controller& runner = *tr::Controller::instace.get();
  tr::GameAttribute& run = *tr::GameAttribute::gameAttribute.get();
  runner.Magnet(2);
  runner.Multiply(2);
  runner.JumpDouble(2);
  runner.Sprint(run.speed, 2);
  game.Step(5);
  for (const char* row : {"PowerUpMagnet", "PowerUpMultiply", "PowerUpJump", "PowerUpSprint"})
    EXPECT_TRUE(game.Find(row).activeInHierarchy()) << row;
  CheckScreen("run with every power-up");
  game.Step(120);
  game.Click("PauseButton");
  ASSERT_TRUE(Shown("PausePanel"));
  ASSERT_TRUE(Shown("RunMissions"));
  CheckScreen("pause");
  game.Click("PauseSettingsButton");
  CheckScreen("settings over the pause");
  game.Click("SettingsBackButton");
  game.Click("ResumeButton");
  // Nobody steers: the runner meets an obstacle.
  ASSERT_TRUE(StepUntil([&] { return Shown("SaveMePanel"); }, 120));
  CheckScreen("save me");
  EXPECT_EQ(TextOf("SaveMeCoinPrice"), "400 Coins");
  EXPECT_EQ(TextOf("SaveMeBalance"), "You have 560 Coins");
  EXPECT_FALSE(Shown("RunMissions")) << "the missions show with the pause and the result only";
  ASSERT_TRUE(StepUntil([&] { return Shown("ResultPanel"); }, 10));
  ASSERT_TRUE(Shown("RunMissions"));
  CheckScreen("result");
  ShownBoard board;
  for (const char* line : {"Not ranked: the re-play scores 9999999, not...",
                           "Only a launch's first run is ranked", "Rank 100000 on today's board"}) {
    board.resultLine = line;
    game.Step();
    EXPECT_EQ(TextOf("ResultBoard"), line);
    CheckScreen(std::string("result: ") + line);
  }
}

TEST(SoundSwitch, TheChoiceIsKeptForTheNextLaunch) {
  testing_support::TestFolder folder("sound-switch");
  for (const bool mutedBefore : {false, true}) {
    ShippedGame game(folder / "prefs.json");
    ASSERT_TRUE(game.RunUntil("Title"));
    game.Step(2);
    EXPECT_EQ(game.engine.audio().muted(), mutedBefore);
    if (!mutedBefore) {
      game.Click("PrivacyContinueButton");
      game.Click("SoundButton");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShippedLayout,
                         ::testing::Values(ScreenSize{390, 844}, ScreenSize{844, 390},
                                           ScreenSize{1280, 720}, ScreenSize{1920, 1080},
                                           ScreenSize{2560, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
