// The files a session writes never overwrite the ones it reads or keeps.
#include "app/output_paths.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/test_folder.h"

namespace {

namespace fs = std::filesystem;
using app::Options;
using testing_support::TestFolder;

// One set of options and the clash it should give. The set function changes options that already
// name the preferences file, and the message is only searched for, so a fragment is enough.
struct ClashCase {
  const char* name;
  std::function<void(Options&, const TestFolder&)> set;
  std::string message;  // a part of the message; empty: no clash
};

// The folder holds real files because different spellings of one path have to be recognised as the
// same file: through sub/.., through ./ and through a symbolic link.
TEST(OutputClash, NoOutputMayBeAFileTheSessionReadsOrAnotherOutput) {
  TestFolder folder("output-clash");
  const fs::path data = folder / "data";
  fs::create_directories(data);
  std::ofstream(data / "game.json") << "{}";
  std::ofstream(folder / "prefs.json") << "{\"Coin\": 5000}";
  std::ofstream(folder / "moves.txt") << "0 key D down\n";
  fs::create_symlink(folder / "moves.txt", folder / "link.txt");
  // The path sub/.. leads back to the folder only if sub exists.
  fs::create_directories(folder / "sub");
  const std::vector<ClashCase> cases = {
      {"separate files",
       [](Options& o, const TestFolder& f) {
         o.traceFile = f / "trace.jsonl";
         o.recordFile = f / "rec.txt";
         o.inputFile = f / "moves.txt";
         o.screenshotFile = f / "shot.png";
       },
       ""},
      {"trace is the preferences file",
       [](Options& o, const TestFolder& f) { o.traceFile = f / "sub" / ".." / "prefs.json"; },
       "--trace " + (folder / "sub" / ".." / "prefs.json").string() +
           ": that is the preferences file"},
      {"record is the preferences backup",
       [](Options& o, const TestFolder& f) { o.recordFile = f / "prefs.json.bak"; },
       "--record " + (folder / "prefs.json.bak").string() + ": that is the preferences backup"},
      {"the recording's copy is the preferences file",
       [](Options& o, const TestFolder& f) {
         // A recording named prefs keeps its preferences copy in prefs.prefs, so the preferences
         // file is moved there to make the two meet.
         o.recordFile = f / "prefs";
         o.prefsFile = f / "prefs.prefs";
       },
       "--record (its preferences copy)"},
      {"trace is the input script through a link",
       [](Options& o, const TestFolder& f) {
         o.inputFile = f / "moves.txt";
         o.traceFile = f / "link.txt";
       },
       "--trace " + (folder / "link.txt").string() + ": that is the input script"},
      {"screenshot over the input script",
       [](Options& o, const TestFolder& f) {
         o.inputFile = f / "moves.txt";
         o.screenshotFile = f / "moves.txt";
       },
       "--screenshot"},
      {"trace over a data file",
       [](Options& o, const TestFolder& f) { o.traceFile = f / "data" / "game.json"; },
       "inside the data folder"},
      {"record into the data folder, a new file",
       [](Options& o, const TestFolder& f) { o.recordFile = f / "data" / "new.txt"; },
       "inside the data folder"},
      {"trace and record are one file",
       [](Options& o, const TestFolder& f) {
         // The file doesn't exist yet, so the clash has to be found from the two paths alone.
         o.recordFile = f / "out.txt";
         o.traceFile = f / "./out.txt";
       },
       "--trace writes that file already"},
      {"the layout over the trace",
       [](Options& o, const TestFolder& f) {
         o.traceFile = f / "out.txt";
         // The layout is the output refused, and the message names the trace as the one that has
         // the file.
         o.layoutFile = f / "out.txt";
       },
       "--layout " + (folder / "out.txt").string() + ": --trace writes that file already"},
      {"trace and layout on one stream",
       [](Options& o, const TestFolder&) {
         // Two outputs may share standard output, though they may not share a file.
         o.traceFile = "/dev/stdout";
         o.layoutFile = "/dev/stdout";
       },
       ""},
      {"a name that only starts like the data folder",
       [](Options& o, const TestFolder& f) { o.traceFile = f / "data-trace.jsonl"; }, ""},
  };
  for (const ClashCase& c : cases) {
    Options options;
    // Set before the case runs so that a case can replace it; the call below passes whatever path
    // is left.
    options.prefsFile = folder / "prefs.json";
    c.set(options, folder);
    const auto clash = app::outputClash(options, data, options.prefsFile);
    if (c.message.empty()) {
      // The text after the check is built only when it fails, and then clash holds a value to
      // print.
      EXPECT_FALSE(clash) << c.name << ": " << *clash;
    } else {
      // Has to end the test when there is no clash, as the next check reads the value.
      ASSERT_TRUE(clash) << c.name;
      EXPECT_NE(clash->find(c.message), std::string::npos) << c.name << ": " << *clash;
    }
  }
}

// The options are the same in both calls, and only the last argument decides. With nullopt there
// is no preferences file, so a trace to prefs.json is allowed; once that path is passed as the
// preferences file, the same trace clashes.
TEST(OutputClash, AStoreKeptInMemoryHasNoFileToProtect) {
  TestFolder folder("output-memory");
  Options options;
  options.traceFile = folder / "prefs.json";
  EXPECT_FALSE(app::outputClash(options, folder / "data", std::nullopt));
  EXPECT_TRUE(app::outputClash(options, folder / "data", folder / "prefs.json"));
}

}  // namespace
