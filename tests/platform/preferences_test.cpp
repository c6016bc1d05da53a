#include "platform/prefs/preferences.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/engine.h"
#include "platform/support/files.h"
#include "platform/support/log.h"
#include "platform/test_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::Preferences;
using testing_support::TestFolder;

std::string readAll(const fs::path& path) {
  std::string error;
  auto text = plat::readTextFile(path, &error);
  EXPECT_TRUE(text.has_value()) << error;
  return text.value_or("");
}

void writeRaw(const fs::path& path, const std::string& text) {
  std::string error;
  ASSERT_TRUE(plat::writeFileAtomic(path, text, &error)) << error;
}

std::vector<std::string> warnings() {
  std::vector<std::string> out;
  for (const auto& line : plat::log().lines()) {
    if (line.level == plat::LogLevel::Warning) out.push_back(line.text);
  }
  return out;
}

// The names in a folder, sorted.
std::vector<std::string> listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::log().clear(); }
  void TearDown() override { plat::log().clear(); }

  TestFolder folder_{"prefs-test"};
  fs::path file_ = folder_ / "prefs.json";
  fs::path backup_ = folder_ / "prefs.json.bak";
  fs::path corrupt_ = folder_ / "prefs.json.corrupt";
};

TEST_F(PreferencesTest, MemoryOnlyStoreKeepsValuesAndTouchesNoFile) {
  Preferences prefs;
  EXPECT_FALSE(prefs.fileBacked());
  prefs.setInt("Coin", 250);
  prefs.setString("Player_1", "True");
  EXPECT_TRUE(prefs.dirty());
  prefs.save();
  EXPECT_FALSE(prefs.dirty());
  EXPECT_EQ(prefs.getInt("Coin"), 250);
  EXPECT_EQ(prefs.getString("Player_1"), "True");
  EXPECT_TRUE(warnings().empty());
}

TEST_F(PreferencesTest, MissingFileGivesAnEmptyStoreSilently) {
  Preferences prefs(file_);
  EXPECT_TRUE(prefs.fileBacked());
  EXPECT_EQ(prefs.size(), 0u);
  EXPECT_FALSE(prefs.dirty());
  EXPECT_TRUE(plat::log().lines().empty());
  EXPECT_TRUE(listing(folder_.path()).empty());
}

TEST_F(PreferencesTest, DefaultsOnRead) {
  Preferences prefs(file_);
  EXPECT_EQ(prefs.getInt("Coin"), 0);
  EXPECT_EQ(prefs.getInt("Coin", -7), -7);
  EXPECT_EQ(prefs.getString("Player_3"), "");
  EXPECT_EQ(prefs.getString("Player_3", "False"), "False");
  EXPECT_FALSE(prefs.hasKey("Coin"));
  // Reading never creates a key.
  EXPECT_EQ(prefs.size(), 0u);
  EXPECT_FALSE(prefs.dirty());
}

TEST_F(PreferencesTest, RoundTripThroughTheFileAndARestart) {
  {
    Preferences prefs(file_);
    prefs.setInt("Coin", 250);
    prefs.setInt("Score", INT_MAX);
    prefs.setInt("low", INT_MIN);
    prefs.setInt("SelectPlayer", 3);
    prefs.setString("Player_1", "True");
    prefs.setString("text",
                    "quote \" backslash \\ newline \n tab \t \xC3\xA9t\xC3\xA9 \xE2\x82\xAC");
    prefs.setString("empty", "");
    prefs.setString("", "empty key");
    prefs.setString("a/b~c", "pointer characters");
    prefs.save();
    EXPECT_FALSE(prefs.dirty());
  }
  Preferences again(file_);
  EXPECT_EQ(again.size(), 9u);
  EXPECT_EQ(again.getInt("Coin"), 250);
  EXPECT_EQ(again.getInt("Score"), INT_MAX);
  EXPECT_EQ(again.getInt("low"), INT_MIN);
  EXPECT_EQ(again.getInt("SelectPlayer"), 3);
  EXPECT_EQ(again.getString("Player_1"), "True");
  EXPECT_EQ(again.getString("text"),
            "quote \" backslash \\ newline \n tab \t \xC3\xA9t\xC3\xA9 \xE2\x82\xAC");
  EXPECT_TRUE(again.hasKey("empty"));
  EXPECT_EQ(again.getString("empty", "x"), "");
  EXPECT_EQ(again.getString(""), "empty key");
  EXPECT_EQ(again.getString("a/b~c"), "pointer characters");
  EXPECT_FALSE(again.dirty());
  EXPECT_TRUE(warnings().empty());
}

