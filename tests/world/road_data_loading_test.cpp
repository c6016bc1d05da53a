// Broken road data is refused while the data is loaded, with the file and the JSON pointer.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "shipped_data.h"

namespace {

using plat::Json;

// Loads the shipped world scene with one spot damaged and checks the error that comes back. A case
// supplies a function that edits the PatternSystem entry, the pointer below that entry and a
// phrase the message must contain. The parameterised test applies the edit, writes the changed
// scene to a test folder and loads it from there, expecting plat::DataError.
struct BrokenData {
  const char* name;
  std::function<void(Json& generator)> breakIt;
  const char* pointer;  // below the generator's component entry
  const char* says;
};

class RoadDataLoading : public ::testing::TestWithParam<BrokenData> {};

TEST_P(RoadDataLoading, NamesTheFileAndThePointer) {
  Json scene = world_test::shippedWorldScene();
  Json& objects = scene["objects"];
  // The index found here also goes into the expected pointer. The search looks at the first
  // component of an object and relies on the scene holding a PatternSystem in that place.
  size_t index = 0;
  while (objects[index]["components"][0]["type"] != "PatternSystem")
    ++index;
  GetParam().breakIt(objects[index]["components"][0]);
  testing_support::TestFolder folder("world-broken");
  const std::string file = (folder / "world_scene.json").string();
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before loadWorld reads it.
  std::ofstream(file) << scene.dump();
  plat::Engine engine;
  try {
    world_test::loadWorld(engine, folder, file);
    FAIL() << "loaded";
  } catch (const plat::DataError& e) {
    const std::string expected =
        file + ":/objects/" + std::to_string(index) + "/components/0" + GetParam().pointer + ": ";
    // Searching backwards from position 0 can match only at the start, so the message must begin
    // with the expected text. Its closing colon keeps /patternItem from also accepting
    // /patternItem/3.
    EXPECT_EQ(std::string(e.what()).rfind(expected, 0), 0u) << e.what();
    EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoadDataLoading,
    ::testing::Values(
        BrokenData{"no_item_patterns", [](Json& g) { g["patternItem"] = Json::array(); },
                   "/patternItem", "at least one"},
        BrokenData{"default_pattern_out_of_range", [](Json& g) { g["defaulPattern"] = 99; },
                   "/defaulPattern", "is 99"},
        BrokenData{"item_line_too_long",
                   [](Json& g) {
                     g["patternItem"][3]["itemType_Right"] =
                         Json(std::vector<std::vector<int>>(32, {0, 0}));
                   },
                   "/patternItem/3/itemType_Right", "32 entries"},
        BrokenData{"building_rows_of_unequal_length",
                   [](Json& g) {
                     // The Left row is cut to two slots, but the refusal is expected at the Right
                     // one, which still has its 8.
                     g["defaultPosBuilding_Left"] = {{-3, 0, 12}, {-3, 0, 8}};
                   },
                   "/defaultPosBuilding_Right", "has 8 slots"},
        BrokenData{"building_template_without_building",
                   [](Json& g) {
                     g["building_Pref"][0] = {{"template", "Floor"}};
                   },
                   "/building_Pref/0", "'Floor' has no Building"},
        BrokenData{"item_template_without_item",
                   [](Json& g) {
                     g["item_Pref"][2] = {{"template", "CollectEffect"}};
                   },
                   "/item_Pref/2", "has no Item"},
        BrokenData{"no_item_templates", [](Json& g) { g["item_Pref"] = Json::array(); },
                   "/item_Pref", "at least one item template"},
        BrokenData{"no_building_templates", [](Json& g) { g["building_Pref"] = Json::array(); },
                   "/building_Pref", "at least one building template"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
