#include "frontend/word_wrap.h"

#include <string_view>

namespace tr {

namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The next word of `text` from `at` on (empty at the end), moving `at` past it.
std::string_view NextWord(std::string_view text, size_t& at) {
  while (at < text.size() && IsSpace(text[at]))
    ++at;
  const size_t start = at;
  while (at < text.size() && !IsSpace(text[at]))
    ++at;
  return text.substr(start, at - start);
}

}  // namespace

std::string WrapWords(const std::string& text, size_t columns) {
  std::string out;
  size_t line = 0;
  size_t at = 0;
  for (std::string_view word = NextWord(text, at); !word.empty(); word = NextWord(text, at)) {
    if (line > 0 && line + 1 + word.size() > columns) {
      out += '\n';
      line = 0;
    } else if (line > 0) {
      out += ' ';
      ++line;
    }
    out += word;
    line += word.size();
  }
  return out;
}

}  // namespace tr
