#pragma once
// Text from outside (a file's bytes, a URL) made safe for one line of the debug log: valid UTF-8
// is kept; control characters, backslashes and bytes that are not valid UTF-8 are written as \xNN.

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// At most `longest` bytes of the input are shown; "..." marks a cut.
std::string printableText(std::string_view text, size_t longest = 200);

}  // namespace plat
