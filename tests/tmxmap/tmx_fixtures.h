#pragma once
// Map files of our own, written as the map editor writes them: a table of tile values is stored
// in any of the editor's layer encodings, with typed properties and embedded or external tilesets.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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

// zlib (or gzip) compressed bytes, then base64 of bytes.
std::string deflateBytes(const std::string& bytes, bool gzip);
std::string base64(const std::string& bytes);
std::string littleEndian(const std::vector<uint32_t>& tiles);
// A grey PNG image, for the tileset images the editor loads to know the tiles.
std::string grayPng(int width, int height);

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

}  // namespace tmxtest
