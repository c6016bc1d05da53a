/*
 * Checks that parseReal accepts a text only when the whole of it is a finite decimal number, and
 * otherwise gives an empty optional. One test runs a table of accepted and refused spellings, the
 * other prints doubles and reads them back. Both compare with exact equality, so a near miss
 * fails.
 */
#include "app/text_numbers.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(TextNumbers, ARealIsTheWholeTextAsADecimalNumber) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  const std::vector<Case> cases = {
      {"12", 12},
      {"-3.5", -3.5},
      {"+0.25", 0.25},
      {".5", 0.5},
      {"5.", 5},
      {"1e-3", 1e-3},
      {"2.5E+2", 250},
      {"0.016666666666666666", 0.016666666666666666},
      {"1e-400", 0},  // below the smallest double: zero, as a decimal reader rounds it
      {"", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {" 2", std::nullopt},
      {"2 ", std::nullopt},
      {"2s", std::nullopt},
      {"1/60", std::nullopt},
      {"1,5", std::nullopt},
      {"0x10", std::nullopt},
      {"0x1p3", std::nullopt},
      {"inf", std::nullopt},
      {"-infinity", std::nullopt},
      {"nan", std::nullopt},
      {"1e999", std::nullopt},
      {"--1", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseReal(c.text), c.value) << "'" << c.text << "'";
  }
}

TEST(TextNumbers, ARealReadsBackEveryBitOfTheShortestText) {
  for (double value : {0.1, 1.0 / 3, 640.123456789, -1e-300, 1.7976931348623157e308}) {
    char text[40];
    // Seventeen significant digits tell any two doubles apart, so exact reading must restore the
    // value: 0.1 goes through as 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    EXPECT_EQ(parseReal(text), value) << text;
  }
}

}  // namespace
}  // namespace app
