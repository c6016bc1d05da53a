#pragma once
// A broken invariant of the road configuration: where (a JSON pointer relative to the generator's
// component entry, e.g. "/patternItem/2/itemType_Left") and what is wrong.

#include <string>

namespace tr {

struct PatternProblem {
  std::string pointer;
  std::string message;
};

}  // namespace tr
