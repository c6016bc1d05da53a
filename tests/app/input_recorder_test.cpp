// Recording a session's inputs: what the engine's input latched each frame becomes script lines
// that make a replay latch the same, and the recording file carries what a replay needs.
#include "app/input_recorder.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/script_input.h"
#include "platform/support/files.h"
#include "platform/test_folder.h"

namespace app {
namespace {

using plat::Key;

// What the game can read of the input in a frame.
struct Latched {
  std::vector<bool> keys;  // held, went down, went up, for A, D, W, S
  bool anyKeyDown, pointerDown, pointerHeld, pointerUp;
  plat::Vec2 pointer;
  bool operator==(const Latched&) const = default;
};

Latched latched(const plat::Input& input) {
  Latched l{{},
            input.anyKeyDown(),
            input.pointerDown(),
            input.pointerHeld(),
            input.pointerUp(),
            input.pointerPosition()};
  for (Key key : {Key::A, Key::D, Key::W, Key::S})
    for (bool value : {input.getKey(key), input.getKeyDown(key), input.getKeyUp(key)})
      l.keys.push_back(value);
  return l;
}

using Feed = std::function<void(plat::Input&)>;

// Frames of live input, each what a window would feed between two frames.
const std::vector<std::pair<const char*, Feed>> kLiveFrames = {
    {"D goes down", [](plat::Input& i) { i.pressKey(Key::D); }},
    {"D stays held", [](plat::Input&) {}},
    {"D up, W down",
     [](plat::Input& i) {
       i.releaseKey(Key::D);
       i.pressKey(Key::W);
     }},
    {"W released and pressed again",
     [](plat::Input& i) {
       i.releaseKey(Key::W);
       i.pressKey(Key::W);
     }},
    {"A tapped within the frame, W released",
     [](plat::Input& i) {
       i.pressKey(Key::A);
       i.releaseKey(Key::A);
       i.releaseKey(Key::W);
     }},
    {"S down, then pressed again while held", [](plat::Input& i) { i.pressKey(Key::S); }},
    {"S: press (held), release, press, release",
     [](plat::Input& i) {
       i.pressKey(Key::S);
       i.releaseKey(Key::S);
       i.pressKey(Key::S);
       i.releaseKey(Key::S);
     }},
    {"Space goes down", [](plat::Input& i) { i.pressKey(Key::Space); }},
    {"Space held, B and Escape go down",
     [](plat::Input& i) {
       i.pressKey(Key::B);
       i.pressKey(Key::Escape);
     }},
    {"pointer down",
     [](plat::Input& i) {
       i.pressPointer({100, 200});
     }},
    {"pointer dragged twice",
     [](plat::Input& i) {
       i.movePointer({130, 205});
       i.movePointer({160, 210.5f});
     }},
    {"pointer up and down again",
     [](plat::Input& i) {
       i.releasePointer({160, 210.5f});
       i.pressPointer({400, 300});
     }},
    {"pointer up, then hovering",
     [](plat::Input& i) {
       i.releasePointer({410, 300});
       i.movePointer({500.25f, 499});
     }},
    {"a click within the frame",
     [](plat::Input& i) {
       i.pressPointer({1, 1});
       i.releasePointer({2, 2});
     }},
    {"nothing", [](plat::Input&) {}},
};

TEST(InputChanges, AReplayOfTheChangesLatchesWhatTheLiveInputLatched) {
  plat::Input live;
  plat::Engine replay;
  InputChanges changes;
  for (const auto& [what, feed] : kLiveFrames) {
    feed(live);
    live.beginFrame();
    for (const ScriptInput& input : changes.read(live))
      applyScriptInput(replay, input);
    replay.input().beginFrame();
    EXPECT_TRUE(latched(replay.input()) == latched(live)) << what;
  }
}

TEST(InputChanges, QuietFramesGiveNoLinesAndOtherKeysBecomeAnyPressedAndReleased) {
  plat::Input live;
  InputChanges changes;
  live.beginFrame();
  EXPECT_TRUE(changes.read(live).empty());
  live.pressKey(Key::Space);
  live.beginFrame();
  const std::vector<ScriptInput> expected{KeyEvent{"any", true}, KeyEvent{"any", false}};
  EXPECT_TRUE(changes.read(live) == expected);
  live.beginFrame();  // Space still held: nothing new for the game
  EXPECT_TRUE(changes.read(live).empty());
}

TEST(InputRecorder, WritesTheInputsOfEachFrameAndWhatAReplayNeeds) {
  testing_support::TestFolder folder("record");
  Options options;
  options.seed = 42;
  options.recordFile = folder / "session.txt";
  InputRecorder recorder;
  std::string error;
  ASSERT_TRUE(recorder.open(options, "{\"Coin\": 900}\n", &error)) << error;

  plat::Input input;
  recorder.noteApplied(3, ClickEvent{"PlayButton"});
  recorder.noteApplied(3, KeyEvent{"D", true});  // keys are read from the input state instead
  input.pressKey(Key::D);
  input.beginFrame();
  recorder.capture(3, input, plat::ScreenSize{});
  input.releaseKey(Key::D);
  input.beginFrame();
  recorder.capture(4, input, plat::ScreenSize{1920, 1080});
  recorder.noteApplied(5, AdEvent{AdEvent::Outcome::Reward});
  recorder.noteApplied(5, PauseEvent{});
  recorder.noteApplied(5, ScreenEvent{640, 480});  // the screen is read from the engine instead
  input.beginFrame();
  recorder.capture(5, input, plat::ScreenSize{1920, 1080});
  input.beginFrame();
  recorder.capture(6, input, plat::ScreenSize{1920, 1080, {0, 60, 0, 40}});  // a notch turned up
  ASSERT_TRUE(recorder.finish(7, &error)) << error;

  const auto text = plat::readTextFile(folder / "session.txt", &error);
  ASSERT_TRUE(text) << error;
  const std::vector<ScriptLine> lines = parseInputScript(*text, "session.txt");
  const std::vector<std::pair<int64_t, ScriptInput>> expected = {
      {3, ClickEvent{"PlayButton"}},
      {3, KeyEvent{"D", true}},
      {4, ScreenEvent{1920, 1080}},
      {4, KeyEvent{"D", false}},
      {5, AdEvent{AdEvent::Outcome::Reward}},
      {5, PauseEvent{}},
      {6, ScreenEvent{1920, 1080, {0, 60, 0, 40}}}};
  ASSERT_EQ(lines.size(), expected.size()) << *text;
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].frame, expected[i].first) << i;
    EXPECT_TRUE(lines[i].input == expected[i].second) << i;
  }
  EXPECT_NE(text->find("seed 42"), std::string::npos) << *text;
  EXPECT_NE(text->find("--frames 7 --seed 42 --dt 0.016666666666666666"), std::string::npos)
      << *text;
  EXPECT_EQ(plat::readTextFile(folder / "session.txt.prefs", &error),
            std::optional<std::string>("{\"Coin\": 900}\n"));
}

TEST(InputRecorder, AFileThatCannotBeMadeIsAnError) {
  testing_support::TestFolder folder("record-bad");
  Options options;
  std::filesystem::create_directories(folder / "blocker");
  options.recordFile = folder / "blocker";  // a folder, not a file
  InputRecorder recorder;
  std::string error;
  EXPECT_FALSE(recorder.open(options, "{}\n", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace app
