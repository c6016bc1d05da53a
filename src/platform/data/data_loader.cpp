/*
 * Turns the game's JSON files into assets, templates and scenes in the engine. The manifest is
 * read first, then assets, templates and scene objects in that order; components are attached on
 * the way but only queued, and their fields are read in a last pass when every object a reference
 * may name exists. Scene objects are built in the engine's template scene too, and their roots are
 * handed over by scene name. The queue points into the parsed files and name scopes, so the loader
 * keeps both until it is done.
 */
#include "platform/data/data_loader.h"

#include <filesystem>
#include <map>
#include <memory>

#include "platform/data/data_source.h"

namespace plat {

namespace {

// A file the manifest names, relative to the data folder and never outside it.
struct DataFilePath {
  std::string relative;

  // The path is normalised before the test: \"a/../b\" becomes \"b\" and passes, while
  // \"a/../../b\" becomes \"../b\" and is refused. `relative` itself keeps the spelling of the
  // file.
  void readFrom(FieldReader& reader, const Json& j, const std::string& ptr) {
    reader.read(j, ptr, relative);
    const std::filesystem::path path = std::filesystem::path(relative).lexically_normal();
    if (path.has_root_path() || (!path.empty() && *path.begin() == ".."))
      reader.fail(ptr, "'" + relative + "' leaves the data folder; name a file inside it");
  }
};

// The files of one platform scene: one file, or a list of files whose objects make one scene
// (and may refer to each other by name).
struct SceneFiles {
  std::vector<DataFilePath> files;

  // A single string is treated as a list of one file; an empty list is refused, so a scene that
  // was read names at least one file.
  void readFrom(FieldReader& reader, const Json& j, const std::string& ptr) {
    files.clear();
    if (j.is_string()) return files.emplace_back().readFrom(reader, j, ptr);
    if (!j.is_array() || j.empty())
      reader.fail(ptr, "expected a scene file or a list of scene files, got " + describeJson(j));
    reader.read(j, ptr, files);
  }
};

// `start` must be a key of `scenes`, which run() checks after reading.
struct Manifest {
  std::string start;
  std::map<std::string, SceneFiles> scenes;
  std::vector<DataFilePath> templates;
  std::vector<DataFilePath> assets;

  template <class V>
  void fields(V& v) {
    v("start", start);
    v("scenes", scenes);
    v("templates", templates);
    v("assets", assets);
  }
};

struct ObjectHeader {
  std::string name;
  std::string tag = "Untagged";
  bool active = true;
  Vec3 position{0};
  Vec3 rotation{0};
  Vec3 scale{1};

  template <class V>
  void fields(V& v) {
    v("name", name);
    v("tag", tag);
    v("active", active);
    v("position", position);
    v("rotation", rotation);
    v("scale", scale);
  }

  // A scale of 0 flattens the object and everything under it to nothing: colliders that nothing
  // touches, meshes that never show. A negative scale mirrors and is allowed.
  template <class Check>
  void validate(Check& check) const {
    if (scale.x == 0 || scale.y == 0 || scale.z == 0)
      check.fail("scale", "every scale must be a number other than 0");
  }
};

// The object names of one scene file or one template, and the templates and assets of the game.
class NameScope : public ReferenceResolver {
 public:
  // The templates are held by reference, so a scope made early also finds templates declared after
  // it.
  NameScope(const std::map<std::string, Object*>& templates, const AssetLibrary& assets)
      : templates_(templates), assets_(assets) {}

  // Repeated names are accepted here and only matter when looked up: two objects named \"Coin\"
  // load well until a reference names \"Coin\".
  void add(const std::string& name, Object* object) { names_[name].push_back(object); }

  // On failure `why` receives the reason, so it must not be null.
  Object* findObject(std::string_view name, std::string* why) const override {
    auto it = names_.find(std::string(name));
    if (it == names_.end()) {
      *why = "no object is named '" + std::string(name) + "' here";
      return nullptr;
    }
    if (it->second.size() > 1) {
      *why = "'" + std::string(name) + "' names " + std::to_string(it->second.size()) +
             " objects here; a reference needs a unique name";
      return nullptr;
    }
    return it->second.front();
  }
  Object* findTemplate(std::string_view name) const override {
    auto it = templates_.find(std::string(name));
    return it == templates_.end() ? nullptr : it->second;
  }
  const AssetLibrary& assets() const override { return assets_; }

