// The project's constant tables mirror the project settings.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "project/input_name.h"
#include "project/layer_name.h"
#include "project/nav_mesh_layer_name.h"
#include "project/scene_name.h"
#include "project/sorting_layer_name.h"
#include "project/tag_name.h"

namespace {

using namespace tr;

TEST(ConstantTables, InputAxesRepeatWhereTwoAxesShareAName) {
  ASSERT_EQ(InputName::names.size(), 18u);
  EXPECT_EQ(InputName::names[9], "Horizontal");
  EXPECT_EQ(InputName::names[16], "Submit");
  EXPECT_EQ(InputName::names[17], "Cancel");
  EXPECT_EQ(InputName::MouseX, "Mouse X");
  EXPECT_EQ(InputName::MouseScrollWheel, "Mouse ScrollWheel");
  const std::set<std::string_view> distinct(InputName::names.begin(), InputName::names.end());
  EXPECT_EQ(distinct.size(), 11u);
}

TEST(ConstantTables, LayersAreIndexedByNumberWithEmptyTextForUnnamedOnes) {
  ASSERT_EQ(LayerName::names.size(), 32u);
  const std::pair<size_t, std::string_view> named[] = {
      {0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"},
      {5, "UI"},      {8, "PostProcessing"}};
  size_t empty = 0;
  for (std::string_view n : LayerName::names)
    empty += n.empty();
  EXPECT_EQ(empty, 26u);
  for (const auto& [index, name] : named)
    EXPECT_EQ(LayerName::names[index], name);
  EXPECT_EQ(LayerName::IgnoreRaycast, "Ignore Raycast");
}

TEST(ConstantTables, SmallTables) {
  EXPECT_TRUE(NavMeshLayerName::names.empty());
  EXPECT_EQ(SceneName::names.size(), 1u);
  EXPECT_EQ(SceneName::names[0], SceneName::Home);
  EXPECT_EQ(SortingLayerName::names.size(), 1u);
  EXPECT_EQ(SortingLayerName::names[0], "Default");
  ASSERT_EQ(TagName::names.size(), 7u);
  EXPECT_EQ(TagName::names[5], "Player");
  EXPECT_EQ(TagName::names[6], TagName::GameController);
  EXPECT_EQ(TagName::names[4], "MainCamera");
}

}  // namespace
