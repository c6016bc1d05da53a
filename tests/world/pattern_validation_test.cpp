// Broken road configuration is refused before the build, with the place and the reason.
#include <gtest/gtest.h>

#include <functional>

#include "world_fixture.h"

namespace {

using tr::PatternSystem;
using tr::TypeItem;
using world_test::WorldFixture;

// One way to break a sound configuration, and the report expected for it: the path of the field
// and a part of the message.
struct BrokenCase {
  const char* name;
  // Also gets the template scene, because some cases need a template object that lacks something.
  std::function<void(PatternSystem&, plat::Scene& templates)> breakIt;
  const char* pointer;
  const char* says;
};

// Serves both plain and parameterized tests. GetParam has a value only in the latter, so SetUp
// must not call it.
class PatternValidation : public WorldFixture, public ::testing::WithParamInterface<BrokenCase> {
 protected:
  void SetUp() override {
    // One sound template of each sort takes index 0, so a template added by a case is reported at
    // index 1.
    addBuildingKind("House");
    addItemKind("Coin", TypeItem::Coin);
    // Two patterns let a case break the second and show that the path carries the right index.
    // They also make 0 to 1 the valid range of defaulPattern.
    generator.patternItem.resize(2);
  }
};

TEST_F(PatternValidation, AWellFormedConfigurationPasses) {
  // The baseline for the broken cases: the unbroken set-up reports nothing, so a problem found
  // there comes from breakIt.
  EXPECT_FALSE(generator.validate());
}

TEST_P(PatternValidation, NamesTheBrokenFieldAndWhy) {
  GetParam().breakIt(generator, engine.templates());
  const auto problem = generator.validate();
  // Stops here when nothing is reported, since the lines below read through problem.
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->pointer, GetParam().pointer);
  // Looks for a fragment only, so the wording around it may change, while the path above must
  // match exactly.
  EXPECT_NE(problem->message.find(GetParam().says), std::string::npos) << problem->message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternValidation,
    ::testing::Values(
        BrokenCase{"no_building_pattern",
                   [](PatternSystem& g, auto&) { g.patternBuilding.clear(); }, "/patternBuilding",
                   "at least one"},
        BrokenCase{"no_item_pattern", [](PatternSystem& g, auto&) { g.patternItem.clear(); },
                   "/patternItem", "at least one"},
        BrokenCase{"pattern_of_a_tier_that_is_not_there",
                   [](PatternSystem& g, auto&) {
                     g.tiers.resize(2);
                     // Tiers count from 0, so with two of them 2 is the first index past the end.
                     g.patternItem[1].tier = 2;
                   },
                   "/patternItem/1/tier", "tiers holds 2 tiers"},
        BrokenCase{"building_pattern_of_a_negative_district",
                   [](PatternSystem& g, auto&) { g.patternBuilding[0].district = -1; },
                   "/patternBuilding/0/district", "districts count from 0"},
        BrokenCase{"negative_district_length",
                   [](PatternSystem& g, auto&) { g.districtLength = -600; }, "/districtLength",
                   "0 (one district) or more"},
        BrokenCase{"tier_that_ends_before_it_begins",
                   [](PatternSystem& g, auto&) {
                     // The end of 400 lies before the start of 500. An end of 0 is a different
                     // matter: it leaves a tier open, as the later tiers in the draw tests do.
                     g.tiers = {tr::PatternTier{500, 400}};
                   },
                   "/tiers/0/untilDistance", "before it begins"},
        BrokenCase{"default_pattern_past_the_end",
                   [](PatternSystem& g, auto&) { g.defaulPattern = 2; }, "/defaulPattern",
                   "0 to 1"},
        BrokenCase{"default_pattern_negative",
                   [](PatternSystem& g, auto&) { g.defaulPattern = -1; }, "/defaulPattern",
                   "is -1"},
        BrokenCase{"building_rows_of_unequal_length",
                   [](PatternSystem& g, auto&) { g.defaultPosBuilding_Right.pop_back(); },
                   "/defaultPosBuilding_Right", "7 slots"},
        BrokenCase{"item_lines_of_unequal_length",
                   [](PatternSystem& g, auto&) { g.defaultPosItem_SubRight.resize(40); },
                   "/defaultPosItem_SubRight", "40 slots"},
        BrokenCase{
            "building_line_longer_than_its_row",
            [](PatternSystem& g, auto&) { g.patternBuilding[0].stateBuilding_Left.resize(9); },
            "/patternBuilding/0/stateBuilding_Left", "9 entries, more than the 8 slots"},
        BrokenCase{"item_line_longer_than_its_slots",
                   [](PatternSystem& g, auto&) { g.patternItem[1].itemType_Middle.resize(32); },
                   "/patternItem/1/itemType_Middle", "32 entries, more than the 31 slots"},
        BrokenCase{"building_template_without_building",
                   [](PatternSystem& g, plat::Scene& t) {
                     // The new object has no components, and the message must name it so that the
                     // template can be found.
                     g.building_Pref.emplace_back(&t.createObject("Statue"));
                   },
                   "/building_Pref/1", "'Statue' has no Building"},
        BrokenCase{"missing_building_template",
                   [](PatternSystem& g, auto&) { g.building_Pref.emplace_back(); },
                   "/building_Pref/1", "names no template"},
        BrokenCase{"item_template_without_item",
                   [](PatternSystem& g, plat::Scene& t) {
                     plat::Object& o = t.createObject("Rock");
                     // Tagged correctly, so that the absent Item component is the only thing
                     // wrong.
                     o.setTag("Item");
                     g.item_Pref.emplace_back(&o);
                   },
                   "/item_Pref/1", "'Rock' has no Item"},
        BrokenCase{"item_template_not_tagged_item",
                   [](PatternSystem& g, plat::Scene& t) {
                     plat::Object& o = t.createObject("Gem");
                     // The reverse of the case before: the component is there, but the object
                     // keeps the tag it was created with.
                     o.addComponent<tr::Item>();
                     g.item_Pref.emplace_back(&o);
                   },
                   "/item_Pref/1", "tagged 'Untagged'"},
        BrokenCase{
            "spawn_trigger_without_its_check",
            [](PatternSystem& g, plat::Scene& t) { g.spawnObj_Pref = &t.createObject("Post"); },
            "/spawnObj_Pref", "no ColliderSpawnCheck"},
        BrokenCase{"no_floor_tile", [](PatternSystem& g, auto&) { g.floor_Pref = nullptr; },
                   "/floor_Pref", "names no template"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the trigger case above: the check may sit on a child, so looking at the
// root's own components would not be enough.
TEST_F(PatternValidation, ASpawnCheckBelowTheTriggerRootIsFound) {
  plat::Object& root = engine.templates().createObject("Gate");
  // Sensor is created as a child of Gate, and Gate itself, the object the generator refers to,
  // carries no check.
  engine.templates().createObject("Sensor", &root).addComponent<tr::ColliderSpawnCheck>();
  generator.spawnObj_Pref = &root;
  EXPECT_FALSE(generator.validate());
}

}  // namespace
