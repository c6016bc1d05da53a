#pragma once
// The world generator. It builds the road from a few floor tiles that are moved forward again and
// again, and dresses each tile, every time it is moved, with roadside buildings and with items
// taken from pools of ready-made copies. What goes on a tile comes from two kinds of pattern: a
// building pattern names the building kind of each roadside slot, an item pattern the item kind and
// height of each slot of the five item lines.
//
// Every copy is made once while the world is built (over many frames, so that the loading bar can
// follow loadingPercent); afterwards copies only move between the parking place and the tiles.

#include <memory>
#include <optional>
#include <vector>

#include "items/item.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "world/building.h"
#include "world/collider_spawn_check.h"
#include "world/floor.h"
#include "world/floor_item_slot.h"
#include "world/item_type.h"
#include "world/pattern_problem.h"
#include "world/pattern_tier.h"
#include "world/queue_floor.h"
#include "world/set_building.h"
#include "world/set_float_item_type.h"
#include "world/set_item.h"

namespace tr {

struct BuildingRow;
struct ItemLine;

class PatternSystem : public plat::Component {
 public:
  PatternSystem();

  // Configured by the level designer.
  int defaulPattern = 0;
  bool isRandomPattern = false;
  std::vector<plat::Vec3> defaultPosBuilding_Left;
  std::vector<plat::Vec3> defaultPosBuilding_Right;
  std::vector<plat::Vec3> defaultPosItem_Left;
  std::vector<plat::Vec3> defaultPosItem_SubLeft;
  std::vector<plat::Vec3> defaultPosItem_Middle;
  std::vector<plat::Vec3> defaultPosItem_SubRight;
  std::vector<plat::Vec3> defaultPosItem_Right;
  std::vector<plat::Handle<plat::Object>> building_Pref;
  std::vector<plat::Handle<plat::Object>> item_Pref;
  plat::Handle<plat::Object> spawnObj_Pref;
  plat::Handle<plat::Object> floor_Pref;
  std::vector<SetBuilding> patternBuilding;
  std::vector<SetItem> patternItem;
  // The stretches of a run in which the item patterns of each tier are drawn; none: every pattern
  // everywhere.
  std::vector<PatternTier> tiers;
  // How far a district's streets run before the next district's begin, the districts coming one
  // after another (by the `district` of the building patterns) and again from the first after the
  // last; 0: one district.
  float districtLength = 0;

  // Built by the generator.
  std::vector<int> amountBuildingSpawn;
  std::vector<int> amountItemSpawn;
  int amountFloorSpawn = 4;
  float nextPosFloor = 32;
  bool loadingComplete = false;
  float loadingPercent = 0;
  static inline plat::Handle<PatternSystem> Instance;
  std::vector<plat::Handle<plat::Object>> building_Obj;
  std::vector<plat::Handle<plat::Object>> item_Obj;
  std::vector<plat::Handle<plat::Object>> floor_Obj;
  std::vector<plat::Handle<Building>> building_Script;
  std::vector<Item_Type> item_Type_Script;
  std::vector<int> amount_Item_Pattern_Left;
  std::vector<int> amount_Item_Pattern_SubLeft;
  std::vector<int> amount_Item_Pattern_Middle;
  std::vector<int> amount_Item_Pattern_SubRight;
  std::vector<int> amount_Item_Pattern_Right;
  std::vector<std::shared_ptr<Floor>> floor_Slot;
  std::vector<std::shared_ptr<FloorItemSlot>> floor_item_Slot;
  // Rearmost tile first, foremost last.
  std::vector<std::shared_ptr<QueueFloor>> queneFloor;
  plat::Handle<plat::Object> spawnObj_Obj;
  plat::Handle<ColliderSpawnCheck> colSpawnCheck;
  int randomPattern = 0;
  int randomItem = 0;
  // The item pattern of the tile laid last (-1: none yet), which the next draw avoids.
  int lastItemPattern = -1;
  plat::Vec3 posFloorLast{0};
  plat::Vec3 posStart{-100, -100, -100};
  plat::Vec3 angleLeft{0, 180, 0};
  plat::Vec3 angleRight{0, 0, 0};
  std::vector<SetFloatItemType> _itemType;
  SetFloatItemType itemTypeMax;
  std::vector<SetFloatItemType> _buildingType;
  SetFloatItemType buildTypeMax;

  // Publishes the generator and starts the build, unless the configuration is broken.
  void start() override;

  // The district of the road at `distance` into the run.
  int DistrictAt(float distance) const;

  // Fills every empty slot list and pattern list with its default.
  void SettingVariableFirst();
  // The first broken invariant of the configuration (pointer relative to this component), or none.
  std::optional<PatternProblem> validate() const;

  // Start-up build, each routine chained from the one before.
  void ConvertPatternToItemTpyeSet();
  void ConvertPatternToBuildingTpyeSet();
  plat::Routine CalAmountItem();
  plat::Routine CalAmountBuilding();
  plat::Routine InitBuilding();
  plat::Routine SetPosStarter();

  // Recycling: poll the trigger, strip the rearmost tile, dress it and put it in front.
  plat::Routine WaitCheckFloor();
  plat::Routine SetPosFloor();
  plat::Routine AddBuilding();
  // `rearZ`: the world z of the tile's rear edge where it will be laid (its place in the run
  // decides the tier of its item pattern).
  void AddBuildingToFloor(QueueFloor& floor, float rearZ = 0);

