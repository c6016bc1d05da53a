// The project's constant tables mirror the project settings: every entry of every table, and every
// named constant.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "project/input_name.h"
#include "project/layer_name.h"
#include "project/nav_mesh_layer_name.h"
#include "project/scene_name.h"
#include "project/sorting_layer_name.h"
#include "project/tag_name.h"

namespace {

using namespace tr;
using Names = std::vector<std::string_view>;

// N is deduced from the table's type, so one helper serves tables of different lengths. The vector
// it returns makes EXPECT_EQ compare the length as well as the entries and their order, so a
// missing or surplus entry fails too.
template <size_t N>
Names AsList(const std::array<std::string_view, N>& names) {
  return Names(names.begin(), names.end());
}

TEST(ConstantTables, InputAxesRepeatWhereTwoAxesShareAName) {
  // The table holds 18 entries but only 11 different texts. The first six names come back after
  // "Mouse ScrollWheel" and "Submit" stands twice in a row, so the repeats have to stay in place.
  // The named constants below need one per different text, hence 11.
  EXPECT_EQ(AsList(InputName::names),
            (Names{"Horizontal", "Vertical", "Fire1", "Fire2", "Fire3", "Jump", "Mouse X",
                   "Mouse Y", "Mouse ScrollWheel", "Horizontal", "Vertical", "Fire1", "Fire2",
                   "Fire3", "Jump", "Submit", "Submit", "Cancel"}));
  EXPECT_EQ((Names{InputName::Horizontal, InputName::Vertical, InputName::Fire1, InputName::Fire2,
                   InputName::Fire3, InputName::Jump, InputName::MouseX, InputName::MouseY,
                   InputName::MouseScrollWheel, InputName::Submit, InputName::Cancel}),
            (Names{"Horizontal", "Vertical", "Fire1", "Fire2", "Fire3", "Jump", "Mouse X",
                   "Mouse Y", "Mouse ScrollWheel", "Submit", "Cancel"}));
}

TEST(ConstantTables, LayersAreIndexedByNumberWithEmptyTextForUnnamedOnes) {
  // All 32 slots start empty and only the named ones are filled, so the table must hold empty text
  // at 3, 6, 7 and 9 to 31. Leaving out slot 3 would move "Water" from index 4 to 3.
  Names layers(32, "");
  layers[0] = "Default";
  layers[1] = "TransparentFX";
  layers[2] = "Ignore Raycast";
  layers[4] = "Water";
  layers[5] = "UI";
  layers[8] = "PostProcessing";
  EXPECT_EQ(AsList(LayerName::names), layers);
  EXPECT_EQ((Names{LayerName::Default, LayerName::TransparentFX, LayerName::IgnoreRaycast}),
            (Names{"Default", "TransparentFX", "Ignore Raycast"}));
}

TEST(ConstantTables, Tags) {
  EXPECT_EQ(AsList(TagName::names), (Names{"Untagged", "Respawn", "Finish", "EditorOnly",
                                           "MainCamera", "Player", "GameController"}));
  // The table was checked against literal text just above, so it can serve as the expected list
  // here: the seven constants must match it in table order.
  EXPECT_EQ((Names{TagName::Untagged, TagName::Respawn, TagName::Finish, TagName::EditorOnly,
                   TagName::MainCamera, TagName::Player, TagName::GameController}),
            AsList(TagName::names));
}

TEST(ConstantTables, SmallTables) {
  EXPECT_TRUE(NavMeshLayerName::names.empty());
  EXPECT_EQ(AsList(SceneName::names), Names{"Home"});
  EXPECT_EQ(SceneName::Home, "Home");
  EXPECT_EQ(AsList(SortingLayerName::names), Names{"Default"});
  EXPECT_EQ(SortingLayerName::Default, "Default");
}

}  // namespace
