#include "frontend/word_wrap.h"

#include <sstream>

namespace tr {

std::string WrapWords(const std::string& text, size_t columns) {
  std::istringstream words(text);
  std::string word, out;
  size_t line = 0;
  while (words >> word) {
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
