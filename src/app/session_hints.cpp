/*
 * options.hints wins; otherwise hints need a window session without bot or input file.
 */
#include "app/session_hints.h"

namespace app {

bool hintsFromStart(const Options& options, Front front) {
  if (options.hints) return true;
  return front == Front::Window && !options.bot && !options.inputFile;
}

}  // namespace app
