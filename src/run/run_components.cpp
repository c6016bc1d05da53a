/*
 * Binds two component classes to string names, which must match the spelling in the data.
 */
#include "run/run_components.h"

#include "run/game_attribute.h"
#include "run/game_controller.h"

namespace tr {

void registerRunComponents(plat::DataRegistry& registry) {
  registry.addComponent<GameAttribute>("GameAttribute");
  registry.addComponent<GameController>("GameController");
}

}  // namespace tr
