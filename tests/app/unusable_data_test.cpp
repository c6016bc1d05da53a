// Data the loader can read but the game cannot use is refused at load time, with the file, the
// JSON pointer of the value and the reason, instead of a runner that never lands or falls through.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_components.h"
#include "platform/core/engine.h"
#include "platform/data/data_loader.h"
#include "platform/test_folder.h"

namespace {

struct Unusable {
  const char* name;
  const char* object;   // one object of the scene
  const char* pointer;  // below /objects/0
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Unusable& c, std::ostream* out) {
  *out << c.name;
}

class UnusableData : public testing::TestWithParam<Unusable> {};

TEST_P(UnusableData, IsRefusedNamingTheFileThePlaceAndTheReason) {
  testing_support::TestFolder folder("unusable");
  // A minimal game: the manifest's start scene S leads to s.json, whose single object is the case
  // under test. Each temporary stream closes at the end of its statement, so the text is on disk
  // before loading.
  std::ofstream(folder / "game.json") << R"({"start": "S", "scenes": {"S": "s.json"}})";
  std::ofstream(folder / "s.json") << R"({"objects": [)" << GetParam().object << "]}";
  plat::Engine engine;
  plat::DataRegistry registry;
  // Both sets of types are registered before loading, as the cases use components by their type
  // names.
  plat::registerPlatformTypes(registry);
  registerGameComponents(registry);
  // Stays empty if loading throws nothing, so data that is wrongly accepted fails the comparison
  // below.
  std::string message;
  try {
    plat::loadGameData(engine, registry, folder.path());
  } catch (const plat::DataError& e) {
    message = e.what();
  }
  // The whole message is compared. For no_gravity it is the path of s.json, then
  // ":/objects/0/components/0/gravity: expected a gravity above 0".
  EXPECT_EQ(message, (folder / "s.json").string() + ":/objects/0" + GetParam().pointer + ": " +
                         GetParam().reason);
}

// A gravity left out is refused just like an explicit 0. The scale 1e-300 is not zero as a double
// but becomes 0 as a float, so it gets the same reason as a plain zero. The case names become test
// names, hence the underscores and no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableData,
    testing::Values(
        Unusable{"no_gravity",
                 R"({"name": "Runner", "components": [{"type": "Controller", "gravity": 0}]})",
                 "/components/0/gravity", "expected a gravity above 0"},
        Unusable{"gravity_upward",
                 R"({"name": "Runner", "components": [{"type": "Controller", "gravity": -30}]})",
                 "/components/0/gravity", "expected a gravity above 0"},
        Unusable{"gravity_left_out",
                 R"({"name": "Runner", "components": [{"type": "Controller"}]})",
                 "/components/0/gravity", "expected a gravity above 0"},
        Unusable{"floor_of_no_length",
                 R"({"name": "Floor", "components": [{"type": "BoxCollider", "size": [6, 1, 0]}]})",
                 "/components/0/size", "every size must be above 0"},
        Unusable{
            "negative_box",
            R"({"name": "Floor", "components": [{"type": "BoxCollider", "size": [-6, 1, 32]}]})",
            "/components/0/size", "every size must be above 0"},
        Unusable{"scale_zero", R"({"name": "Floor", "scale": [0, 0, 0]})", "/scale",
                 "every scale must be a number other than 0"},
        Unusable{"scale_below_a_float", R"({"name": "Floor", "scale": [1, 1e-300, 1]})", "/scale",
                 "every scale must be a number other than 0"}),
    [](const testing::TestParamInfo<Unusable>& info) { return std::string(info.param.name); });

}  // namespace
