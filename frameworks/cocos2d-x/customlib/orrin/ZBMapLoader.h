#pragma once
#include <string>

#include "2d/CCTMXXMLParser.h"
#include "base/CCRef.h"
#include "base/CCValue.h"
#include "base/CCVector.h"
#include "math/CCGeometry.h"

NS_CC_BEGIN

// What the scripts need of a tile map, without the engine's tile-map node: the sizes, the
// orientation, the properties and the tile values of the named layers, copied out of the parsed map.
class ZBMapLoader : public Ref {
public:
    // Null when the map cannot be parsed.
    static ZBMapLoader* create(const std::string& tmxFile);

    ZBMapLoader();
    virtual ~ZBMapLoader();

    bool initWithTMXFile(const std::string& tmxFile);
    void buildWithMapInfo(TMXMapInfo* mapInfo);

    const Size& getMapSize() const { return _mapSize; }
    const Size& getTileSize() const { return _tileSize; }
    int getMapOrientation() const { return _mapOrientation; }
    ValueMap& getProperties() { return _properties; }

    // The first layer of that exact name, or null.
    TMXLayerInfo* getLayerInfo(const std::string& layerName);
    // The stored tile value, flip bits included (so a flipped tile is negative); 0, an empty
    // cell, when there is no such layer, the position is outside it or it has no tiles.
    int getGIDAt(const std::string& layerName, const Vec2& tileCoordinate);
    // A copy of the tile's properties, or an empty value.
    Value getPropertiesForGID(int gid);

private:
    TMXMapInfo* _mapInfo = nullptr;
    Size _mapSize;
    Size _tileSize;
    int _mapOrientation = 0;
    Vector<TMXLayerInfo*> _layers;
    Vector<TMXTilesetInfo*> _tilesets;
    ValueMap _properties;
    ValueMapIntKey _tileProperties;
};

NS_CC_END
