#include "platform/support/url.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/support/files.h"
#include "platform/support/log.h"
#include "platform/support/printable.h"
#include "platform/test_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct UrlCase {
  std::string url;
  bool web;
};

void PrintTo(const UrlCase& c, std::ostream* out) {
  *out << (c.web ? "accept " : "refuse ") << ::testing::PrintToString(c.url);
}

class WebUrlTest : public ::testing::TestWithParam<UrlCase> {
 protected:
  void SetUp() override { plat::log().clear(); }
  void TearDown() override { plat::log().clear(); }
};

TEST_P(WebUrlTest, IsWebUrlAndOpenWebUrlAgree) {
  const UrlCase& c = GetParam();
  EXPECT_EQ(plat::isWebUrl(c.url), c.web);

  plat::RecordingUrlOpener opener;
  EXPECT_EQ(plat::openWebUrl(opener, c.url), c.web);
  if (c.web) {
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened()[0], c.url);
    EXPECT_TRUE(plat::log().lines().empty());
  } else {
    EXPECT_TRUE(opener.opened().empty());
    ASSERT_EQ(plat::log().lines().size(), 1u);
    const plat::LogLine& line = plat::log().lines()[0];
    EXPECT_EQ(line.level, plat::LogLevel::Warning);
    EXPECT_EQ(line.text.rfind("refusing to open ", 0), 0u) << line.text;
    EXPECT_EQ(line.text.find('\n'), std::string::npos) << "control characters are escaped";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WebUrlTest,
    ::testing::Values(
        // Accepted.
        UrlCase{"http://example.com", true}, UrlCase{"https://example.com", true},
        UrlCase{"https://example.com/privacy?lang=en#top", true}, UrlCase{"HTTP://x", true},
        UrlCase{"HtTpS://Example.COM/", true}, UrlCase{"http://x?y", true},
        UrlCase{"http://x#y", true}, UrlCase{"https://user:pass@host/", true},
        UrlCase{"https://host:8080/path", true}, UrlCase{"https://host:/", true},
        UrlCase{"https://[::1]:443/", true}, UrlCase{"https://[2001:db8::1]", true},
        UrlCase{"https://192.168.0.1/", true}, UrlCase{"https://xn--r8jz45g.jp/", true},
        UrlCase{"https://\xE4\xBE\x8B\xE3\x81\x88.jp/", true},
        UrlCase{"https://example.com/a%20b?q=%0A", true},
        // Refused: other schemes.
        UrlCase{"", false}, UrlCase{"javascript:alert(1)", false},
        UrlCase{"JavaScript://example.com/%0Aalert(1)", false},
        UrlCase{"file:///etc/passwd", false}, UrlCase{"file://host/share", false},
        UrlCase{"ftp://example.com", false}, UrlCase{"mailto:a@example.com", false},
        UrlCase{"data:text/html,<script>alert(1)</script>", false}, UrlCase{"about:blank", false},
        UrlCase{"httpx://example.com", false}, UrlCase{"//example.com", false},
        UrlCase{"example.com", false}, UrlCase{"https:example.com", false},
        UrlCase{"https:/example.com", false}, UrlCase{"-https://example.com", false},
        // Refused: no host.
        UrlCase{"https://", false}, UrlCase{"http://", false}, UrlCase{"https:///path", false},
        UrlCase{"https://?q=1", false}, UrlCase{"https://#top", false},
        UrlCase{"https://user@", false}, UrlCase{"https://user@/path", false},
        UrlCase{"https://:443", false}, UrlCase{"https://\\\\example.com", false},
        UrlCase{"https://[]", false}, UrlCase{"https://[::1", false},
        UrlCase{"https://[::1]x", false}, UrlCase{"https://host:80a", false},
        // Refused: spaces and control characters.
        UrlCase{"https://exa mple.com", false}, UrlCase{"https://example.com/a b", false},
        UrlCase{" https://example.com", false}, UrlCase{"https://example.com ", false},
        UrlCase{"https://example.com\n", false}, UrlCase{"https://example.com/\r\nSet: x", false},
        UrlCase{"https://exa\tmple.com", false}, UrlCase{"https://example.com\x7F", false},
        UrlCase{"https://example.com/\xC2\x85", false}, UrlCase{"https://exa\0mple.com"s, false}));

