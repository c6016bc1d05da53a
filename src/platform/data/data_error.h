#pragma once
// A problem in the data files: one message naming the file, the JSON pointer of the bad value,
// what is wrong and what was expected.

#include <stdexcept>
#include <string>

namespace plat {

class DataError : public std::runtime_error {
 public:
  DataError(const std::string& file, const std::string& pointer, const std::string& message)
      : std::runtime_error(file + ":" + (pointer.empty() ? "/" : pointer) + ": " + message) {}
};

}  // namespace plat
