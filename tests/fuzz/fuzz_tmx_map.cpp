// A TMX map read through FileUtils by TMXMapInfo and by ZBMapLoader on top of it. The input is
// the map, optionally followed by a zero byte and the text of "tiles.tsx", an external tileset
// beside it. The loader's answers must agree with the parsed layers.
#include <cstring>
#include <string>

#include "ZBMapLoader.h"
#include "base/CCAutoreleasePool.h"
#include "fuzz_support.h"

using namespace cocos2d;

namespace {

// The stored value as the loader answers it: 0 outside the layer or without tile data.
int expectedGID(const TMXLayerInfo* layer, int x, int y)
{
    const int width = static_cast<int>(layer->_layerSize.width);
    const int height = static_cast<int>(layer->_layerSize.height);
    // The x test matters even where the index would be in the array: in a layer 4 wide, x = 4, y =
    // 0 would read the tile at (0, 1).
    if (!layer->_tiles || x < 0 || y < 0 || x >= width || y >= height) return 0;
    // Rows follow one another, so (3, 2) in a layer 10 wide is index 23. A value with the top bit
    // set turns negative, 0x80000001 into -2147483647.
    return static_cast<int>(static_cast<int32_t>(layer->_tiles[static_cast<size_t>(y) * width + x]));
}

void checkLayers(TMXMapInfo* info, ZBMapLoader* loader)
{
    const Vector<TMXLayerInfo*>& layers = info->getLayers();
    for (TMXLayerInfo* layer : layers) {
        fuzz::require(layer->_layerSize.width >= 1 && layer->_layerSize.height >= 1, "a layer has a tile");
        if (layer->_name.empty()) continue;
        // Layers may share a name, and a lookup by name is expected to answer from the first of
        // them. The search always ends with one, at the latest the layer itself.
        const TMXLayerInfo* first = nullptr;
        for (TMXLayerInfo* candidate : layers) {
            if (candidate->_name == layer->_name) {
                first = candidate;
                break;
            }
        }
        fuzz::require(loader->getLayerInfo(layer->_name) != nullptr, "the loader has every named layer");
        const int w = static_cast<int>(first->_layerSize.width);
        const int h = static_cast<int>(first->_layerSize.height);
        // Three points inside and three just outside: a 5 x 4 layer is asked at (0, 0), (4, 3) and
        // (2, 2), then at (5, 0), (0, 4) and (-1, 0), which must give 0.
        const int points[][2] = {{0, 0}, {w - 1, h - 1}, {w / 2, h / 2}, {w, 0}, {0, h}, {-1, 0}};
        for (const auto& p : points) {
            const int gid = loader->getGIDAt(layer->_name, Vec2(static_cast<float>(p[0]), static_cast<float>(p[1])));
            fuzz::require(gid == expectedGID(first, p[0], p[1]), "the loader answers the stored tile value");
        }
    }
}

void checkTilesets(TMXMapInfo* info)
{
    for (TMXTilesetInfo* tileset : info->getTilesets()) {
        // The ids need not belong to the tileset: its first, one 7 further on, tile 3 with the
        // three top flag bits set, and all bits set. Adding as unsigned lets a large first id
        // wrap.
        for (uint32_t gid : {static_cast<uint32_t>(tileset->_firstGid), static_cast<uint32_t>(tileset->_firstGid) + 7u,
                             0xE0000000u | 3u, 0xFFFFFFFFu}) {
            const Rect rect = tileset->getRectForGID(gid);
            // An empty rectangle is accepted too, for an id that has no tile.
            fuzz::require(rect.equals(Rect()) || (rect.size.width == tileset->_tileSize.width &&
                                                  rect.size.height == tileset->_tileSize.height),
                          "a tile's rectangle has the tile size");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const void* zero = std::memchr(data, 0, size);
    const size_t mapLength = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - data) : size;
    const std::string path = fuzz::writeScratch("map.tmx", data, mapLength);
    if (zero) {
        fuzz::writeScratch("tiles.tsx", data + mapLength + 1, size - mapLength - 1);
    } else {
        // Empties the file, so that a tileset from an earlier input cannot affect this one.
        fuzz::writeScratch("tiles.tsx", data, 0);
    }

    TMXMapInfo* info = TMXMapInfo::create(path);
    ZBMapLoader* loader = ZBMapLoader::create(path);
    // Both may refuse the map; only a disagreement fails.
    fuzz::require((info != nullptr) == (loader != nullptr), "the loader reads the maps the parser reads");
    if (info && loader) {
        fuzz::require(loader->getMapSize().equals(info->getMapSize()), "the loader keeps the map size");
        checkLayers(info, loader);
        checkTilesets(info);
        loader->getPropertiesForGID(1);
    }
    // No main loop runs here to drain the autorelease pool, so it is cleared for each input.
    // Autoreleased objects such as the map info must not be used after this.
    PoolManager::getInstance()->getCurrentPool()->clear();
    return 0;
}
