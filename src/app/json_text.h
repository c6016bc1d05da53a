#pragma once
// JSON values as the trace writes them: the same value gives the same bytes on every machine,
// compiler and locale.

#include <string>
#include <string_view>

namespace app {

// A quoted string with quotes, backslashes and control characters escaped.
void appendJsonString(std::string& out, std::string_view text);

// Fixed at 4 decimals, trailing zeros trimmed down to one ("5.0", "0.1", "5.0167"); negative zero
// is written "0.0" and a value that is not finite `null`.
void appendJsonNumber(std::string& out, double value);

}  // namespace app