TEST(UrlOpener, RecordingOpenerRecordsInOrderAndAnswersAsSet) {
  plat::RecordingUrlOpener opener;
  EXPECT_TRUE(opener.open("https://a.example"));
  EXPECT_TRUE(plat::openWebUrl(opener, "https://b.example"));
  ASSERT_EQ(opener.opened().size(), 2u);
  EXPECT_EQ(opener.opened()[0], "https://a.example");
  EXPECT_EQ(opener.opened()[1], "https://b.example");
  opener.setResult(false);
  EXPECT_FALSE(plat::openWebUrl(opener, "https://c.example"));
  EXPECT_EQ(opener.opened().size(), 3u);
  opener.clear();
  EXPECT_TRUE(opener.opened().empty());
}

TEST(UrlOpener, SystemOpenerRefusesNonWebUrlsItself) {
  plat::log().clear();
  plat::SystemUrlOpener opener;
  EXPECT_FALSE(opener.open("javascript:alert(1)"));
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  EXPECT_EQ(plat::log().lines().size(), 2u);
  plat::log().clear();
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
  void set(const std::string& value) { ::setenv(name_, value.c_str(), 1); }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

std::optional<std::string> waitForFile(const fs::path& path) {
  for (int i = 0; i < 500; ++i) {
    if (fs::exists(path)) {
      std::string error;
      return plat::readTextFile(path, &error);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

// A stand-in xdg-open on PATH records its arguments: the URL arrives as one argument, untouched,
// and nothing in it is run by a shell.
TEST(UrlOpener, SystemOpenerPassesTheUrlAsOneArgumentWithoutAShell) {
  testing_support::TestFolder folder("url-test");
  const fs::path record = folder / "arguments";
  const fs::path script = folder / "xdg-open";
  std::string error;
  ASSERT_TRUE(plat::writeFileAtomic(script,
                                    "#!/bin/sh\n"
                                    "printf '%s|%s' \"$#\" \"$1\" > '" +
                                        record.string() +
                                        ".tmp'\n"
                                        "mv '" +
                                        record.string() + ".tmp' '" + record.string() + "'\n",
                                    &error))
      << error;
  ASSERT_EQ(::chmod(script.c_str(), 0755), 0);

  EnvironmentVariable path("PATH");
  path.set(folder.path().string() + ":/usr/bin:/bin");
  const fs::path pwned = folder / "pwned";
  const std::string url =
      "https://example.com/?a=1&b=$(touch%20" + pwned.string() + ")&c=`id`;d='x'|e=\"y\"";
  ASSERT_TRUE(plat::isWebUrl(url));
  {
    plat::SystemUrlOpener opener;
    ASSERT_TRUE(plat::openWebUrl(opener, url));
    const auto arguments = waitForFile(record);
    ASSERT_TRUE(arguments.has_value());
    EXPECT_EQ(*arguments, "1|" + url);
  }
  EXPECT_FALSE(fs::exists(pwned));
}

TEST(UrlOpener, SystemOpenerWithoutXdgOpenWarnsAndReturnsFalse) {
  testing_support::TestFolder folder("url-test-empty");
  EnvironmentVariable path("PATH");
  path.set(folder.path().string());
  plat::log().clear();
  plat::SystemUrlOpener opener;
  EXPECT_FALSE(opener.open("https://example.com"));
  ASSERT_EQ(plat::log().lines().size(), 1u);
  EXPECT_NE(plat::log().lines()[0].text.find("xdg-open"), std::string::npos);
  plat::log().clear();
}

}  // namespace

namespace {

TEST(PrintableText, KeepsValidUtf8AndEscapesTheRest) {
  EXPECT_EQ(plat::printableText("plain text"), "plain text");
  EXPECT_EQ(plat::printableText("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\x83"),
            "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8F\x83");
  EXPECT_EQ(plat::printableText("a\nb\tc\x7F"), "a\\x0ab\\x09c\\x7f");
  EXPECT_EQ(plat::printableText("back\\slash"), "back\\x5cslash");
  EXPECT_EQ(plat::printableText("bad \xFF \xC3 \xC2\x85 \xED\xA0\x80"),
            "bad \\xff \\xc3 \\xc2\\x85 \\xed\\xa0\\x80");
  EXPECT_EQ(plat::printableText(std::string_view("nul\0", 4)), "nul\\x00");
  EXPECT_EQ(plat::printableText("abcdef", 3), "abc...");
}

}  // namespace