 private:
  const std::map<std::string, Object*>& templates_;
  const AssetLibrary& assets_;
  std::map<std::string, std::vector<Object*>> names_;
};

// A component that is attached but whose fields are still unread. `json` points into the
// ParsedFile that holds this entry, so that file's JSON must not be changed or moved before
// readComponents() has run.
struct PendingComponent {
  Component* component;
  const Json* json;
  std::string pointer;
  NameScope* scope;
};

// One opened file with what was built from it. `scopes` is filled for template files only; a
// scene's scope can span several files and is kept by the loader instead.
struct ParsedFile {
  std::string name;
  Json json;
  std::vector<std::unique_ptr<NameScope>> scopes;
  std::vector<PendingComponent> pending;
};

class Loader {
 public:
  Loader(Engine& engine, const DataRegistry& registry, const DataSource& source)
      : engine_(engine), registry_(registry), source_(source) {}

  GameData run() {
    ParsedFile& manifestFile = open("game.json");
    Manifest manifest;
    // The manifest contains no objects, so its reader gets a scope without names.
    NameScope none(templates_, engine_.assets());
    FieldReader reader(manifestFile.name, none);
    reader.readRecord(manifestFile.json, "", manifest);
    if (manifest.scenes.empty()) reader.fail("/scenes", "the game needs at least one scene");
    if (!manifest.scenes.count(manifest.start))
      reader.fail("/start", "no scene is named '" + manifest.start + "'");

    for (const auto& file : manifest.assets)
      loadAssets(open(file.relative));
    std::vector<ParsedFile*> templateFiles;
    for (const auto& file : manifest.templates)
      templateFiles.push_back(&declareTemplates(open(file.relative)));
    std::map<std::string, std::vector<const Object*>> sceneRoots;
    for (const auto& [name, scene] : manifest.scenes)
      sceneRoots[name] = buildScene(scene);
    // Reading this late lets a template use one from a later file, and a scene component refer to
    // an object further down. Files without components have empty queues and pass through
    // unchanged.
    for (auto& f : files_)
      readComponents(*f);
    for (auto& [name, roots] : sceneRoots)
      engine_.addPlatformScene(name, std::move(roots));
    return GameData{manifest.start};
  }

 private:
  // The returned reference stays valid while files_ grows, because each file has its own
  // allocation. Nothing is cached: a file named by two scenes is parsed twice, and each scene gets
  // its own objects.
  ParsedFile& open(const std::string& relative) {
    const std::string name = source_.fileName(relative);
    std::string error;
    auto text = source_.read(relative, &error);
    if (!text) throw DataError(name, "", "cannot be read (" + error + ")");
    auto file = std::make_unique<ParsedFile>();
    file->name = name;
    file->json = parseJson(*text, file->name);
    files_.push_back(std::move(file));
    return *files_.back();
  }

  // Each top-level key selects the registered reader for its kind, which is then called once per
  // named entry. Entry \"b\" in section \"a\" is reported as \"/a/b\".
  void loadAssets(ParsedFile& file) {
    NameScope none(templates_, engine_.assets());
    FieldReader reader(file.name, none);
    if (!file.json.is_object()) reader.fail("", "expected an object of asset sections");
    for (auto section = file.json.begin(); section != file.json.end(); ++section) {
      const std::string pointer = jsonPointerChild("", section.key());
      const auto* kind = registry_.findAssetKind(section.key());
      if (!kind) reader.fail(pointer, "unknown asset section '" + section.key() + "'");
      if (!section->is_object()) reader.fail(pointer, "expected an object of named assets");
      for (auto entry = section->begin(); entry != section->end(); ++entry)
        (*kind)(entry.value(), jsonPointerChild(pointer, entry.key()), entry.key(), reader,
                engine_.assets());
    }
  }

