#pragma once
#include <cstdint>
#include <string>
#include "base/CCRef.h"
#include "base/CCValue.h"
#include "base/CCVector.h"
#include "math/CCGeometry.h"

NS_CC_BEGIN

// Map orientations, numbered as the engine's tile map numbers them.
enum {
    TMXOrientationOrtho = 0,
    TMXOrientationHex = 1,
    TMXOrientationIso = 2,
    TMXOrientationStaggered = 3,
};

enum {
    TMXStaggerAxis_X = 0,
    TMXStaggerAxis_Y = 1,
};

enum {
    TMXStaggerIndex_Odd = 0,
    TMXStaggerIndex_Even = 1,
};

// How a layer's tile data was stored.
enum {
    TMXLayerAttribNone = 1 << 0,
    TMXLayerAttribBase64 = 1 << 1,
    TMXLayerAttribGzip = 1 << 2,
    TMXLayerAttribZlib = 1 << 3,
    TMXLayerAttribCSV = 1 << 4,
};

// The flip bits that the map editor stores in the top of a tile value.
typedef enum TMXTileFlags_ {
    kTMXTileHorizontalFlag = 0x80000000,
    kTMXTileVerticalFlag = 0x40000000,
    kTMXTileDiagonalFlag = 0x20000000,
    kTMXFlipedAll = (kTMXTileHorizontalFlag | kTMXTileVerticalFlag | kTMXTileDiagonalFlag),
    kTMXFlippedMask = ~(kTMXFlipedAll)
} TMXTileFlags;

// One tile layer: its tile values (flip bits kept), row after row, _layerSize.width per row.
class TMXLayerInfo : public Ref {
public:
    TMXLayerInfo();
    ~TMXLayerInfo() override;

    void setProperties(ValueMap properties) { _properties = std::move(properties); }
    ValueMap& getProperties() { return _properties; }

    ValueMap _properties;
    std::string _name;
    Size _layerSize;
    uint32_t* _tiles = nullptr;  // malloc'd; freed with the layer when _ownTiles
    bool _visible = true;
    unsigned char _opacity = 255;
    bool _ownTiles = true;
    Vec2 _offset;
};

// One tileset, embedded or read from its own .tsx file.
class TMXTilesetInfo : public Ref {
public:
    TMXTilesetInfo() = default;

    // The rectangle of a tile in the tileset image (flip bits ignored).
    Rect getRectForGID(uint32_t gid) const;

    std::string _name;
    int _firstGid = 0;
    Size _tileSize;
    int _spacing = 0;
    int _margin = 0;
    Vec2 _tileOffset;
    std::string _sourceImage;        // the image path, resolved against the tileset's folder
    std::string _originSourceImage;  // as the file writes it
    Size _imageSize;
};

// A parsed map file. Refused as a whole (create gives null) when it is not a map, is infinite
// (chunked), declares more tiles than kMaxTiles in a map or layer or kMaxTotalTiles in all its
// layers, or a layer's tile data does not hold exactly width x height values.
class TMXMapInfo : public Ref {
public:
    // The most tiles a map or a layer may declare (4096 x 4096), and all layers together.
    static constexpr uint64_t kMaxTiles = 4096ull * 4096ull;
    static constexpr uint64_t kMaxTotalTiles = 4 * kMaxTiles;

    // Reads the file through FileUtils (so the data hook decrypts it).
    static TMXMapInfo* create(const std::string& tmxFile);
    // A map given as text; external tilesets are looked up under resourcePath.
    static TMXMapInfo* createWithXML(const std::string& tmxString, const std::string& resourcePath);

    bool initWithTMXFile(const std::string& tmxFile);
    bool initWithXML(const std::string& tmxString, const std::string& resourcePath);

    int getOrientation() const { return _orientation; }
    int getStaggerAxis() const { return _staggerAxis; }
    int getStaggerIndex() const { return _staggerIndex; }
    int getHexSideLength() const { return _hexSideLength; }
    const Size& getMapSize() const { return _mapSize; }
    const Size& getTileSize() const { return _tileSize; }
    Vector<TMXLayerInfo*>& getLayers() { return _layers; }
    Vector<TMXTilesetInfo*>& getTilesets() { return _tilesets; }
    ValueMap& getProperties() { return _properties; }
    // Keyed by tile id (the tileset's first id plus the tile's index in it).
    ValueMapIntKey& getTileProperties() { return _tileProperties; }
    const std::string& getTMXFileName() const { return _TMXFileName; }
    const std::string& getResources() const { return _resources; }

    int _orientation = TMXOrientationOrtho;
    int _staggerAxis = TMXStaggerAxis_Y;
    int _staggerIndex = TMXStaggerIndex_Odd;
    int _hexSideLength = 0;
    Size _mapSize;
    Size _tileSize;
    Vector<TMXLayerInfo*> _layers;
    Vector<TMXTilesetInfo*> _tilesets;
    ValueMap _properties;
    ValueMapIntKey _tileProperties;
    std::string _TMXFileName;
    std::string _resources;

private:
    bool parse(const char* text, size_t size);
};

NS_CC_END
