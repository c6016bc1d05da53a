// The data loader: scenes, templates and assets from JSON, and one clear message per problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/engine.h"
#include "platform/data/data_loader.h"

namespace {

namespace fs = std::filesystem;
using plat::Component;
using plat::Engine;
using plat::Handle;
using plat::Object;

// The loader reads these by name, through the EnumNames specialization further down.
enum class Mood { Calm, Angry };

// An asset kind for the tests. In the data an asset is named by its key in the section, such as
// "Beep"; only the length is a field of its own.
struct Sample {
  std::string name;
  float length = 0;
  template <class V>
  void fields(V& v) {
    v("length", length);
  }
};

// A struct without a registered name, read as an element of a list inside a component.
struct Slot {
  plat::Vec2 entry{0};
  template <class V>
  void fields(V& v) {
    v("entry", entry);
  }
};

// A component with a field for each form of value the tests load: plain values, an enum, vectors,
// a colour, references, an asset and a list of structs. The starting values differ from those in
// the data, so a field that was not read is noticed.
struct Thing : Component {
  float speed = 5;
  // Whole numbers only, and within the range of int: 1.5 and 3000000000 are both refused, each
  // with its own message.
  int count = 0;
  bool flag = false;
  std::string label;
  Mood mood = Mood::Calm;
  plat::Vec3 where{0};
  // The data may give three channels; alpha is then 1, so [1, 0.5, 0] becomes {1, 0.5, 0, 1}.
  plat::Color tint;
  Handle<Object> buddy;
  // The data names an object, and the handle gets the Thing on it. An object of that name without
  // a Thing is an error.
  Handle<Thing> other;
  // The same type as buddy; the data tells them apart, with {"template": ...} here and {"object":
  // ...} there.
  Handle<Object> prefab;
  // Points to an asset that is given by its plain name. The component does not own it.
  const Sample* sample = nullptr;
  std::vector<Slot> slots;

  // The names given here are the keys in the data. Their order is also the order of the list of
  // known fields in the message about an unknown one, so adding or moving a field changes the text
  // expected further down.
  template <class V>
  void fields(V& v) {
    v("speed", speed);
    v("count", count);
    v("flag", flag);
    v("label", label);
    v("mood", mood);
    v("where", where);
    v("tint", tint);
    v("buddy", buddy);
    v("other", other);
    v("prefab", prefab);
    v("sample", sample);
    v("slots", slots);
  }
};

}  // namespace

// A specialization cannot be declared inside the unnamed namespace, as the template belongs to
// plat; that is why the namespace is closed before it and opened again after it.
template <>
struct plat::EnumNames<Mood> {
  // In the order of the enumerators, so that "Angry" at index 1 gives Mood::Angry. The same names
  // are listed in the message about an unknown mood.
  static constexpr std::array<const char*, 2> names{"Calm", "Angry"};
};

namespace {

// Gives each test a data folder whose manifest, assets and template are valid. The scene file is
// missing until a test writes it with scene(), and a test may overwrite any of the others to bring
// in one problem.
class DataLoaderTest : public ::testing::Test {
 protected:
  DataLoaderTest() {
    // The test's name is part of the folder's name, so different tests of this fixture do not
    // write into the same files.
    folder = fs::temp_directory_path() /
             ("tr-data-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "scenes");
    // The only component type registered here, which is why the message about an unknown type
    // lists Thing alone.
    registry.addComponent<Thing>("Thing");
    // The text is the name of the section in an asset file; a section under another name is
    // refused.
    registry.addAssetKind<Sample>("samples");
    write("game.json",
          R"({"start": "Home", "scenes": {"Home": "scenes/home.json"},
              "templates": ["templates.json"], "assets": ["assets.json"]})");
    write("assets.json", R"({"samples": {"Beep": {"length": 0.25}}})");
    write("templates.json",
          R"({"Coin": {"tag": "Item", "components": [{"type": "Thing", "count": 1}]}})");
  }
  ~DataLoaderTest() override { fs::remove_all(folder); }

