/*
 * Registers the runner's Controller with the data registry under its name.
 */
#include "player/player_components.h"

#include "player/controller.h"

namespace tr {

void registerPlayerComponents(plat::DataRegistry& registry) {
  registry.addComponent<Controller>("Controller");
}

}  // namespace tr
