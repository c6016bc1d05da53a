/*
 * Recounts the generator's tiles, items and buildings from the lists themselves and words the
 * first mismatch it meets. The tiles are gathered once and checked first, then the copies listed
 * on them are tallied by address and compared with the generator's full lists of copies. Nothing
 * is kept between calls.
 */
#include "pool_invariants.h"

#include <map>
#include <vector>

namespace soak {

namespace {

// Null entries are passed on as they are, for brokenTileInvariant to report.
std::vector<const tr::QueueFloor*> allTiles(const tr::PatternSystem& world) {
  std::vector<const tr::QueueFloor*> tiles;
  for (const auto& tile : world.queneFloor)
    tiles.push_back(tile.get());
  if (const tr::QueueFloor* dressing = world.DressingFloor()) tiles.push_back(dressing);
  return tiles;
}

std::string brokenTileInvariant(const std::vector<const tr::QueueFloor*>& tiles, int expected) {
  if (static_cast<int>(tiles.size()) != expected)
    return std::to_string(tiles.size()) + " tiles instead of " + std::to_string(expected);
  std::map<const plat::Object*, int> floors;
  for (const tr::QueueFloor* tile : tiles) {
    if (!tile || !tile->floorObj) return "a tile without its floor object";
    if (++floors[tile->floorObj.get()] > 1) return "a floor object on two tiles";
  }
  return {};
}

std::string brokenItemInvariant(const tr::PatternSystem& world,
                                const std::vector<const tr::QueueFloor*>& tiles) {
  // Where each copy is listed: free pools count 1000 per listing, tiles 1.
  std::map<const tr::Item*, int> listed;
  // Item kinds count from 1 and pools from 0: itemList of entry 0 may hold only copies with itemID
  // 1.
  for (size_t kind = 0; kind < world.item_Type_Script.size(); ++kind)
    for (const auto& item : world.item_Type_Script[kind].itemList) {
      if (!item) return "a destroyed item copy in a free pool";
      if (item->itemID != static_cast<int>(kind) + 1)
        return "item copy '" + item->object().name() + "' in the free pool of another kind";
      listed[item.get()] += 1000;
    }
  for (const tr::QueueFloor* tile : tiles)
    for (const auto& item : tile->getItem) {
      if (!item) return "a destroyed item copy on a tile";
      listed[item.get()] += 1;
    }
  for (const auto& copy : world.item_Obj) {
    if (!copy) return "an item copy was destroyed";
    const tr::Item* item = copy->getComponent<tr::Item>();
    // An unlisted copy gets a 0 here and is reported as in 0 pools and on 0 tiles. A sum of 1001
    // reads as one pool and one tile, 2 as two tiles; the split holds while a copy has fewer than
    // 1000 tile listings.
    const int where = listed[item];
    if (where != 1000 && where != 1)
      return "item copy '" + copy->name() + "' is in " + std::to_string(where / 1000) +
             " free pools and on " + std::to_string(where % 1000) + " tiles";
  }
  // The loop above left an entry for each copy made, so a larger map means some listing points to
  // an item outside item_Obj.
  if (listed.size() != world.item_Obj.size()) return "a listed item that the generator never made";
  return {};
}

std::string brokenBuildingInvariant(const tr::PatternSystem& world,
                                    const std::vector<const tr::QueueFloor*>& tiles) {
  std::map<const tr::Building*, int> onTiles;
  for (const tr::QueueFloor* tile : tiles)
    for (const auto& building : tile->getBuilding) {
      if (!building) return "a destroyed building copy on a tile";
      onTiles[building.get()] += 1;
    }
  for (const auto& building : world.building_Script) {
    if (!building) return "a building copy was destroyed";
    const int where = onTiles[building.get()];
    const std::string name = building->object().name();
    if (where > 1) return "building copy '" + name + "' on " + std::to_string(where) + " tiles";
    // Fails both ways: active with a count of 0, or inactive with a count of 1.
    if (building->buildingActive != (where == 1))
      return "building copy '" + name + "' is " +
             (building->buildingActive ? "active on no tile" : "on a tile but not active");
  }
  if (onTiles.size() > world.building_Script.size())
    return "a building on a tile that the generator never made";
  return {};
}

}  // namespace

std::string brokenPoolInvariant(const tr::PatternSystem& world) {
  // The order matters: the item and building checks dereference each tile, and only a passed tile
  // check has ruled out null ones.
  const std::vector<const tr::QueueFloor*> tiles = allTiles(world);
  std::string broken = brokenTileInvariant(tiles, world.amountFloorSpawn);
  if (broken.empty()) broken = brokenItemInvariant(world, tiles);
  if (broken.empty()) broken = brokenBuildingInvariant(world, tiles);
  return broken;
}

}  // namespace soak
