// Any text as a preferences file. The reader accepts it or says what is wrong, never anything
// else; what it accepts, the store writes back so that it reads again as the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "platform/prefs/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const auto values = plat::parsePreferences(text, &problem);
  if (!values) {
    if (problem.empty()) std::abort();  // a rejected file must say why
    return 0;
  }
  plat::Preferences store;
  for (const auto& [key, value] : *values) {
    if (const int* number = std::get_if<int>(&value))
      store.setInt(key, *number);
    else
      store.setString(key, std::get<std::string>(value));
  }
  const auto again = plat::parsePreferences(store.serialize(), &problem);
  if (!again || *again != *values) std::abort();
  return 0;
}
