/*
 * Registers RunProgress as a component and MissionTable as an asset kind for the data files.
 */
#include "meta/meta_components.h"

#include "meta/mission_table.h"
#include "meta/run_progress.h"

namespace tr {

void registerMetaComponents(plat::DataRegistry& registry) {
  registry.addComponent<RunProgress>("RunProgress");
  registry.addAssetKind<MissionTable>("missionTables");
}

}  // namespace tr
