#include "ZBMapLoader.h"

#include <cstdint>
#include <memory>
#include <new>

#include "base/ccMacros.h"

NS_CC_BEGIN

ZBMapLoader* ZBMapLoader::create(const std::string& tmxFile)
{
    // A failed check inside a script unwinds out of init: the half-built loader (and through
    // its destructor the map info it holds) goes with it.
    std::unique_ptr<ZBMapLoader> loader(new (std::nothrow) ZBMapLoader());
    if (!loader || !loader->initWithTMXFile(tmxFile)) return nullptr;
    loader->autorelease();
    return loader.release();
}

ZBMapLoader::ZBMapLoader() = default;

ZBMapLoader::~ZBMapLoader()
{
    if (_mapInfo) _mapInfo->release();
}

bool ZBMapLoader::initWithTMXFile(const std::string& tmxFile)
{
    CCASSERT(!tmxFile.empty(), "ZBMapLoader: tmx file should not be empty");
    TMXMapInfo* mapInfo = TMXMapInfo::create(tmxFile);
    if (!mapInfo) return false;
    _mapInfo = mapInfo;
    _mapInfo->retain();
    CCASSERT(!_mapInfo->getTilesets().empty(), "ZBMapLoader: Map not found. Please check the filename.");
    buildWithMapInfo(_mapInfo);
    return true;
}

void ZBMapLoader::buildWithMapInfo(TMXMapInfo* mapInfo)
{
    _mapSize = mapInfo->getMapSize();
    _tileSize = mapInfo->getTileSize();
    _mapOrientation = mapInfo->getOrientation();
    _properties = mapInfo->getProperties();
    _tileProperties = mapInfo->getTileProperties();
    _layers = mapInfo->getLayers();
    _tilesets = mapInfo->getTilesets();
}

TMXLayerInfo* ZBMapLoader::getLayerInfo(const std::string& layerName)
{
    CCASSERT(!layerName.empty(), "Invalid layer name!");
    for (TMXLayerInfo* layer : _layers) {
        if (layer && layer->_name == layerName) return layer;
    }
    return nullptr;
}

int ZBMapLoader::getGIDAt(const std::string& layerName, const Vec2& tileCoordinate)
{
    CCASSERT(!layerName.empty(), "Invalid layer name!");
    TMXLayerInfo* layer = getLayerInfo(layerName);
    if (!layer) return 0;
    const Size& size = layer->_layerSize;
    const float x = tileCoordinate.x;
    const float y = tileCoordinate.y;
    const bool inside = x < size.width && y < size.height && x >= 0.0f && y >= 0.0f;
    CCASSERT(inside, "TMXLayerInfo: invalid position");
    if (!inside) return 0;
    CCASSERT(layer->_tiles != nullptr, "TMXLayerInfo: the tiles map has been released");
    if (!layer->_tiles) return 0;
    // A fractional row scales by the width, so a position inside the layer can still index past
    // its last tile (row 7.5 of 8): such an index reads nothing.
    const float index = y * size.width + x;
    const float count = size.width * size.height;
    CCASSERT(index < count, "TMXLayerInfo: invalid position");
    if (!(index < count)) return 0;
    return static_cast<int>(static_cast<int32_t>(layer->_tiles[static_cast<int>(index)]));
}

Value ZBMapLoader::getPropertiesForGID(int gid)
{
    auto it = _tileProperties.find(gid);
    return it != _tileProperties.end() ? it->second : Value();
}

NS_CC_END
