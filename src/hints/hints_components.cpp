/*
 * Registers FirstRunHints under the name data files use for it.
 */
#include "hints/hints_components.h"

#include "hints/first_run_hints.h"

namespace tr {

void registerHintsComponents(plat::DataRegistry& registry) {
  registry.addComponent<FirstRunHints>("FirstRunHints");
}

}  // namespace tr
