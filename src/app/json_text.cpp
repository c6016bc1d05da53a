/*
 * Appends JSON strings and numbers to the caller's string, leaving what is already there
 * untouched. Strings are escaped one byte at a time, so bytes of 0x20 and above other than quotes
 * and backslashes, UTF-8 included, pass through as they are. Numbers are printed by the C library
 * first and then rebuilt, which removes the locale's decimal point and surplus zeros.
 */
#include "app/json_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

namespace {

constexpr int kDecimals = 4;

void appendControl(std::string& out, char c) {
  switch (c) {
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default: {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(c));
      out += code;
    }
  }
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      appendControl(out, c);
    } else {
      out += c;
    }
  }
  out += '"';
}

void appendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The largest finite double prints 309 digits before the point.
  char buffer[400];
  const int size = std::snprintf(buffer, sizeof buffer, "%.*f", kDecimals, value);
  const std::string_view printed(buffer, static_cast<size_t>(size));
  // Rebuild around our own '.', whatever decimal point the locale printed.
  const std::string_view whole = printed.substr(0, printed.find_first_not_of("-0123456789"));
  std::string_view fraction = printed.substr(printed.size() - kDecimals);
  // "0167" stays whole and "5000" becomes "5". For "0000" the search returns npos, adding 1 wraps
  // to 0, and the minimum of 1 keeps one zero.
  fraction = fraction.substr(0, std::max<size_t>(fraction.find_last_not_of('0') + 1, 1));
  // -0.00001 prints as "-0.0000" and loses its sign here; -0.5 keeps its "-0".
  out += (whole == "-0" && fraction == "0") ? "0" : whole;
  out += '.';
  out += fraction;
}

}  // namespace app
