#include "world/register_world_components.h"

#include "world/building.h"
#include "world/collider_spawn_check.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

// Reads the generator's fields as every component's are read, then checks the road invariants, so
// that broken road data is refused at load time with its file and JSON pointer. A road from data
// needs buildings and items to lay: without either kind the run waits for ever.
void readCheckedPatternSystem(plat::Component& component, plat::FieldReader& reader) {
  auto& generator = static_cast<PatternSystem&>(component);
  const std::string& at = reader.currentComponentPointer();
  reader.readRecord(reader.currentComponentJson(), at, generator, {"type"});
  if (auto problem = generator.validate()) reader.fail(at + problem->pointer, problem->message);
  if (generator.building_Pref.empty())
    reader.fail(at + "/building_Pref", "needs at least one building template");
  if (generator.item_Pref.empty())
    reader.fail(at + "/item_Pref", "needs at least one item template");
}

}  // namespace

void registerWorldComponents(plat::DataRegistry& registry) {
  registry.addComponent<PatternSystem>("PatternSystem");
  plat::mutableComponentType<PatternSystem>().read = &readCheckedPatternSystem;
  registry.addComponent<ColliderSpawnCheck>("ColliderSpawnCheck");
  registry.addComponent<Building>("Building");
}

}  // namespace tr
