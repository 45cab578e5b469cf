#pragma once
// Map files of our own, written as the map editor writes them: a table of tile values is stored
// in any of the editor's layer encodings, with typed properties and embedded or external tilesets.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "temp_dir.h"

namespace tmxtest {

// "" (XML <tile> elements), "csv" or "base64"; compression "", "zlib" or "gzip" (base64 only).
struct Encoding {
    const char* name;
    const char* encoding;
    const char* compression;
};

// Every layer encoding the editor writes.
extern const std::vector<Encoding> kEncodings;

// The <data> element of a layer holding these values.
std::string dataElement(const std::vector<uint32_t>& tiles, int width, const Encoding& encoding);

// zlib (or gzip) compressed bytes.
std::string deflateBytes(const std::string& bytes, bool gzip);
std::string littleEndian(const std::vector<uint32_t>& tiles);

struct Property {
    std::string name;
    std::string type;  // "" for a plain string
    std::string value;
};

std::string propertiesElement(const std::vector<Property>& properties);

struct Layer {
    std::string name;
    int width;
    int height;
    std::vector<uint32_t> tiles;
    std::vector<Property> properties;
};

struct Map {
    std::string orientation = "orthogonal";
    int width = 10;
    int height = 8;
    int tileWidth = 32;
    int tileHeight = 16;
    std::string extraAttributes;  // e.g. stagger and hex attributes
    std::vector<Property> properties;
    // The whole <tileset> elements (embedded, or with a source="..." reference).
    std::vector<std::string> tilesets;
    std::vector<Layer> layers;
};

std::string mapText(const Map& map, const Encoding& encoding);

// A 4x4-tile tileset "ground" (image ground.png, 128x64), tile 0 with a bool and an int, tile 5
// with a float and a string; `attributes` go into the element (firstgid, or nothing for a .tsx).
std::string groundTileset(const std::string& attributes);

// 10 x 8 tiles: index 23 (x 3, y 2) flipped horizontally, 28 vertically, 9 diagonally, 79 in
// all three ways; ids of both tilesets (1..16 embedded, 17..32 external) and empty cells.
std::vector<uint32_t> groundTiles();

// 10 x 8 tiles of 32 x 16, orthogonal, typed map properties, the ground tileset embedded (first
// id 1) and as ../sets/more.tsx (first id 17); layers "ground" (groundTiles) and "top".
Map ownMap();

// The map as maps/own.tmx with its tileset file and images, each file's text passed through
// `store` (to store them encrypted).
struct OwnMapFiles {
    swtest::TempDir dir;
    std::string path;

    explicit OwnMapFiles(const Encoding& encoding, const Map& map = ownMap(),
                         const std::function<std::string(const std::string&)>& store = nullptr);
};

}  // namespace tmxtest