  // Building rows.
  void CheckAddBuilding_Left(int i, int j, QueueFloor& floor);
  void CheckAddBuilding_Right(int i, int j, QueueFloor& floor);
  void SetPosBuilding_Left(int i, int j, QueueFloor& floor);
  void SetPosBuilding_Right(int i, int j, QueueFloor& floor);

  // Item lines.
  void CheckTypeItemFormAdd(QueueFloor& floor, int i);
  void AddItemWihtType_Left(QueueFloor& floor, int slotIndex, int type);
  void AddItemWihtType_SubLeft(QueueFloor& floor, int slotIndex, int type);
  void AddItemWihtType_Middle(QueueFloor& floor, int slotIndex, int type);
  void AddItemWihtType_SubRight(QueueFloor& floor, int slotIndex, int type);
  void AddItemWihtType_Right(QueueFloor& floor, int slotIndex, int type);
  void SetPosItem_Left_For_Type(int i, int j, int countItem, QueueFloor& floor, float height);
  void SetPosItem_SubLeft_For_Type(int i, int j, int countItem, QueueFloor& floor, float height);
  void SetPosItem_Middle_For_Type(int i, int j, int countItem, QueueFloor& floor, float height);
  void SetPosItem_SubRight_For_Type(int i, int j, int countItem, QueueFloor& floor, float height);
  void SetPosItem_Right_For_Type(int i, int j, int countItem, QueueFloor& floor, float height);
  void ReturnItemWithType(Item& _item);
  void ReturnItem(Item& _item, int itemID);

  // World reset: strips every tile, gives everything back and lays the road out again.
  void Reseted();

  // The tile that AddBuilding has taken off the queue to dress it, or none.
  const QueueFloor* DressingFloor() const { return dressingFloor.get(); }

  template <class V>
  void fields(V& v) {
    v("defaulPattern", defaulPattern);
    v("isRandomPattern", isRandomPattern);
    v("defaultPosBuilding_Left", defaultPosBuilding_Left);
    v("defaultPosBuilding_Right", defaultPosBuilding_Right);
    v("defaultPosItem_Left", defaultPosItem_Left);
    v("defaultPosItem_SubLeft", defaultPosItem_SubLeft);
    v("defaultPosItem_Middle", defaultPosItem_Middle);
    v("defaultPosItem_SubRight", defaultPosItem_SubRight);
    v("defaultPosItem_Right", defaultPosItem_Right);
    v("building_Pref", building_Pref);
    v("item_Pref", item_Pref);
    v("spawnObj_Pref", spawnObj_Pref);
    v("floor_Pref", floor_Pref);
    v("patternBuilding", patternBuilding);
    v("patternItem", patternItem);
    v("tiers", tiers);
    v("districtLength", districtLength);
  }

 private:
  // Draws the item pattern of a tile whose rear edge lies at world z `rearZ`; `fromZ` is where the
  // runner stands, or the start line while the road is laid out from the start.
  int DrawItemPattern(float rearZ, float fromZ);
  // The runner's world z, 0 (the start line) while there is none.
  float RunnerZ() const;
  // Draws the building pattern of `floor` among those of the district at its place in the run.
  int DrawBuildingPattern(QueueFloor& floor, float rearZ, float fromZ);
  // How far into the run the road at world z lies, seen from `fromZ`.
  float DistanceAt(float z, float fromZ) const;
  void PlaceBuildings(QueueFloor& floor);
  // The lowest slot of the row from `from` on that asks for `kind` and is free (the row's length
  // when none is).
  int NextFreeSlot(const BuildingRow& row, int kind, int from, const QueueFloor& floor) const;
  void CheckAddBuildingOnRow(const BuildingRow& row, int i, int j, QueueFloor& floor);
  void SetPosBuildingOnRow(const BuildingRow& row, int i, int j, QueueFloor& floor);
  void CountItemsOnLine(const ItemLine& line, int firstSlot);
  void AddItemOnLine(const ItemLine& line, QueueFloor& floor, int slotIndex, int type);
  void SetPosItemOnLine(const ItemLine& line, int i, int j, int countItem, QueueFloor& floor,
                        float height);

  // Stripping, shared by the recycling (one step per frame) and the reset (all at once).
  void ClearBuildingSlot(QueueFloor& floor, int i);
  void ClearItemSlot(QueueFloor& floor, int j);
  void GiveBackFirstItem(QueueFloor& floor);
  void GiveBackFirstBuilding(QueueFloor& floor);
  void StripAtOnce(QueueFloor& floor);
  // The wait between two steps of a recycling cycle: a frame, or none once the runner has
  // reached the advanced trigger (the cycle then catches up at once).
  plat::WaitAwaiter NextRecyclingStep() const;
  // The world moves back toward the origin once its rearmost tile lies this far out: every
  // position then stays below 1024, where a float still resolves a twentieth of a millimetre
  // and a frame's step rounds by well under a thousandth.
  static constexpr float kShiftBackFrom = 512;
  void ShiftWorldBack();

  void CreateBuildingCopies(int kind);
  void CreateItemCopies(int kind);
  void CreateTile(int t);
  void CreateSpawnTrigger();

  // The tile that AddBuilding has taken off the queue while it dresses it.
  std::shared_ptr<QueueFloor> dressingFloor;
  // Per kind of building, where PlaceBuildings looks for a free slot next on the left and on the
  // right row (kept between tiles, so that placing allocates nothing).
  std::vector<int> leftSlotFrom_, rightSlotFrom_;
};

}  // namespace tr