TEST_F(PreferencesTest, FileIsHumanReadableJsonWithSortedKeys) {
  Preferences prefs(file_);
  prefs.setString("Player_1", "True");
  prefs.setInt("privacy_policy", 1);
  prefs.setInt("Coin", 250);
  prefs.setInt("Score", -3);
  prefs.save();
  EXPECT_EQ(readAll(file_),
            "{\n"
            "  \"Coin\": 250,\n"
            "  \"Player_1\": \"True\",\n"
            "  \"Score\": -3,\n"
            "  \"privacy_policy\": 1\n"
            "}\n");
  // No temporary file is left behind, and there was no earlier copy to keep.
  EXPECT_EQ(listing(folder_.path()), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, ParentFoldersAreCreated) {
  const fs::path nested = folder_ / "a" / "b" / "prefs.json";
  Preferences prefs(nested);
  prefs.setInt("Coin", 1);
  prefs.save();
  EXPECT_EQ(Preferences(nested).getInt("Coin"), 1);
}

TEST_F(PreferencesTest, ASetReplacesAValueOfEitherType) {
  Preferences prefs(file_);
  prefs.setInt("k", 5);
  EXPECT_EQ(prefs.getString("k"), "");
  EXPECT_EQ(prefs.getString("k", "dflt"), "dflt");
  prefs.setString("k", "five");
  EXPECT_EQ(prefs.getString("k"), "five");
  EXPECT_EQ(prefs.getInt("k"), 0);
  EXPECT_EQ(prefs.getInt("k", 9), 9);
  EXPECT_TRUE(prefs.hasKey("k"));
  prefs.save();
  EXPECT_EQ(Preferences(file_).getString("k"), "five");

  prefs.setInt("k", 6);
  prefs.save();
  Preferences again(file_);
  EXPECT_EQ(again.getInt("k"), 6);
  EXPECT_EQ(again.getString("k"), "");
  EXPECT_EQ(again.size(), 1u);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllPersist) {
  {
    Preferences prefs(file_);
    prefs.setInt("Coin", 10);
    prefs.setInt("Score", 20);
    prefs.setString("Player_1", "True");
    prefs.save();
    prefs.deleteKey("Score");
    EXPECT_FALSE(prefs.hasKey("Score"));
    EXPECT_EQ(prefs.getInt("Score"), 0);
    prefs.save();
  }
  {
    Preferences prefs(file_);
    EXPECT_FALSE(prefs.hasKey("Score"));
    EXPECT_EQ(prefs.getInt("Coin"), 10);
    prefs.deleteAll();
    EXPECT_EQ(prefs.size(), 0u);
    EXPECT_FALSE(prefs.hasKey("Coin"));
    EXPECT_EQ(prefs.getString("Player_1"), "");
    EXPECT_TRUE(prefs.dirty());
    prefs.save();
  }
  EXPECT_EQ(readAll(file_), "{}\n");
  Preferences again(file_);
  EXPECT_EQ(again.size(), 0u);
  EXPECT_TRUE(warnings().empty());
}

TEST_F(PreferencesTest, NothingIsWrittenWhenNothingChanged) {
  // An unchanged store on a missing file creates nothing.
  {
    Preferences prefs(file_);
    prefs.save();
    prefs.save();
    EXPECT_TRUE(listing(folder_.path()).empty());
  }
  {
    Preferences prefs(file_);
    prefs.setInt("Coin", 5);
    prefs.save();
  }
  Preferences prefs(file_);
  // Replace the file behind the store's back: a save that wrote would overwrite this.
  const std::string marker = "{\"Coin\": 5, \"marker\": \"untouched\"}";
  writeRaw(file_, marker);

  prefs.save();
  EXPECT_EQ(readAll(file_), marker);

  // Setting the value a key already holds, deleting a missing key and clearing nothing are no
  // changes either.
  prefs.setInt("Coin", 5);
  prefs.deleteKey("absent");
  EXPECT_FALSE(prefs.dirty());
  prefs.save();
  EXPECT_EQ(readAll(file_), marker);

  // A change and its undoing leave the file's contents as they were: no write.
  prefs.setInt("Coin", 6);
  prefs.setInt("Coin", 5);
  EXPECT_TRUE(prefs.dirty());
  prefs.save();
  EXPECT_FALSE(prefs.dirty());
  EXPECT_EQ(readAll(file_), marker);

  // A real change writes.
  prefs.setInt("Coin", 7);
  prefs.save();
  EXPECT_EQ(Preferences(file_).getInt("Coin"), 7);

  Preferences empty;
  empty.deleteAll();
  EXPECT_FALSE(empty.dirty());
  EXPECT_TRUE(warnings().empty());
}

TEST_F(PreferencesTest, OnlyTheStoresOwnSaveWrites) {
  Preferences prefs(file_);
  prefs.setInt("Coin", 1);
  EXPECT_FALSE(fs::exists(file_));  // a set alone never writes
  prefs.save();
  EXPECT_TRUE(fs::exists(file_));
}

struct CorruptCase {
  const char* name;
  std::string contents;
  std::string reason;  // a part of the warning
};

void PrintTo(const CorruptCase& c, std::ostream* out) {
  *out << c.name;
}

class CorruptPreferencesTest : public PreferencesTest,
                               public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptPreferencesTest, WarnsOnceUsesDefaultsAndKeepsTheFileAside) {
  const CorruptCase& c = GetParam();
  writeRaw(file_, c.contents);

  Preferences prefs(file_);
  const auto lines = warnings();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(plat::log().lines().size(), 1u);  // nothing else was logged either
  EXPECT_NE(lines[0].find(file_.string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(corrupt_.string()), std::string::npos) << lines[0];

  EXPECT_EQ(prefs.size(), 0u);
  EXPECT_EQ(prefs.getInt("Coin"), 0);
  EXPECT_EQ(prefs.getInt("Coin", 11), 11);
  EXPECT_EQ(prefs.getString("Player_1"), "");

  EXPECT_FALSE(fs::exists(file_));
  ASSERT_TRUE(fs::exists(corrupt_));
  EXPECT_EQ(readAll(corrupt_), c.contents);

  // The next saves write a new file and leave the corrupt copy alone.
  prefs.setInt("Coin", 3);
  prefs.save();
  prefs.setInt("Score", 4);
  prefs.save();
  EXPECT_EQ(readAll(corrupt_), c.contents);
  EXPECT_EQ(warnings().size(), 1u);
  Preferences again(file_);
  EXPECT_EQ(again.getInt("Coin"), 3);
  EXPECT_EQ(again.getInt("Score"), 4);
  EXPECT_EQ(warnings().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, CorruptPreferencesTest,
    ::testing::Values(
        CorruptCase{"truncated", "{\"Coin\": 5,", "bad JSON"}, CorruptCase{"empty", "", "bad JSON"},
        CorruptCase{"garbage", "\x01\x02 not json", "bad JSON"},
        CorruptCase{"trailing_text", "{\"Coin\": 5} extra", "bad JSON"},
        CorruptCase{"comment", "{\"Coin\": 5 /* five */}", "bad JSON"},
        CorruptCase{"invalid_utf8", "{\"Player_1\": \"\xFF\"}", "bad JSON"},
        CorruptCase{"array", "[1, 2]", "array"}, CorruptCase{"number", "42", "number"},
        CorruptCase{"string", "\"Coin\"", "string"}, CorruptCase{"null_document", "null", "null"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

struct BadValueCase {
  const char* name;
  std::string key;
  std::string value;   // JSON text
  std::string reason;  // a part of the warning
};

void PrintTo(const BadValueCase& c, std::ostream* out) {
  *out << c.name;
}

class BadValueTest : public PreferencesTest, public ::testing::WithParamInterface<BadValueCase> {};

// One value the store cannot hold costs that value alone: the privacy choice and the unlocks
// beside it load, and the file stays where it is until the next change writes it.
TEST_P(BadValueTest, CostsThatValueAloneWithAWarningNamingItsKey) {
  const BadValueCase& c = GetParam();
  const std::string contents = "{\"Player_1\": \"True\", \"privacy_policy\": 1, \"" + c.key +
                               "\": " + c.value + ", \"Score\": 70}";
  writeRaw(file_, contents);

  Preferences prefs(file_);
  const auto lines = warnings();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(file_.string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("\"" + c.key + "\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
  EXPECT_EQ(prefs.size(), 3u);
  EXPECT_FALSE(prefs.hasKey(c.key));
  EXPECT_EQ(prefs.getString("Player_1"), "True");
  EXPECT_EQ(prefs.getInt("privacy_policy"), 1);
  EXPECT_EQ(prefs.getInt("Score"), 70);
  EXPECT_FALSE(prefs.dirty());
  prefs.save();
  EXPECT_EQ(listing(folder_.path()), std::vector<std::string>{"prefs.json"});
  EXPECT_EQ(readAll(file_), contents);

  // The next change writes the file without the bad value; the backup keeps the file as it was.
  prefs.setInt("Score", 80);
  prefs.save();
  EXPECT_EQ(readAll(backup_), contents);
  Preferences again(file_);
  EXPECT_EQ(again.getInt("Score"), 80);
  EXPECT_EQ(again.getInt("privacy_policy"), 1);
  EXPECT_EQ(warnings().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, BadValueTest,
    ::testing::Values(BadValueCase{"fraction", "Coin", "1.5", "/Coin"},
                      BadValueCase{"whole_float", "Coin", "2.0", "fraction"},
                      BadValueCase{"boolean", "Player_2", "true", "boolean"},
                      BadValueCase{"null_value", "SelectPlayer", "null", "null"},
                      BadValueCase{"nested_object", "Coin", "{\"a\": 1}", "object"},
                      BadValueCase{"nested_array", "Coin", "[1]", "array"},
                      BadValueCase{"above_int32", "Coin", "2147483648", "32-bit"},
                      BadValueCase{"below_int32", "Coin", "-2147483649", "32-bit"},
                      BadValueCase{"huge_unsigned", "Coin", "18446744073709551615", "32-bit"},
                      BadValueCase{"escaped_pointer", "a/b~c", "false", "/a~1b~0c"}),
    [](const ::testing::TestParamInfo<BadValueCase>& info) {
      return std::string(info.param.name);
    });

// A value stored as the other type reads as the default, with one warning naming the key.
TEST_F(PreferencesTest, AValueOfTheOtherTypeReadsAsTheDefaultWithAWarning) {
  writeRaw(file_, "{\"Coin\": \"500\", \"Player_1\": 1, \"Score\": 9}");
  Preferences prefs(file_);
  EXPECT_TRUE(warnings().empty());  // the file cannot know which type a key should have
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(prefs.getInt("Coin"), 0);
    EXPECT_EQ(prefs.getString("Player_1", "False"), "False");
  }
  const auto lines = warnings();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"Coin\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("a string, not an integer"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"Player_1\""), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find("an integer, not a string"), std::string::npos) << lines[1];
  EXPECT_EQ(prefs.getInt("Score"), 9);
  EXPECT_EQ(warnings().size(), 2u);
}

// A corrupt file beside a good backup: the player keeps what the backup holds, the bad file is
// kept aside, and the next save writes the file again without touching the backup.
TEST_F(PreferencesTest, ACorruptFileFallsBackToItsGoodBackup) {
  writeRaw(backup_, "{\"Coin\": 40, \"Player_1\": \"True\"}");
  writeRaw(file_, "{\"Coin\": 4");

  Preferences prefs(file_);
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find("loaded its backup"), std::string::npos) << warnings()[0];
  EXPECT_EQ(prefs.getInt("Coin"), 40);
  EXPECT_EQ(prefs.getString("Player_1"), "True");
  EXPECT_EQ(readAll(corrupt_), "{\"Coin\": 4");

  prefs.save();
  EXPECT_EQ(Preferences(file_).getInt("Coin"), 40);
  EXPECT_EQ(readAll(backup_), "{\"Coin\": 40, \"Player_1\": \"True\"}");
  EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(PreferencesTest, ACorruptFileAndACorruptBackupAreBothKeptAside) {
  writeRaw(file_, "{\"Coin\": 4");
  writeRaw(backup_, "{oops");
  Preferences prefs(file_);
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find("starting with empty preferences"), std::string::npos);
  EXPECT_EQ(prefs.size(), 0u);
  EXPECT_EQ(readAll(corrupt_), "{\"Coin\": 4");
  EXPECT_EQ(readAll(folder_ / "prefs.json.bak.corrupt"), "{oops");
  prefs.setInt("Coin", 1);
  prefs.save();
  prefs.setInt("Coin", 2);
  prefs.save();  // the second save keeps the first as the backup
  EXPECT_EQ(Preferences(file_).getInt("Coin"), 2);
  EXPECT_EQ(Preferences(backup_).getInt("Coin"), 1);
}

TEST_F(PreferencesTest, ThirtyTwoBitLimitsAndAByteOrderMarkLoad) {
  writeRaw(file_, "\xEF\xBB\xBF{\"max\": 2147483647, \"min\": -2147483648, \"s\": \"x\"}");
  Preferences prefs(file_);
  EXPECT_TRUE(warnings().empty());
  EXPECT_EQ(prefs.getInt("max"), INT_MAX);
  EXPECT_EQ(prefs.getInt("min"), INT_MIN);
  EXPECT_EQ(prefs.getString("s"), "x");
}

TEST_F(PreferencesTest, CorruptCopiesAreNumberedAndNeverOverwritten) {
  writeRaw(corrupt_, "first");
  writeRaw(folder_ / "prefs.json.corrupt.1", "second");
  writeRaw(file_, "third");
  Preferences prefs(file_);
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find("prefs.json.corrupt.2"), std::string::npos) << warnings()[0];
  EXPECT_EQ(readAll(corrupt_), "first");
  EXPECT_EQ(readAll(folder_ / "prefs.json.corrupt.1"), "second");
  EXPECT_EQ(readAll(folder_ / "prefs.json.corrupt.2"), "third");
  EXPECT_FALSE(fs::exists(file_));
}

struct UnreadableCase {
  const char* name;
  std::function<void(const fs::path&)> make;  // puts something unreadable at the path
  std::string reason;                         // a part of the warning
};

void PrintTo(const UnreadableCase& c, std::ostream* out) {
  *out << c.name;
}

const std::string kProgress = "{\"Coin\": 5000, \"Player_1\": \"True\"}";

// Runs `body` in a child process as a user who owns none of the test's files (when the tests run
// as root, who may read everything); its exit code, 0 when every check in it held.
int asAnotherUser(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

class UnreadableTest : public PreferencesTest,
                       public ::testing::WithParamInterface<UnreadableCase> {};

// A file that cannot be read is not corrupt: it stays as it is, the run keeps its values in memory
// and nothing writes over it, at exit neither.
TEST_P(UnreadableTest, StaysInPlaceAndIsNeverWrittenOver) {
  const UnreadableCase& c = GetParam();
  fs::permissions(folder_.path(), fs::perms::all);
  c.make(file_);
  const auto before = listing(folder_.path());
  const int failed = asAnotherUser([&] {
    int failures = 0;
    const auto check = [&failures](bool ok, const std::string& what) {
      if (!ok) std::fprintf(stderr, "failed: %s\n", what.c_str());
      failures += ok ? 0 : 1;
    };
    plat::log().clear();
    {
      Preferences prefs(file_);
      const auto lines = warnings();
      check(lines.size() == 1, "one warning");
      const std::string line = lines.empty() ? "" : lines[0];
      check(line.find("cannot be read") != std::string::npos, line);
      check(line.find(c.reason) != std::string::npos, line);
      check(line.find("not saved") != std::string::npos, line);
      check(line.find("corrupt") == std::string::npos, line);
      prefs.setInt("Coin", 7);
      check(prefs.getInt("Coin") == 7, "the value is kept in memory");
      prefs.save();
      prefs.flush();
    }
    return failures;
  });
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(listing(folder_.path()), before);
  if (fs::is_regular_file(file_)) {
    fs::permissions(file_, fs::perms::owner_read);
    EXPECT_EQ(readAll(file_), kProgress);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, UnreadableTest,
    ::testing::Values(
        UnreadableCase{"permission_denied",
                       [](const fs::path& file) {
                         writeRaw(file, kProgress);
                         fs::permissions(file, fs::perms::none);
                       },
                       "Permission denied"},
        UnreadableCase{"folder", [](const fs::path& file) { fs::create_directories(file); },
                       "folder"},
        UnreadableCase{"pipe",
                       [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0); },
                       "not a regular file"}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) {
      return std::string(info.param.name);
    });

// Behind a missing file, an unreadable backup is left alone in the same way.
TEST_F(PreferencesTest, AnUnreadableBackupBehindAMissingFileIsNeverWrittenOver) {
  fs::create_directories(backup_);
  {
    Preferences prefs(file_);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_NE(warnings()[0].find("cannot be read"), std::string::npos) << warnings()[0];
    prefs.setInt("Coin", 1);
    prefs.save();
    prefs.setInt("Coin", 2);
    prefs.flush();
  }
  EXPECT_EQ(listing(folder_.path()), std::vector<std::string>{"prefs.json.bak"});
  EXPECT_TRUE(fs::is_directory(backup_));
}

TEST_F(PreferencesTest, ThePreviousGoodCopyIsKeptAsBak) {
  {
    Preferences prefs(file_);
    prefs.setInt("Coin", 1);
    prefs.save();
    EXPECT_FALSE(fs::exists(backup_));  // there was no earlier copy
    const std::string first = readAll(file_);
    prefs.setInt("Coin", 2);
    prefs.save();
    EXPECT_EQ(readAll(backup_), first);
    const std::string second = readAll(file_);
    prefs.setInt("Coin", 3);
    prefs.save();
    EXPECT_EQ(readAll(backup_), second);
  }
  // A store that read the file keeps what it read.
  const std::string third = readAll(file_);
  Preferences prefs(file_);
  prefs.setInt("Coin", 4);
  prefs.save();
  EXPECT_EQ(readAll(backup_), third);
  EXPECT_EQ(Preferences(backup_).getInt("Coin"), 3);
  EXPECT_TRUE(warnings().empty());
}

TEST_F(PreferencesTest, AMissingFileFallsBackToTheBak) {
  {
    Preferences prefs(file_);
    prefs.setInt("Coin", 100);
    prefs.setString("Player_2", "True");
    prefs.save();
    prefs.setInt("Coin", 200);
    prefs.save();
  }
  // A kill between the two renames of an older scheme, or a user's mistake: only the copy is left.
  fs::remove(file_);

  Preferences prefs(file_);
  const auto lines = warnings();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(file_.string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(backup_.string()), std::string::npos) << lines[0];
  EXPECT_EQ(prefs.getInt("Coin"), 100);
  EXPECT_EQ(prefs.getString("Player_2"), "True");

  // The file is restored by the next save, and the copy stays.
  EXPECT_TRUE(prefs.dirty());
  prefs.save();
  EXPECT_EQ(Preferences(file_).getInt("Coin"), 100);
  EXPECT_EQ(Preferences(backup_).getInt("Coin"), 100);
  EXPECT_EQ(warnings().size(), 1u);
}

TEST_F(PreferencesTest, ACorruptBakBehindAMissingFileIsKeptAside) {
  writeRaw(backup_, "{oops");
  Preferences prefs(file_);
  const auto lines = warnings();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(backup_.string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("bad JSON"), std::string::npos) << lines[0];
  EXPECT_EQ(prefs.size(), 0u);
  EXPECT_FALSE(fs::exists(backup_));
  EXPECT_EQ(readAll(folder_ / "prefs.json.bak.corrupt"), "{oops");
  prefs.setInt("Coin", 1);
  prefs.save();
  EXPECT_EQ(Preferences(file_).getInt("Coin"), 1);
}

TEST_F(PreferencesTest, AnUnwritableLocationWarnsOncePerFailureAndKeepsTheValues) {
  // A regular file where a folder should be: no write can succeed, even as root.
  writeRaw(folder_ / "blocker", "not a folder");
  const fs::path file = folder_ / "blocker" / "prefs.json";

  Preferences prefs(file);
  EXPECT_TRUE(plat::log().lines().empty());  // missing, as far as anyone can tell
  prefs.setInt("Coin", 42);
  prefs.save();
  ASSERT_EQ(warnings().size(), 1u);
  EXPECT_NE(warnings()[0].find("cannot save preferences"), std::string::npos) << warnings()[0];
  EXPECT_NE(warnings()[0].find("prefs.json"), std::string::npos) << warnings()[0];
  EXPECT_EQ(prefs.getInt("Coin"), 42);
  EXPECT_TRUE(prefs.dirty());

  // The engine saves every frame: no new attempt, so no new warning, until something changes.
  for (int frame = 0; frame < 100; ++frame)
    prefs.save();
  EXPECT_EQ(warnings().size(), 1u);

  prefs.setString("Player_1", "True");
  prefs.save();
  EXPECT_EQ(warnings().size(), 2u);
  EXPECT_EQ(prefs.getInt("Coin"), 42);
  EXPECT_EQ(prefs.getString("Player_1"), "True");
}

// A write that failed (a full disk) is tried again at exit, when there may be room again.
TEST_F(PreferencesTest, AFailedWriteIsTriedAgainByAFlushAndAtExit) {
  writeRaw(folder_ / "blocker", "not a folder");
  const fs::path file = folder_ / "blocker" / "prefs.json";
  {
    plat::Engine engine;
    engine.setPreferences(std::make_unique<Preferences>(file));
    engine.prefs().setInt("Coin", 1055);
    engine.step(1.0f / 60);  // the end of a frame saves, and fails
    ASSERT_EQ(warnings().size(), 1u);
    engine.step(1.0f / 60);
    fs::remove(folder_ / "blocker");  // room again
    engine.step(1.0f / 60);
    EXPECT_TRUE(engine.prefs().dirty());  // no change since the failure: no new attempt yet
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_EQ(Preferences(file).getInt("Coin"), 1055);

  // flush() tries again at once; save() waits for the next change.
  writeRaw(folder_ / "other", "not a folder");
  const fs::path second = folder_ / "other" / "prefs.json";
  Preferences prefs(second);
  prefs.setInt("Coin", 7);
  prefs.save();
  fs::remove(folder_ / "other");
  prefs.save();
  EXPECT_FALSE(fs::exists(second));
  prefs.flush();
  EXPECT_FALSE(prefs.dirty());
  EXPECT_EQ(Preferences(second).getInt("Coin"), 7);
}

TEST_F(PreferencesTest, InvalidUtf8IsWrittenAsReplacementCharacters) {
  Preferences prefs(file_);
  prefs.setString("name", "a\xFFz");
  prefs.save();
  EXPECT_TRUE(warnings().empty());
  EXPECT_EQ(Preferences(file_).getString("name"), "a\xEF\xBF\xBDz");
}

class EnvironmentVariable {
 public:
  explicit EnvironmentVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
  }
  ~EnvironmentVariable() {
    if (saved_) {
      ::setenv(name_, saved_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  void set(const char* value) { ::setenv(name_, value, 1); }
  void unset() { ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(DefaultPreferencesPath, FollowsXdgThenHomeThenTheWorkingFolder) {
  EnvironmentVariable dataHome("XDG_DATA_HOME");
  EnvironmentVariable home("HOME");

  dataHome.set("/data/home");
  home.set("/home/player");
  EXPECT_EQ(plat::defaultPreferencesPath(), fs::path("/data/home/tilerunner/prefs.json"));

  dataHome.unset();
  EXPECT_EQ(plat::defaultPreferencesPath(),
            fs::path("/home/player/.local/share/tilerunner/prefs.json"));
  dataHome.set("");
  EXPECT_EQ(plat::defaultPreferencesPath(),
            fs::path("/home/player/.local/share/tilerunner/prefs.json"));
  dataHome.set("relative/data");  // the XDG specification says to ignore relative paths
  EXPECT_EQ(plat::defaultPreferencesPath(),
            fs::path("/home/player/.local/share/tilerunner/prefs.json"));

  home.unset();
  dataHome.unset();
  EXPECT_EQ(plat::defaultPreferencesPath(), fs::path("tilerunner-prefs.json"));
  home.set("");
  EXPECT_EQ(plat::defaultPreferencesPath(), fs::path("tilerunner-prefs.json"));
}

}  // namespace

namespace {

// plat::readTextFile, which the store reads with: a folder once read as an empty file.
TEST(ReadTextFile, AFolderIsNotAnEmptyFile) {
  testing_support::TestFolder folder("read-text-file");
  std::string error;
  EXPECT_FALSE(plat::readTextFile(folder.path(), &error).has_value());
  EXPECT_NE(error.find(folder.path().string()), std::string::npos) << error;
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

}  // namespace