  ParsedFile& declareTemplates(ParsedFile& file) {
    if (!file.json.is_object())
      throw DataError(file.name, "", "expected an object of named templates");
    for (auto entry = file.json.begin(); entry != file.json.end(); ++entry) {
      const std::string pointer = jsonPointerChild("", entry.key());
      // templates_ is shared by all template files, so a name must be unique across them.
      if (templates_.count(entry.key()))
        throw DataError(file.name, pointer,
                        "a template named '" + entry.key() + "' exists already");
      // One scope per template: two templates may both have a child named \"Body\", and references
      // inside each find their own.
      auto& scope =
          *file.scopes.emplace_back(std::make_unique<NameScope>(templates_, engine_.assets()));
      // The key is only the default for the root object's name. If the object sets another name,
      // findTemplate() still goes by the key.
      templates_[entry.key()] = &build(file, scope, entry.value(), pointer, nullptr, entry.key());
    }
    return file;
  }

  // All files of the scene share one scope, so an object in the first file can be referred to from
  // the second, and a name used in both is ambiguous to references.
  std::vector<const Object*> buildScene(const SceneFiles& scene) {
    auto scope = std::make_unique<NameScope>(templates_, engine_.assets());
    std::vector<const Object*> roots;
    for (const auto& name : scene.files) {
      ParsedFile& file = open(name.relative);
      FieldReader reader(file.name, *scope);
      if (!file.json.is_object() || !file.json.contains("objects") ||
          !file.json["objects"].is_array())
        reader.fail("", "expected {\"objects\": [...]}");
      // Other keys are refused, so that a misspelt one is reported instead of silently ignored.
      for (auto it = file.json.begin(); it != file.json.end(); ++it)
        if (it.key() != "objects") reader.fail(jsonPointerChild("", it.key()), "unknown key");
      const Json& objects = file.json["objects"];
      for (size_t i = 0; i < objects.size(); ++i)
        roots.push_back(
            &build(file, *scope, objects[i], "/objects/" + std::to_string(i), nullptr, ""));
    }
    // Moving the pointer leaves the scope at its address, which the queued components already
    // hold.
    sceneScopes_.push_back(std::move(scope));
    return roots;
  }

  // Creates the object, then its components, then its children by recursion, all in the same
  // scope. The nesting limit in parseJson() also bounds this recursion.
  Object& build(ParsedFile& file, NameScope& scope, const Json& json, const std::string& pointer,
                Object* parent, const std::string& defaultName) {
    FieldReader reader(file.name, scope);
    ObjectHeader header;
    // Set before the record is read, so that a name in the JSON replaces it. Scene objects and
    // children pass an empty default and therefore have to name themselves.
    header.name = defaultName;
    // The two listed keys are not header fields; they are handled further down.
    reader.readRecord(json, pointer, header, {"components", "children"});
    if (header.name.empty()) reader.fail(pointer, "an object needs a \"name\"");
    Object& object = engine_.templates().createObject(header.name, parent);
    object.setTag(header.tag);
    object.setActive(header.active);
    object.setLocalPosition(header.position);
    object.setLocalEulerAngles(header.rotation);
    object.setLocalScale(header.scale);
    scope.add(header.name, &object);
    if (auto it = json.find("components"); it != json.end())
      addComponents(file, scope, *it, pointer + "/components", object, reader);
    if (auto it = json.find("children"); it != json.end()) {
      if (!it->is_array()) reader.fail(pointer + "/children", "expected a list of objects");
      for (size_t i = 0; i < it->size(); ++i)
        build(file, scope, (*it)[i], pointer + "/children/" + std::to_string(i), &object, "");
    }
    return object;
  }

  // Attaches each component at once but leaves its fields for readComponents(), since they may
  // name objects that do not exist yet.
  void addComponents(ParsedFile& file, NameScope& scope, const Json& list,
                     const std::string& pointer, Object& object, FieldReader& reader) {
    if (!list.is_array()) reader.fail(pointer, "expected a list of components");
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string at = pointer + "/" + std::to_string(i);
      const Json& entry = list[i];
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        reader.fail(at, "expected a component {\"type\": NAME, ...}");
      const std::string typeName = entry["type"].get<std::string>();
      const ComponentType* type = registry_.findComponent(typeName);
      if (!type)
        reader.fail(at + "/type", "unknown component '" + typeName +
                                      "' (known: " + registry_.componentNames() + ")");
      Component* component = object.attach(type->make());
      file.pending.push_back({component, &entry, at, &scope});
    }
  }