  // Replaces the whole file if it exists, which lets a test load, change one file and load again.
  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name) << text;
  }
  // Takes the objects as they stand between the brackets of the list, so several can be given with
  // commas between them.
  void scene(const std::string& objects) {
    write("scenes/home.json", R"({"objects": [)" + objects + "]}");
  }
  std::string loadError() { return loadErrorInto(engine); }
  // The same into an engine of its own, so that one load's objects do not meet the next.
  std::string freshLoadError() {
    Engine fresh;
    return loadErrorInto(fresh);
  }
  // Returns the message of a DataError, or an empty text when the load succeeds. An exception of
  // another type is not caught and fails the test.
  std::string loadErrorInto(Engine& into) {
    try {
      plat::loadGameData(into, registry, folder);
    } catch (const plat::DataError& e) {
      return e.what();
    }
    return "";
  }

  fs::path folder;
  Engine engine;
  plat::DataRegistry registry;
};

TEST_F(DataLoaderTest, LoadsFieldsReferencesTemplatesAndAssets) {
  // A refers to B, which comes later in the text as its own child, so a reference may name an
  // object that has not been read yet.
  scene(R"({"name": "A", "position": [1, 2, 3], "components": [{"type": "Thing",
             "speed": 7.5, "count": 3, "flag": true, "label": "hi", "mood": "Angry",
             "where": [4, 5, 6], "tint": [1, 0.5, 0], "buddy": {"object": "B"},
             "other": {"object": "B"}, "prefab": {"template": "Coin"}, "sample": "Beep",
             "slots": [{"entry": [1, 1.5]}, {}]}],
           "children": [{"name": "B", "active": false, "components": [{"type": "Thing"}]}]})");
  const auto game = plat::loadGameData(engine, registry, folder);
  EXPECT_EQ(game.startScene, "Home");
  // Loading the data only makes the scene known; its objects exist in the engine after this call.
  engine.loadSceneNow("Home");
  Object* a = engine.scene().findByName("A");
  ASSERT_NE(a, nullptr);
  auto* t = a->getComponent<Thing>();
  ASSERT_NE(t, nullptr);
  EXPECT_FLOAT_EQ(t->speed, 7.5f);
  EXPECT_EQ(t->count, 3);
  EXPECT_TRUE(t->flag);
  EXPECT_EQ(t->label, "hi");
  EXPECT_EQ(t->mood, Mood::Angry);
  EXPECT_EQ(t->where, plat::Vec3(4, 5, 6));
  EXPECT_EQ(t->tint, (plat::Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(a->position(), plat::Vec3(1, 2, 3));
  // References point into the loaded scene, not at the parsed data.
  ASSERT_EQ(a->children().size(), 1u);
  EXPECT_EQ(t->buddy.get(), a->children()[0]);
  // The same name "B" as for buddy, but this field's type asks for the component and not for the
  // object.
  EXPECT_EQ(t->other.get(), a->children()[0]->getComponent<Thing>());
  EXPECT_FALSE(a->children()[0]->activeSelf());
  ASSERT_TRUE(t->prefab);
  EXPECT_EQ(t->prefab->getComponent<Thing>()->count, 1);
  ASSERT_NE(t->sample, nullptr);
  EXPECT_FLOAT_EQ(t->sample->length, 0.25f);
  ASSERT_EQ(t->slots.size(), 2u);
  EXPECT_EQ(t->slots[0].entry, plat::Vec2(1, 1.5f));
  // Copies of the template are made from the parsed template.
  Object& coin = engine.scene().instantiate(*t->prefab, plat::Vec3(0));
  EXPECT_EQ(coin.tag(), "Item");
  EXPECT_EQ(coin.getComponent<Thing>()->count, 1);
}

// Each case holds one mistake and expects the whole message: the file, a pointer to the faulty
// value and the reason. Because the full text is compared, a change in wording has to be made here
// too.
TEST_F(DataLoaderTest, EveryProblemNamesTheFileAndThePointer) {
  struct Case {
    std::string objects;
    std::string expected;
  };
  // The path is written the way the loader prints it: the data folder joined with the name from
  // the manifest.
  const std::string home = (folder / "scenes/home.json").string();
  // List positions in a pointer count from 0, so /slots/1/entry/1 is the second number of the
  // second slot. The numbers 1e400 and -1e999 are too large for a double, yet their messages must
  // still lead to the value and not just to the file.
  const std::vector<Case> cases = {
      {R"({"name": "A", "components": [{"type": "Nope"}]})",
       home + ":/objects/0/components/0/type: unknown component 'Nope' (known: Thing)"},
      {R"({"name": "A", "components": [{"type": "Thing", "speed": "fast"}]})",
       home + ":/objects/0/components/0/speed: expected a number, got \"fast\""},
      {R"({"name": "A", "components": [{"type": "Thing", "count": 1.5}]})",
       home + ":/objects/0/components/0/count: expected a whole number, got 1.5"},
      {R"({"name": "A", "components": [{"type": "Thing", "count": 3000000000}]})",
       home + ":/objects/0/components/0/count: number out of range: 3000000000"},
      {R"({"name": "A", "components": [{"type": "Thing", "tint": [2, 0, 0]}]})",
       home + ":/objects/0/components/0/tint: colour channels go from 0 to 1, got [2,0,0]"},
      {R"({"name": "A", "components": [{"type": "Thing", "mood": "Sad"}]})",
       home + ":/objects/0/components/0/mood: expected one of Calm, Angry, got \"Sad\""},
      {R"({"name": "A", "components": [{"type": "Thing", "buddy": {"object": "Ghost"}}]})",
       home + ":/objects/0/components/0/buddy: no object is named 'Ghost' here"},
      {R"({"name": "A", "components": [{"type": "Thing", "other": {"object": "A"}}]}, {"name": "A"})",
       home + ":/objects/0/components/0/other: 'A' names 2 objects here; a reference needs a "
              "unique name"},
      {R"({"name": "A", "children": [{"name": "B"}], "components": [{"type": "Thing", "other": {"object": "B"}}]})",
       home + ":/objects/0/components/0/other: object 'B' has no Thing"},
      {R"({"name": "A", "components": [{"type": "Thing", "prefab": {"template": "Gem"}}]})",
       home + ":/objects/0/components/0/prefab: no template is named 'Gem'"},
      {R"({"name": "A", "components": [{"type": "Thing", "sample": "Boop"}]})",
       home + ":/objects/0/components/0/sample: no asset of this kind is named 'Boop'"},
      {R"({"name": "A", "components": [{"type": "Thing", "sped": 1}]})",
       home + ":/objects/0/components/0/sped: unknown field 'sped' (known: speed, count, flag, "
              "label, mood, where, tint, buddy, other, prefab, sample, slots)"},
      {R"({"name": "A", "components": [{"type": "Thing", "slots": [{"entry": [1]}]}]})",
       home + ":/objects/0/components/0/slots/0/entry: expected a list of 2 numbers, got [1]"},
      {R"({"position": [0, 0, 0]})", home + ":/objects/0: an object needs a \"name\""},
      {R"({"name": "A", "scale": [1, 0, 1]})",
       home + ":/objects/0/scale: every scale must be a number other than 0"},
      {R"({"name": "A", "components": [{"type": "Thing", "speed": 1e400}]})",
       home + ":/objects/0/components/0/speed: unusable value: number overflow parsing '1e400'"},
      {R"({"name": "A", "components": [{"type": "Thing", "slots": [{}, {"entry": [1, -1e999]}]}]})",
       home + ":/objects/0/components/0/slots/1/entry/1: unusable value: number overflow "
              "parsing '-1e999'"},
  };
  // The scene is rewritten for each case and loaded into a new engine; the text of the objects is
  // added to a failure to show which case it was.
  for (const auto& c : cases) {
    scene(c.objects);
    EXPECT_EQ(freshLoadError(), c.expected) << c.objects;
  }
}

// The load stops at the first problem, so each faulty file is replaced by a good one before the
// next fault is brought in.
TEST_F(DataLoaderTest, BrokenFilesAndManifest) {
  scene(R"({"name": "A"})");
  // The comma after 0.25 is the 37th character, and the parser stops at the brace that follows it,
  // in column 38.
  write("assets.json", R"({"samples": {"Beep": {"length": 0.25,}}})");
  EXPECT_NE(loadError().find("assets.json:/: not valid JSON: parse error at line 1, column 38"),
            std::string::npos)
      << loadError();
  // Valid JSON this time, but only "samples" has been registered as a section.
  write("assets.json", R"({"noises": {}})");
  EXPECT_EQ(loadError(),
            (folder / "assets.json").string() + ":/noises: unknown asset section 'noises'");
  write("assets.json", R"({})");
  // This manifest leaves out templates and assets, which are optional, so the unknown start scene
  // is what gets reported.
  write("game.json", R"({"start": "Away", "scenes": {"Home": "scenes/home.json"}})");
  EXPECT_EQ(loadError(), (folder / "game.json").string() + ":/start: no scene is named 'Away'");
  write("game.json", R"({"start": "Home", "scenes": {"Home": "scenes/missing.json"}})");
  EXPECT_NE(loadError().find("missing.json:/: cannot be read"), std::string::npos);
}

// The manifest names files inside the data folder only: nothing outside it is ever read.
TEST_F(DataLoaderTest, ManifestPathsThatLeaveTheDataFolderAreRefused) {
  scene(R"({"name": "A"})");
  // The file really exists and holds a valid scene, so the load can only fail because of its path
  // and not because nothing is there.
  std::ofstream(folder.parent_path() / "outside.json") << R"({"objects": []})";
  const std::string manifest = (folder / "game.json").string();
  // A path is judged by where it ends. "scenes/../../outside.json" climbs one level above the
  // folder and is refused, while "scenes/../scenes/home.json" also climbs but stays inside and
  // loads. In a list the pointer ends with the position of the bad entry, and a lone name has no
  // such number.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"start": "Home", "scenes": {"Home": "../outside.json"}})",
       manifest + ":/scenes/Home: '../outside.json' leaves the data folder; name a file inside it"},
      {R"({"start": "Home", "scenes": {"Home": ["scenes/home.json", "scenes/../../outside.json"]}})",
       manifest + ":/scenes/Home/1: 'scenes/../../outside.json' leaves the data folder; name a "
                  "file inside it"},
      {R"({"start": "Home", "scenes": {"Home": "scenes/home.json"}, "templates": ["/etc/passwd"]})",
       manifest + ":/templates/0: '/etc/passwd' leaves the data folder; name a file inside it"},
      {R"({"start": "Home", "scenes": {"Home": "scenes/home.json"},
           "assets": ["assets.json", "../../../../etc/passwd"]})",
       manifest +
           ":/assets/1: '../../../../etc/passwd' leaves the data folder; name a file inside it"},
      {R"({"start": "Home", "scenes": {"Home": "scenes/../scenes/home.json"}})", ""},
  };
  for (const auto& [text, expected] : cases) {
    write("game.json", text);
    EXPECT_EQ(freshLoadError(), expected) << text;
  }
}

