// The file helpers every reader and writer of the game goes through: only regular files of a
// bounded size are read, and a write that fails is reported.
#include "platform/support/files.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/test_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TestFolder;

// Checks reading and line writing against real files, a pipe and device nodes, so that the
// system's own behaviour is part of the test. Each row here is one path that readTextFile() must
// turn down, with the byte limit to pass and the words its message must contain. The write tests
// go through LineFile from open() to close(), where the result of the writes is asked for. Files
// made on the way live in a TestFolder of the test's own.
struct Refused {
  const char* name;
  fs::path path;
  size_t limit;
  std::string reason;  // a part of the message
};

TEST(ReadTextFile, RefusesWhatIsNoBoundedRegularFileAndNeverWaits) {
  TestFolder folder("read-refused");
  // Opening a pipe for reading normally blocks until a writer comes, and none does here.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  // The unnamed stream closes at the end of the statement, so all 100 bytes are on disk before the
  // read with limit 99.
  std::ofstream(folder / "big.txt") << std::string(100, 'x');
  const std::vector<Refused> cases = {
      {"folder", folder.path(), plat::kMaxTextFileBytes, "it is a folder"},
      {"pipe with no writer", folder / "pipe", plat::kMaxTextFileBytes, "not a regular file"},
      {"endless device", "/dev/zero", plat::kMaxTextFileBytes, "not a regular file"},
      {"over the limit", folder / "big.txt", 99, "larger than 99 bytes"},
      {"missing", folder / "absent.txt", plat::kMaxTextFileBytes, "cannot open"},
  };
  ::alarm(20);  // a read that waits for a writer or reads without end kills the test
  for (const Refused& c : cases) {
    std::string error;
    EXPECT_FALSE(plat::readTextFile(c.path, &error, c.limit).has_value()) << c.name;
    EXPECT_NE(error.find(c.path.string()), std::string::npos) << c.name << ": " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  ::alarm(0);
}

TEST(ReadTextFile, ReadsARegularFileUpToTheLimitWhole) {
  TestFolder folder("read-good");
  // The explicit length 5 keeps the zero byte and what follows it; without it the text would end
  // after the newline. The limit passed below equals the size, 70008, so the limit itself is still
  // allowed.
  const std::string text = std::string(70000, 'a') + std::string("\n\0end", 5) + "zzz";
  std::ofstream(folder / "f.txt", std::ios::binary) << text;
  std::string error;
  EXPECT_EQ(plat::readTextFile(folder / "f.txt", &error, text.size()), text) << error;
}

TEST(LineFile, AFailedWriteIsReportedWhenTheFileIsClosed) {
  plat::LineFile file;
  std::string error;
  // On Linux this device opens normally and fails writes as a full disk would, so the fault can't
  // show at open().
  ASSERT_TRUE(file.open("/dev/full", &error)) << error;
  for (int i = 0; i < 3; ++i)
    file.writeLine("a line that has nowhere to go");
  EXPECT_FALSE(file.close(&error));
  EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

TEST(LineFile, AGoodFileClosesWithoutFault) {
  TestFolder folder("line-file");
  plat::LineFile file;
  std::string error;
  ASSERT_TRUE(file.open(folder / "lines.txt", &error)) << error;
  file.writeLine("one");
  file.writeLine("two");
  EXPECT_TRUE(file.close(&error)) << error;
  EXPECT_EQ(plat::readTextFile(folder / "lines.txt", &error), "one\ntwo\n");
  EXPECT_TRUE(plat::LineFile().close(&error));  // never opened
}

}  // namespace
