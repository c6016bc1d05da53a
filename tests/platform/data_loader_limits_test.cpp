// The data loader on hostile data, read through a DataSource: documents nested without end and
// object trees as deep are DataErrors instead of exhausted stacks, and files the source lacks are
// named as the source names them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/core/engine.h"
#include "platform/data/data_loader.h"

namespace {

// Data files held in memory.
class MemorySource : public plat::DataSource {
 public:
  explicit MemorySource(std::map<std::string, std::string> files) : files_(std::move(files)) {}

  std::optional<std::string> read(const std::string& relative, std::string* error) const override {
    const auto it = files_.find(relative);
    if (it != files_.end()) return it->second;
    *error = "not in memory";
    return std::nullopt;
  }
  std::string fileName(const std::string& relative) const override { return "memory:" + relative; }

 private:
  std::map<std::string, std::string> files_;
};

std::string nestedArrays(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// An object with one child, which has one child, ... `depth` objects in all.
std::string objectChain(int depth) {
  std::string opening, closing;
  for (int i = 1; i < depth; ++i) {
    opening += R"({"name": "Level)" + std::to_string(i) + R"(", "children": [)";
    closing += "]}";
  }
  return opening + R"({"name": "Leaf"})" + closing;
}

const std::string kManifest = R"({"start": "S", "scenes": {"S": "s.json"}})";

// The message of the DataError the loader throws, or "" when it loads.
std::string loadError(const std::map<std::string, std::string>& files) {
  plat::Engine engine;
  plat::DataRegistry registry;
  plat::registerPlatformTypes(registry);
  try {
    plat::loadGameData(engine, registry, MemorySource(files));
  } catch (const plat::DataError& e) {
    return e.what();
  }
  return "";
}

const std::string kTooDeep = ":/: more than " + std::to_string(plat::kMaxJsonDepth) +
                             " arrays and objects inside each other";

struct DeepCase {
  const char* what;
  std::map<std::string, std::string> files;
  std::string expected;
};

TEST(DataLoaderLimitsTest, DocumentsNestedWithoutEndAreDataErrors) {
  const DeepCase cases[] = {
      {"a value of the manifest",
       {{"game.json", R"({"start": )" + nestedArrays(1'000'000) + "}"}},
       "memory:game.json" + kTooDeep},
      {"an object tree of a scene",
       {{"game.json", kManifest}, {"s.json", R"({"objects": [)" + objectChain(100'000) + "]}"}},
       "memory:s.json" + kTooDeep},
      {"a template",
       {{"game.json", R"({"start": "S", "scenes": {"S": "s.json"}, "templates": ["t.json"]})"},
        {"t.json", R"({"Deep": )" + objectChain(100'000) + "}"}},
       "memory:t.json" + kTooDeep},
  };
  for (const DeepCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(loadError(c.files), c.expected);
  }
}

TEST(DataLoaderLimitsTest, NestingUpToTheLimitLoads) {
  EXPECT_NO_THROW(plat::parseJson(nestedArrays(plat::kMaxJsonDepth), "f.json"));
  EXPECT_THROW(plat::parseJson(nestedArrays(plat::kMaxJsonDepth + 1), "f.json"), plat::DataError);
  // The scene file and its list of objects take one level each, every object of a tree two (itself
  // and its list of children) but the leaf, which has no list.
  const int deepestTree = (plat::kMaxJsonDepth - 1) / 2;
  const auto scene = [](int depth) { return R"({"objects": [)" + objectChain(depth) + "]}"; };
  EXPECT_EQ(loadError({{"game.json", kManifest}, {"s.json", scene(deepestTree)}}), "");
  EXPECT_EQ(loadError({{"game.json", kManifest}, {"s.json", scene(deepestTree + 1)}}),
            "memory:s.json" + kTooDeep);
}

TEST(DataLoaderLimitsTest, AFileTheSourceLacksIsNamedAsTheSourceNamesIt) {
  EXPECT_EQ(loadError({{"game.json", kManifest}}),
            "memory:s.json:/: cannot be read (not in memory)");
}

}  // namespace