// A scene may be made of several files whose objects refer to each other by name.
TEST_F(DataLoaderTest, SceneOfSeveralFilesSharesItsNames) {
  write("game.json", R"({"start": "Home", "scenes": {"Home": ["scenes/a.json", "scenes/b.json"]},
                         "templates": ["templates.json"], "assets": ["assets.json"]})");
  // B is defined in the file listed second, so the names of all files of the scene must be known
  // before this reference is resolved.
  write("scenes/a.json", R"({"objects": [{"name": "A", "components": [{"type": "Thing",
                              "other": {"object": "B"}}]}]})");
  write("scenes/b.json", R"({"objects": [{"name": "B", "components": [{"type": "Thing"}]}]})");
  plat::loadGameData(engine, registry, folder);
  engine.loadSceneNow("Home");
  Object* a = engine.scene().findByName("A");
  Object* b = engine.scene().findByName("B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->getComponent<Thing>()->other.get(), b->getComponent<Thing>());
  // A scene needs at least one file; an empty list is refused and not taken for an empty scene.
  write("game.json", R"({"start": "Home", "scenes": {"Home": []}})");
  EXPECT_EQ(loadError(),
            (folder / "game.json").string() +
                ":/scenes/Home: expected a scene file or a list of scene files, got []");
}

TEST_F(DataLoaderTest, MissingFolderIsAClearError) {
  // The fixture removes the folder again at the end, which does nothing when it is already gone.
  fs::remove_all(folder);
  // The manifest is the first file to be read, so it is the one named in the message.
  const std::string message = loadError();
  EXPECT_NE(message.find("game.json:/: cannot be read"), std::string::npos) << message;
}

}  // namespace
