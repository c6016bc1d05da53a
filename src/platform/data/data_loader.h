#pragma once
// Loads the game's data folder: the manifest `game.json`, its asset files, templates and platform
// scenes. Everything is parsed and checked before the game runs; the first problem is thrown as a
// DataError (file, JSON pointer, what is wrong), so a broken file never gives a half-built world.
//
// game.json:   {"start": "Home", "scenes": {"Home": ["scenes/game.json", "scenes/hud.json"]},
//               "templates": ["templates/items.json"], "assets": ["assets.json"]}
// asset file:  {"clips": {"Run": {"length": 0.8, "wrapMode": "Loop"}}, "sounds": {...}}
// templates:   {"Coin": OBJECT, "Obstacle": OBJECT}
// scene file:  {"objects": [OBJECT, ...]}
// OBJECT:      {"name": "Runner", "tag": "Player", "active": true, "position": [0, 0, 0],
//               "rotation": [0, 0, 0], "scale": [1, 1, 1],
//               "components": [{"type": "Controller", "gravity": 30, "magnet": {"object": "Magnet"}}],
//               "children": [OBJECT, ...]}
// A scene is one file or a list of files that share their object names.
// References: {"object": NAME} (an object of the same scene or template, by its unique name),
// {"template": NAME}, or null; assets are named by a string.

#include <filesystem>
#include <string>

#include "platform/core/engine.h"
#include "platform/data/data_registry.h"
#include "platform/data/data_source.h"

namespace plat {

struct GameData {
  std::string startScene;
};

// Fills the engine's assets, template store and platform scenes. Throws DataError.
GameData loadGameData(Engine& engine, const DataRegistry& registry,
                      const std::filesystem::path& dataFolder);
// The same, with the files read from `source` ("game.json" first).
GameData loadGameData(Engine& engine, const DataRegistry& registry, const DataSource& source);

// Parses JSON text; a syntax error is a DataError naming the file, line and column. So are more
// than kMaxJsonDepth arrays and objects inside each other: the code that walks a document recurses
// into it, and a deeper one could exhaust the stack.
inline constexpr int kMaxJsonDepth = 256;
Json parseJson(const std::string& text, const std::string& file);

}  // namespace plat
