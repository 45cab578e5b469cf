#pragma once
// The map editor itself as the oracle: Debian's `tiled` reads a map and exports it as Lua (sizes,
// orientation, tilesets embedded, layers, typed properties, turned back into their text) and as
// CSV (the tile values of each layer: the index in its tileset with the flip bits, -1 for an
// empty cell).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/CCValue.h"

namespace tmxtest {

struct TiledLayer {
    std::string name;
    int width = 0;
    int height = 0;
    cocos2d::ValueMap properties;
    std::vector<int64_t> csv;
};

struct TiledMap {
    std::string orientation;
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    cocos2d::ValueMap properties;
    std::vector<int> firstGids;
    std::map<int, cocos2d::ValueMap> tileProperties;  // by tile id: first id + index
    std::vector<TiledLayer> layers;                   // tile layers in map order, groups flattened
};

bool tiledInstalled();

// nullopt with the reason in *error when the editor cannot read or export the map.
std::optional<TiledMap> readWithTiled(const std::string& mapPath, std::string* error);

// "string:water", "number:0.25", "bool:true", "map{a=...,b=...}": a value by its kind.
std::string describe(const cocos2d::Value& value);
std::string describe(const cocos2d::ValueMap& map);

}  // namespace tmxtest
