// Submissions are read whole or refused with a reason: every field checked for type and range,
// names of 1 to 16 printable characters, scripts within their size and tick bounds.
#include "board/run_submission.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace board {
namespace {

using Json = nlohmann::json;

// Feeds JSON bodies to parseRunSubmission, which returns a variant holding either the whole
// RunSubmission or a SubmissionProblem with its reason. The body built here is valid, and the
// refusal cases change or remove one field of it, so the reason found can only come from that
// field. Names are also checked directly through validPlayerName.
Json goodBody() {
  return {{"token", "abc"},
          {"name", "Ada"},
          {"version", "1"},
          {"prefs", {{"Coin", 40}, {"Character", "Bo"}}},
          {"script", "3 key D down\n5 key D up\n"},
          {"ticks", 600},
          {"score", 17}};
}

TEST(RunSubmission, ReadsAGoodBodyWhole) {
  const auto parsed = parseRunSubmission(goodBody().dump(), {});
  // The streamed std::get is evaluated only when the assertion fails. On a good parse it would
  // throw, as the variant then holds no problem.
  ASSERT_TRUE(std::holds_alternative<RunSubmission>(parsed))
      << std::get<SubmissionProblem>(parsed).reason;
  const RunSubmission& run = std::get<RunSubmission>(parsed);
  EXPECT_EQ(run.token, "abc");
  EXPECT_EQ(run.name, "Ada");
  EXPECT_EQ(run.version, "1");
  // Variants compare the type they hold as well as the value, so Coin must have been read as an
  // int and Character as a string.
  EXPECT_EQ(run.prefs, (plat::PreferenceValues{{"Coin", 40}, {"Character", std::string("Bo")}}));
  ASSERT_EQ(run.script.size(), 2u);
  EXPECT_EQ(run.script[1].frame, 5);
  EXPECT_EQ(run.ticks, 600);
  EXPECT_EQ(run.score, 17);
}

TEST(RunSubmission, RefusesBadFieldsWithTheirReason) {
  // Several values lie just past a limit: 65 bytes of token, 17 characters of name, 72001 ticks,
  // and a script of 524289 bytes. The input at tick 700 is well formed but comes after the body's
  // 600 ticks. 18446744073709551615 would turn into -1 if it were narrowed to a signed 64-bit
  // number, and it has to be refused by range. The name with two accented letters is only five
  // bytes long, so its characters are refused, not its length.
  struct Case {
    const char* field;
    Json value;  // null: the field is left out
    const char* reason;
  } cases[] = {
      {"token", nullptr, "'token' is missing"},
      {"token", 5, "'token' must be a string"},
      {"token", std::string(65, 'a'), "'token' is longer than 64 bytes"},
      {"name", "", "'name' must be 1 to 16"},
      {"name", std::string(17, 'a'), "'name' must be 1 to 16"},
      {"name", " Ada", "'name' must be 1 to 16"},
      {"name", "Ada\n", "'name' must be 1 to 16"},
      {"name", "\xc3\xa9t\xc3\xa9", "'name' must be 1 to 16"},
      {"version", Json::array(), "'version' must be a string"},
      {"prefs", "Coin", "'prefs' must be an object"},
      {"script", "3 key Q down\n", "'script': script:1:"},
      {"script", "5 key D down\n3 key D up\n", "'script': script:2:"},
      {"script", "700 key D down\n", "'script' has inputs after the run's last tick"},
      {"script", std::string(512 * 1024 + 1, '#'), "'script' is longer than 524288 bytes"},
      {"ticks", 0, "'ticks' must be from 1 to 72000"},
      {"ticks", 72001, "'ticks' must be from 1 to 72000"},
      {"ticks", 18446744073709551615ULL, "'ticks' must be from 1 to 72000"},
      {"ticks", 60.5, "'ticks' must be a whole number"},
      {"score", -1, "'score' must be from 0 to 2147483647"},
      {"score", "17", "'score' must be a whole number"},
  };
  for (const Case& c : cases) {
    Json body = goodBody();
    // Null stands for a missing field here, so this table cannot also test a field that is present
    // with the value null.
    if (c.value.is_null())
      body.erase(c.field);
    else
      body[c.field] = c.value;
    const auto parsed = parseRunSubmission(body.dump(), {});
    // Cut to 200 characters because one body holds a script of over half a megabyte.
    ASSERT_TRUE(std::holds_alternative<SubmissionProblem>(parsed)) << body.dump().substr(0, 200);
    // Only part of the reason is compared. For scripts that is the line number, which leaves the
    // parser's own wording free to change.
    EXPECT_NE(std::get<SubmissionProblem>(parsed).reason.find(c.reason), std::string::npos)
        << std::get<SubmissionProblem>(parsed).reason;
  }
}

TEST(RunSubmission, RefusesBodiesThatAreNoObject) {
  // In turn: nothing at all, valid JSON that is an array, an object cut off, arrays nested 100000
  // deep, and bytes that are not UTF-8. The deep nesting must come back as a problem and not
  // exhaust the stack.
  for (const std::string& body :
       {std::string(""), std::string("[1]"), std::string("{\"token\":"),
        std::string(100000, '[') + std::string(100000, ']'), std::string("\xff\xfe")}) {
    const auto parsed = parseRunSubmission(body, {});
    EXPECT_TRUE(std::holds_alternative<SubmissionProblem>(parsed)) << body.substr(0, 20);
  }
}

TEST(RunSubmission, NamesArePrintableAndShort) {
  // One character and sixteen are the two ends of the allowed length, and a space is fine between
  // other characters.
  for (const char* name : {"A", "Ada Lovelace", "0123456789abcdef", "~!@#$%^&*()_+{}|"})
    EXPECT_TRUE(validPlayerName(name)) << name;
  // A space at the end is refused, and so is a name of 17 characters. 0x7f is the control
  // character just after '~', the last printable one.
  for (const char* name : {"", " ", "0123456789abcdefg", "tab\tbed", "end ", "\x7f"})
    EXPECT_FALSE(validPlayerName(name)) << name;
}

}  // namespace
}  // namespace board
