// Any text as a preferences file. The reader accepts it or says what is wrong, never anything
// else; every value it leaves out comes with a reason; what it accepts, the store writes back so
// that it reads again as the same values, with nothing left out.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  std::vector<std::string> skipped;
  const auto values = plat::parsePreferences(text, &problem, &skipped);
  if (!values) {
    if (problem.empty()) std::abort();  // a rejected file must say why
    return 0;
  }
  for (const std::string& why : skipped)
    if (why.empty()) std::abort();
  plat::Preferences store;
  for (const auto& [key, value] : *values) {
    if (const int* number = std::get_if<int>(&value))
      store.setInt(key, *number);
    else
      store.setString(key, std::get<std::string>(value));
  }
  skipped.clear();
  const auto again = plat::parsePreferences(store.serialize(), &problem, &skipped);
  if (!again || *again != *values || !skipped.empty()) std::abort();
  return 0;
}
