// Districts: the building patterns of one district dress the road for districtLength units of the
// run, then the next district's, cycling after the last; the sky follows the district of the tile
// under the runner, moving toward its look rather than jumping to it.
#include <gtest/gtest.h>

#include <set>

#include "platform/render/atmosphere.h"
#include "presentation/district_sky.h"
#include "world_fixture.h"

namespace {

using world_test::WorldFixture;

class Districts : public WorldFixture {
 protected:
  // Building patterns of districts 0, 0, 1, 2 (pattern i puts i + 1 houses on the left).
  void SetUp() override {
    addBuildingKind("House");
    addItemKind("Coin", tr::TypeItem::Coin);
    generator.patternBuilding.clear();
    for (int district : {0, 0, 1, 2}) {
      tr::SetBuilding p;
      p.district = district;
      generator.patternBuilding.push_back(p);
    }
  }
};

TEST_F(Districts, FollowOneAnotherAlongTheRunAndCycle) {
  generator.districtLength = 600;
  const std::vector<std::pair<float, int>> cases{{0, 0},    {599, 0},  {600, 1}, {1300, 2},
                                                 {1800, 0}, {2500, 1}, {-5, 0}};
  for (const auto& [distance, district] : cases)
    EXPECT_EQ(generator.DistrictAt(distance), district) << "at " << distance;
  generator.districtLength = 0;
  EXPECT_EQ(generator.DistrictAt(1300), 0) << "one district without a length";
}

TEST_F(Districts, TilesAreDressedWithTheBuildingPatternsOfTheirDistrict) {
  generator.districtLength = 100;
  buildWorld();
  plat::Object& runner = addRunner(-5);
  std::set<int> seen;
  for (int cycle = 0; cycle < 12; ++cycle) {
    const float rearZ = generator.posFloorLast.z - generator.nextPosFloor / 2;
    runner.setPosition(plat::Vec3(0, 0, generator.colSpawnCheck->headParent->position().z));
    finishCycle();
    const int district = static_cast<int>(rearZ / 100) % 3;
    EXPECT_EQ(generator.queneFloor.back()->district, district) << "tile at " << rearZ;
    EXPECT_EQ(generator.patternBuilding[generator.randomPattern].district, district);
    seen.insert(district);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Districts, TheSkyMovesTowardTheLookOfTheDistrictUnderTheRunnerWithinItsBlendTime) {
  buildWorld();
  plat::Object& sky = engine.scene().createObject("Districts");
  auto& atmosphere = *sky.addComponent<plat::Atmosphere>();
  auto& districtSky = *sky.addComponent<tr::DistrictSky>();
  districtSky.blendSeconds = 1;
  tr::DistrictLook park;
  park.skyZenith = plat::Color{0.4f, 0.7f, 0.3f, 1};
  districtSky.looks = {tr::DistrictLook{}, park};
  atmosphere.skyZenith = tr::DistrictLook{}.skyZenith;
  step(5);
  EXPECT_EQ(atmosphere.skyZenith, tr::DistrictLook{}.skyZenith) << "still the first district";
  // Without a runner, the rearmost tile's district counts.
  generator.queneFloor.front()->district = 1;
  step();
  EXPECT_NE(atmosphere.skyZenith, tr::DistrictLook{}.skyZenith);
  EXPECT_NE(atmosphere.skyZenith, park.skyZenith) << "no jump to the new look";
  step(60);
  EXPECT_EQ(atmosphere.skyZenith, park.skyZenith);
  // A district beyond the looks takes them from the first again.
  generator.queneFloor.front()->district = 2;
  step(60);
  EXPECT_EQ(atmosphere.skyZenith, tr::DistrictLook{}.skyZenith);
}

}  // namespace
