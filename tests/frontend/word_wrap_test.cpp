/*
 * Checks tr::WrapWords against a table of texts, column limits and expected results.
 */
#include "frontend/word_wrap.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(WrapWords, BreaksAtSpacesWithinTheColumns) {
  struct Case {
    std::string text;
    size_t columns;
    std::string wrapped;
  };
  // Twelve columns hold "coins in one" exactly, while "Collect 50 coins" would need 16. A word
  // longer than the limit, like the 20-letter one, stays whole on its own line.
  const std::vector<Case> cases = {
      {"Collect 50 coins in one run", 12, "Collect 50\ncoins in one\nrun"},
      {"Collect 50 coins in one run", 100, "Collect 50 coins in one run"},
      {"  spaces\tand\n breaks   count  as one ", 100, "spaces and breaks count as one"},
      {"a supercalifragilistic word", 6, "a\nsupercalifragilistic\nword"},
      {"exactly ten", 11, "exactly ten"},
      {"exactly ten", 10, "exactly\nten"},
      {"", 10, ""},
      {"   ", 10, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tr::WrapWords(c.text, c.columns), c.wrapped) << "'" << c.text << "'";
  }
}

}  // namespace
