#include "world/register_world_components.h"

#include "world/building.h"
#include "world/collider_spawn_check.h"
#include "world/pattern_system.h"

namespace tr {

namespace {

// Reads the generator's fields as every component's are read, then checks the road invariants, so
// that broken road data is refused at load time with its file and JSON pointer.
void readCheckedPatternSystem(plat::Component& component, plat::FieldReader& reader) {
  auto& generator = static_cast<PatternSystem&>(component);
  reader.readRecord(reader.currentComponentJson(), reader.currentComponentPointer(), generator,
                    {"type"});
  if (auto problem = generator.validate())
    reader.fail(reader.currentComponentPointer() + problem->pointer, problem->message);
}

}  // namespace

void registerWorldComponents(plat::DataRegistry& registry) {
  registry.addComponent<PatternSystem>("PatternSystem");
  plat::mutableComponentType<PatternSystem>().read = &readCheckedPatternSystem;
  registry.addComponent<ColliderSpawnCheck>("ColliderSpawnCheck");
  registry.addComponent<Building>("Building");
}

}  // namespace tr