  // Works in the order of queuing: an object's components in list order, then those of its
  // children. Each gets the scope it was built in, so names resolve within its own template or
  // scene.
  void readComponents(ParsedFile& file) {
    for (auto& p : file.pending) {
      FieldReader reader(file.name, *p.scope);
      reader.setComponentSource(*p.json, p.pointer);
      p.component->type().read(*p.component, reader);
    }
  }

  Engine& engine_;
  const DataRegistry& registry_;
  const DataSource& source_;
  std::map<std::string, Object*> templates_;
  // Held by pointer so that references from open() and the queued JSON pointers survive growth of
  // the list.
  std::vector<std::unique_ptr<ParsedFile>> files_;
  std::vector<std::unique_ptr<NameScope>> sceneScopes_;
};

// The JSON pointer of the value being parsed, followed through the parser's events.
class JsonPlace {
 public:
  // In {\"a\": [1, 2]} the object pushes a step, the key sets it to \"a\", and the array pushes a
  // step with index 0. Once 1 is finished the index is 1, so a failure at the 2 is placed at
  // \"/a/1\".
  void follow(Json::parse_event_t event, const Json& parsed) {
    using Event = Json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        steps_.push_back({event == Event::array_start, 0, ""});
        break;
      case Event::key:
        steps_.back().key = parsed.get<std::string>();
        break;
      case Event::object_end:
      case Event::array_end:
        steps_.pop_back();
        // After the pop, the closed container itself counts as a finished element if an array
        // surrounds it.
        finishedValue();
        break;
      case Event::value:
        finishedValue();
        break;
    }
  }

  std::string pointer() const {
    std::string out;
    for (const Step& step : steps_)
      out = step.inArray ? out + "/" + std::to_string(step.index) : jsonPointerChild(out, step.key);
    return out;
  }

 private:
  struct Step {
    bool inArray;
    size_t index;     // in an array: the element being parsed
    std::string key;  // in an object: the key of the value being parsed
  };

  // Only arrays need counting; in an object the next key event overwrites the old key.
  void finishedValue() {
    if (!steps_.empty() && steps_.back().inArray) ++steps_.back().index;
  }

  std::vector<Step> steps_;
};

}  // namespace

// Reports failures as DataError. The two handlers catch only the JSON library's exceptions, so the
// DataError thrown for deep nesting passes through them unchanged.
Json parseJson(const std::string& text, const std::string& file) {
  JsonPlace place;
  // `depth` counts the arrays and objects around the one that starts.
  const auto follow = [&file, &place](int depth, Json::parse_event_t event, Json& parsed) {
    const bool starts =
        event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start;
    // The outermost container has depth 0, so exactly kMaxJsonDepth levels are accepted: with a
    // limit of 3, depths 0, 1 and 2 pass and 3 is refused. Throwing at the start event stops the
    // parser before it goes deeper.
    if (starts && depth >= kMaxJsonDepth)
      throw DataError(
          file, "",
          "more than " + std::to_string(kMaxJsonDepth) + " arrays and objects inside each other");
    place.follow(event, parsed);
    return true;
  };
  try {
    return Json::parse(text, follow);
  } catch (const Json::parse_error& e) {
    std::string message = e.what();
    // Cuts the library's bracketed exception id, so the message starts at \"parse error\".
    if (auto at = message.find("parse error"); at != std::string::npos)
      message = message.substr(at);
    throw DataError(file, "", "not valid JSON: " + message);
  } catch (const Json::exception& e) {
    // A value the parser cannot hold (a number beyond a double, 1e400): the place is known.
    std::string message = e.what();
    if (auto at = message.find("] "); at != std::string::npos) message = message.substr(at + 2);
    throw DataError(file, place.pointer(), "unusable value: " + message);
  }
}

// The loader is a temporary, so the parsed JSON and name scopes are gone once this returns.
GameData loadGameData(Engine& engine, const DataRegistry& registry, const DataSource& source) {
  return Loader(engine, registry, source).run();
}

GameData loadGameData(Engine& engine, const DataRegistry& registry,
                      const std::filesystem::path& dataFolder) {
  // The temporary source lives until the call has returned, which is as long as the loader refers
  // to it.
  return loadGameData(engine, registry, FolderSource(dataFolder));
}

}  // namespace plat
