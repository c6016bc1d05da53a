#include "app/text_numbers.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace app {

std::optional<uint64_t> parseUnsigned(std::string_view text) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<double> parseReal(std::string_view text) {
  // Floating-point from_chars is missing from older C++ libraries; a classic-locale stream is not.
  std::istringstream in{std::string(text)};
  in.imbue(std::locale::classic());
  double value = 0;
  in >> std::noskipws >> value;
  if (in.fail() || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace app
