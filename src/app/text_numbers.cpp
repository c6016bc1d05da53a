#include "app/text_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace app {

std::optional<uint64_t> parseUnsigned(std::string_view text) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

namespace {

// Characters of `text` from `at` on that are decimal digits.
size_t digitsFrom(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9')
    ++end;
  return end - at;
}

// Whether the whole text is [+-]digits[.digits][(e|E)[+-]digits], with a digit in the
// mantissa: exactly what strtod reads in the C locale, never hex, "inf" or "nan".
bool isDecimal(std::string_view text) {
  size_t at = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  size_t mantissa = digitsFrom(text, at);
  at += mantissa;
  if (at < text.size() && text[at] == '.') {
    const size_t fraction = digitsFrom(text, at + 1);
    mantissa += fraction;
    at += 1 + fraction;
  }
  if (mantissa == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const size_t exponent = digitsFrom(text, at);
    if (exponent == 0) return false;
    at += exponent;
  }
  return at == text.size();
}

}  // namespace

std::optional<double> parseReal(std::string_view text) {
  // Floating-point from_chars is missing from older C++ libraries, and a stream drags the
  // locale machinery into the page's module. strtod rounds correctly; the program never leaves
  // the C locale, whose decimal point is '.'.
  if (!isDecimal(text)) return std::nullopt;
  const std::string copy(text);
  const double value = std::strtod(copy.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace app
