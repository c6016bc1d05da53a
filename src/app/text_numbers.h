#pragma once
// Numbers typed by people on the command line and in input scripts. The whole text must be the
// number; the C locale is used whatever the process's locale is.

#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// Decimal digits only: no sign, no spaces; nothing when out of range.
std::optional<uint64_t> parseUnsigned(std::string_view text);

// A finite decimal number such as "12", "-3.5" or "1e-3"; nothing for "inf", "nan" or overflow.
std::optional<double> parseReal(std::string_view text);

}  // namespace app
