#pragma once
// Breaks a text into lines of at most `columns` characters at spaces (a word longer than a line
// keeps a line of its own).

#include <string>

namespace tr {

std::string WrapWords(const std::string& text, size_t columns);

}  // namespace tr
