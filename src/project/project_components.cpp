/*
 * Registers the Analytics component under the name data files use.
 */
#include "project/project_components.h"

#include "project/analytics.h"

namespace tr {

void registerProjectComponents(plat::DataRegistry& registry) {
  registry.addComponent<Analytics>("Analytics");
}

}  // namespace tr
