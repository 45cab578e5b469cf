/*
 * Reads a TMX tile map from a file or a string into a TMXMapInfo: its settings, tilesets, tile
 * properties and tile layers. Both entry points set the resource folder and then call parse, which
 * loads the XML and lets a Parser fill the map in place. Map attributes come first, then tilesets,
 * then layers, because a layer falls back on the map's size. Sizes and counts are checked before
 * tile memory is allocated, and tile data must match its layer exactly. A failure can leave the
 * map partly filled, so the factories delete it.
 */
#include "2d/CCTMXXMLParser.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include <openssl/evp.h>
#include <tinyxml2.h>
#include <zlib.h>

#include "base/CCConsole.h"
#include "base/CCData.h"
#include "platform/CCFileUtils.h"

NS_CC_BEGIN

namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A whole attribute as a decimal number no greater than max (surrounding blanks allowed).
bool parseUnsigned(const char* text, uint64_t max, uint64_t* out)
{
    if (!text) return false;
    while (isSpace(*text)) ++text;
    // A digit must come first, which refuses empty text and signs.
    if (*text < '0' || *text > '9') return false;
    uint64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + static_cast<uint64_t>(*text - '0');
        // Checking after every digit keeps value small enough that the next step cannot wrap,
        // given the 32-bit limits used in this code. With max 255, "256" goes 2, 25, 256 and is
        // refused.
        if (value > max) return false;
    }
    while (isSpace(*text)) ++text;
    // Anything left after the number fails the whole attribute, as in "12px" or "1.5". The output
    // is not written in that case.
    if (*text != '\0') return false;
    *out = value;
    return true;
}

int intAttribute(const XMLElement* element, const char* name, int fallback = 0)
{
    int value = fallback;
    // The query leaves value untouched when the attribute is missing or is not a number, so the
    // fallback covers both. The result is ignored for that reason.
    element->QueryIntAttribute(name, &value);
    return value;
}

float floatAttribute(const XMLElement* element, const char* name, float fallback = 0.0f)
{
    float value = fallback;
    element->QueryFloatAttribute(name, &value);
    return value;
}

std::string stringAttribute(const XMLElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? value : "";
}

// Keeps the final slash, so "maps/a.tmx" gives "maps/" and a name can be appended directly. A path
// without a slash gives an empty folder.
std::string directoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string resolveAgainst(const std::string& folder, const std::string& name)
{
    if (name.empty() || name[0] == '/') return name;
    return folder + name;
}

// A property as the file writes it, whatever its declared type: scripts written for the engine
// compare and convert the text themselves (props.secret == "true", tonumber(props.level)).
Value propertyValue(const XMLElement* property)
{
    const char* raw = property->Attribute("value");
    if (!raw) raw = property->GetText();  // multi-line strings are written as the element's text
    return Value(std::string(raw ? raw : ""));
}

void readProperties(const XMLElement* owner, ValueMap& out)
{
    const XMLElement* properties = owner->FirstChildElement("properties");
    if (!properties) return;
    for (const XMLElement* p = properties->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
        const char* name = p->Attribute("name");
        // A property without a name is skipped, and of two with the same name the later one wins.
        if (name) out[name] = propertyValue(p);
    }
}

bool decodeBase64(const char* text, std::string& out)
{
    const size_t length = std::strlen(text);
    // The OpenSSL decoder takes its length as an int, so longer text is refused rather than
    // truncated by the cast below.
    if (length > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
    // An upper bound for the decoded size, cut down once the real size is known. The 8 characters
    // "AQAAAA==" reserve 9 bytes and end up as the 4 bytes 1, 0, 0, 0.
    out.resize(length / 4 * 3 + 3);
    EVP_ENCODE_CTX* ctx = EVP_ENCODE_CTX_new();
    if (!ctx) return false;
    EVP_DecodeInit(ctx);
    int written = 0;
    int tail = 0;
    // Skips the blanks and line breaks around and inside the text.
    const bool ok = EVP_DecodeUpdate(ctx, reinterpret_cast<unsigned char*>(&out[0]), &written,
                                     reinterpret_cast<const unsigned char*>(text), static_cast<int>(length)) >= 0 &&
                    EVP_DecodeFinal(ctx, reinterpret_cast<unsigned char*>(&out[0]) + written, &tail) == 1;
    EVP_ENCODE_CTX_free(ctx);
    if (!ok) return false;
    out.resize(static_cast<size_t>(written + tail));
    return true;
}

// Inflates a zlib or gzip stream that must come out exactly `expected` bytes long, into `out`,
// which has that size: a stream that would produce more (or less) is refused.
bool inflateExactly(const std::string& in, unsigned char* out, size_t expected)
{
    z_stream stream{};
    // Adding 32 to the window bits makes zlib detect a zlib or gzip header by itself, so both
    // compressions share this path.
    if (inflateInit2(&stream, MAX_WBITS + 32) != Z_OK) return false;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out;
    stream.avail_out = static_cast<uInt>(expected);
    int status = Z_OK;
    while (status == Z_OK) {
        status = inflate(&stream, Z_FINISH);
        // A full buffer alone does not tell whether the stream is finished, since zlib may still
        // have its end marker and checksum to read. One spare byte settles it: if it gets filled
        // the stream is too long, otherwise inflate can reach the end.
        if (status == Z_BUF_ERROR && stream.avail_out == 0) {
            // The buffer is full: the stream is longer than the layer or ends right here.
            unsigned char probe = 0;
            stream.next_out = &probe;
            stream.avail_out = 1;
            status = inflate(&stream, Z_FINISH);
            if (stream.avail_out == 0) status = Z_DATA_ERROR;  // at least one byte too many
        }
    }
    // Z_STREAM_END rules out truncated input, and the total rules out a complete stream that is
    // too short.
    const bool ok = status == Z_STREAM_END && stream.total_out == expected;
    inflateEnd(&stream);
    return ok;
}

// The tile values are stored little-endian; the buffer holds them as bytes in file order.
void fromLittleEndian(uint32_t* tiles, size_t count)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    (void)tiles;
    (void)count;
#else
    auto* b = reinterpret_cast<const unsigned char*>(tiles);
    for (size_t i = 0; i < count; ++i, b += 4) {
        // The four bytes are read before their slot is overwritten, so the conversion works in
        // place. Bytes 1, 2, 0, 0 become 1 + 2 * 256 = 513 on any machine.
        const uint32_t value = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                               static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
        tiles[i] = value;
    }
#endif
}

// Parses the numbers by hand because an id can use all 32 bits, up to 4294967295. A comma after
// the last number is accepted, so "1,2," fills two tiles, but an empty entry such as "1,,2" is
// refused.
bool readCSV(const char* text, uint32_t* tiles, size_t count)
{
    size_t filled = 0;
    const char* p = text;
    while (true) {
        while (isSpace(*p)) ++p;
        if (*p == '\0') break;
        if (*p < '0' || *p > '9') return false;
        uint64_t value = 0;
        for (; *p >= '0' && *p <= '9'; ++p) {
            value = value * 10 + static_cast<uint64_t>(*p - '0');
            if (value > 0xFFFFFFFFull) return false;
        }
        if (filled == count) return false;  // longer than the layer
        tiles[filled++] = static_cast<uint32_t>(value);
        while (isSpace(*p)) ++p;
        if (*p == ',') {
            ++p;
        } else if (*p != '\0') {
            return false;
        }
    }
    // Too few numbers fail just as too many do; a partly filled layer is not accepted.
    return filled == count;
}

bool readXMLTiles(const XMLElement* data, uint32_t* tiles, size_t count)
{
    size_t filled = 0;
    for (const XMLElement* tile = data->FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
        if (filled == count) return false;
        uint64_t gid = 0;
        const char* text = tile->Attribute("gid");
        // A tile element without a gid stands for an empty cell and is stored as 0; one with an
        // unreadable gid fails the layer.
        if (text && !parseUnsigned(text, 0xFFFFFFFFull, &gid)) return false;
        tiles[filled++] = static_cast<uint32_t>(gid);
    }
    return filled == count;
}

bool readBinaryTiles(const XMLElement* data, const std::string& compression, uint32_t* tiles, size_t count)
{
    const char* text = data->GetText();
    std::string bytes;
    // Missing text decodes to zero bytes, which then fails the size checks, since a layer has at
    // least one tile.
    if (!decodeBase64(text ? text : "", bytes)) return false;
    const size_t expected = count * 4;
    if (compression == "zlib" || compression == "gzip") {
        // Inflates straight into the tile array, which is why the output must be held to exactly
        // this many bytes.
        if (!inflateExactly(bytes, reinterpret_cast<unsigned char*>(tiles), expected)) return false;
    } else if (!compression.empty()) {
        log("TMX: unsupported tile data compression '%s'", compression.c_str());
        return false;
    } else if (bytes.size() != expected) {
        return false;
    } else {
        std::memcpy(tiles, bytes.data(), expected);
    }
    fromLittleEndian(tiles, count);
    return true;
}

// Width and height of a map or layer: whole numbers of at least 1, no more than kMaxTiles cells.
bool readDimensions(const XMLElement* element, const Size& fallback, Size* out)
{
    // An absent attribute takes the fallback. The map passes an empty size, so a missing width or
    // height becomes 0 and is refused below; a layer passes the map's size and inherits it.
    uint64_t width = static_cast<uint64_t>(fallback.width);
    uint64_t height = static_cast<uint64_t>(fallback.height);
    const char* w = element->Attribute("width");
    const char* h = element->Attribute("height");
    if ((w && !parseUnsigned(w, TMXMapInfo::kMaxTiles, &width)) ||
        (h && !parseUnsigned(h, TMXMapInfo::kMaxTiles, &height))) {
        return false;
    }
    // Each side given in the file has already been held to the cap, and here the product is held
    // to it too: two sides can each be allowed while their area is not.
    if (width == 0 || height == 0 || width * height > TMXMapInfo::kMaxTiles) return false;
    *out = Size(static_cast<float>(width), static_cast<float>(height));
    return true;
}

// Does one parse of one map. It writes directly into the map it refers to, which must outlive it,
// and carries the running tile count across the layers, so a new parse needs a new object.
class Parser {
public:
    explicit Parser(TMXMapInfo& map) : _map(map) {}

    bool parseMap(const XMLElement* root)
    {
        if (!root || std::strcmp(root->Name(), "map") != 0) {
            log("TMX: %s is not a map", _map._TMXFileName.c_str());
            return false;
        }
        if (intAttribute(root, "infinite") != 0) {
            log("TMX: %s is an infinite map, which is not supported", _map._TMXFileName.c_str());
            return false;
        }
        const std::string orientation = stringAttribute(root, "orientation");
        // A map that names no orientation counts as orthogonal. An unknown one is logged and the
        // parse goes on with the orientation the map already had.
        if (orientation == "orthogonal" || orientation.empty()) {
            _map._orientation = TMXOrientationOrtho;
        } else if (orientation == "isometric") {
            _map._orientation = TMXOrientationIso;
        } else if (orientation == "staggered") {
            _map._orientation = TMXOrientationStaggered;
        } else if (orientation == "hexagonal") {
            _map._orientation = TMXOrientationHex;
        } else {
            log("TMX: unsupported orientation '%s'", orientation.c_str());
        }
        // Only "x" and "even" are recognised; a missing or different value means the y axis and
        // odd rows or columns.
        _map._staggerAxis = stringAttribute(root, "staggeraxis") == "x" ? TMXStaggerAxis_X : TMXStaggerAxis_Y;
        _map._staggerIndex = stringAttribute(root, "staggerindex") == "even" ? TMXStaggerIndex_Even : TMXStaggerIndex_Odd;
        _map._hexSideLength = intAttribute(root, "hexsidelength");
        // This has to succeed before the layers are read, as they use the map size when they give
        // none of their own.
        if (!readDimensions(root, Size(), &_map._mapSize)) {
            log("TMX: %s declares a map size that is missing or too large", _map._TMXFileName.c_str());
            return false;
        }
        _map._tileSize = Size(floatAttribute(root, "tilewidth"), floatAttribute(root, "tileheight"));
        readProperties(root, _map._properties);

        for (const XMLElement* e = root->FirstChildElement("tileset"); e; e = e->NextSiblingElement("tileset")) {
            if (!parseTileset(e)) return false;
        }
        return parseLayers(root);
    }

private:
    // Reads a tileset written in the map or in a file of its own. The firstgid belongs to the map,
    // so it is taken before element is switched to the external file's root.
    bool parseTileset(const XMLElement* element)
    {
        uint64_t firstGid = 1;
        if (element->Attribute("firstgid") &&
            !parseUnsigned(element->Attribute("firstgid"), std::numeric_limits<int>::max(), &firstGid)) {
            log("TMX: a tileset has a bad firstgid");
            return false;
        }
        std::string folder = _map._resources;
        // Declared at function level because element points into this document after the switch,
        // and is used until the end of the method.
        XMLDocument external;
        if (const char* source = element->Attribute("source")) {
            const std::string path = resolveAgainst(_map._resources, source);
            const Data data = FileUtils::getInstance()->getDataFromFile(path);
            if (data.isNull() ||
                external.Parse(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize())) !=
                    tinyxml2::XML_SUCCESS ||
                !external.RootElement() || std::strcmp(external.RootElement()->Name(), "tileset") != 0) {
                log("TMX: cannot read the tileset %s", path.c_str());
                return false;
            }
            element = external.RootElement();
            // Image paths are relative to the file that names them. With the map in "maps/" and
            // source "sets/ground.tsx", the folder becomes "maps/sets/", and the image
            // "ground.png" resolves to "maps/sets/ground.png".
            folder = directoryOf(path);
        }

        auto* tileset = new TMXTilesetInfo();
        _map._tilesets.pushBack(tileset);
        // The map's list retains the tileset, so the reference from new is given up here and the
        // pointer stays usable below.
        tileset->release();
        tileset->_firstGid = static_cast<int>(firstGid);
        tileset->_name = stringAttribute(element, "name");
        tileset->_tileSize = Size(floatAttribute(element, "tilewidth"), floatAttribute(element, "tileheight"));
        tileset->_spacing = intAttribute(element, "spacing");
        tileset->_margin = intAttribute(element, "margin");
        if (const XMLElement* offset = element->FirstChildElement("tileoffset")) {
            tileset->_tileOffset = Vec2(floatAttribute(offset, "x"), floatAttribute(offset, "y"));
        }
        if (const XMLElement* image = element->FirstChildElement("image")) {
            tileset->_originSourceImage = stringAttribute(image, "source");
            tileset->_sourceImage = resolveAgainst(folder, tileset->_originSourceImage);
            tileset->_imageSize = Size(floatAttribute(image, "width"), floatAttribute(image, "height"));
        }
        for (const XMLElement* tile = element->FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
            uint64_t id = 0;
            // The limit leaves room for firstGid, so the sum used as a key fits an int. A tile
            // without an id fails as well.
            if (!parseUnsigned(tile->Attribute("id"), std::numeric_limits<int>::max() - firstGid, &id)) {
                log("TMX: a tile of the tileset '%s' has a bad id", tileset->_name.c_str());
                return false;
            }
            if (!tile->FirstChildElement("properties")) continue;
            ValueMap properties;
            readProperties(tile, properties);
            // Properties are filed under the map-wide id: tile 4 of a tileset that starts at 101
            // is stored as 105.
            _map._tileProperties[static_cast<int>(firstGid + id)] = Value(properties);
        }
        return true;
    }

    // Tile layers in map order, those inside group layers at the group's place.
    bool parseLayers(const XMLElement* parent)
    {
        // Groups are entered recursively and flattened into the one layer list; a group's own
        // attributes are not applied to its layers. Elements with other names are passed over.
        for (const XMLElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
            if (std::strcmp(e->Name(), "layer") == 0) {
                if (!parseLayer(e)) return false;
            } else if (std::strcmp(e->Name(), "group") == 0) {
                if (!parseLayers(e)) return false;
            }
        }
        return true;
    }

    bool parseLayer(const XMLElement* element)
    {
        auto* layer = new TMXLayerInfo();
        _map._layers.pushBack(layer);
        layer->release();
        layer->_name = stringAttribute(element, "name");
        if (!readDimensions(element, _map._mapSize, &layer->_layerSize)) {
            log("TMX: the layer '%s' declares a size that is too large", layer->_name.c_str());
            return false;
        }
        // The sum runs over all layers and is checked before this layer's array is allocated, so
        // many layers of permitted size cannot together claim unlimited memory.
        _declaredTiles += static_cast<uint64_t>(layer->_layerSize.width) * static_cast<uint64_t>(layer->_layerSize.height);
        if (_declaredTiles > TMXMapInfo::kMaxTotalTiles) {
            log("TMX: the layers of %s declare more than %llu tiles together", _map._TMXFileName.c_str(),
                static_cast<unsigned long long>(TMXMapInfo::kMaxTotalTiles));
            return false;
        }
        layer->_visible = intAttribute(element, "visible", 1) != 0;
        float opacity = floatAttribute(element, "opacity", 1.0f);
        // NaN would fail both comparisons of the clamp below and pass through, and converting it
        // to an unsigned char is undefined.
        if (std::isnan(opacity)) opacity = 1.0f;  // as if it were not given
        opacity = opacity < 0.0f ? 0.0f : (opacity > 1.0f ? 1.0f : opacity);
        // Adding a half rounds to the nearest step: an opacity of 0.5 gives 127.5 + 0.5 = 128.
        layer->_opacity = static_cast<unsigned char>(255.0f * opacity + 0.5f);
        layer->_offset = Vec2(floatAttribute(element, "offsetx"), floatAttribute(element, "offsety"));
        readProperties(element, layer->_properties);

        const XMLElement* data = element->FirstChildElement("data");
        if (!data) return true;  // a layer without tile data keeps no tile array
        const size_t count = static_cast<size_t>(layer->_layerSize.width) * static_cast<size_t>(layer->_layerSize.height);
        // Allocated with calloc, so the layer's destructor must use free and not delete. From here
        // on an early return leaks nothing, because the layer already belongs to the map.
        layer->_tiles = static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t)));
        if (!layer->_tiles) return false;

        const std::string encoding = stringAttribute(data, "encoding");
        const std::string compression = stringAttribute(data, "compression");
        bool ok = false;
        // Chunked data is refused, as the readers below expect one block that covers the whole
        // layer.
        if (data->FirstChildElement("chunk")) {
            ok = false;
        } else if (encoding.empty()) {
            ok = readXMLTiles(data, layer->_tiles, count);
        } else if (encoding == "csv") {
            const char* text = data->GetText();
            ok = readCSV(text ? text : "", layer->_tiles, count);
        } else if (encoding == "base64") {
            ok = readBinaryTiles(data, compression, layer->_tiles, count);
        } else {
            log("TMX: unsupported tile data encoding '%s'", encoding.c_str());
        }
        // One unreadable layer fails the whole map, as the result is passed up through parseLayers
        // and parseMap.
        if (!ok) {
            log("TMX: the tile data of the layer '%s' does not hold %zu tiles", layer->_name.c_str(), count);
        }
        return ok;
    }

    TMXMapInfo& _map;
    uint64_t _declaredTiles = 0;
};

}  // namespace

TMXLayerInfo::TMXLayerInfo() = default;

TMXLayerInfo::~TMXLayerInfo()
{
    // Frees the array only while the layer still owns it; code that takes the tiles over must
    // clear the flag and free them itself.
    if (_ownTiles) std::free(_tiles);
}

// Finds a tile's rectangle in the tileset image, counting row by row. With 32 x 32 tiles, spacing
// 2, margin 1 and an image 136 wide, the step is 34 and there are 4 columns. For firstGid 1, gid 6
// has index 5, so column 1 and row 1, at (35, 35). An empty rectangle means the tileset has no
// place for the id.
Rect TMXTilesetInfo::getRectForGID(uint32_t gid) const
{
    // In double: the sizes, spacing and margin are the file's, however large or odd they are.
    const double spacing = _spacing;
    const double margin = _margin;
    const double stepX = static_cast<double>(_tileSize.width) + spacing;
    const double stepY = static_cast<double>(_tileSize.height) + spacing;
    // Written as a negated test so that NaN is caught too; a zero step would otherwise divide by
    // zero.
    if (!(stepX > 0.0) || !(stepY > 0.0)) return Rect();
    // The last column has no spacing after it, so one spacing is added back to the width before
    // dividing.
    const double columns = std::floor((static_cast<double>(_imageSize.width) - (2.0 * margin - spacing)) / stepX);
    // The flip flags share the number with the id and have to go before it is compared or used as
    // an index.
    gid &= kTMXFlippedMask;
    // An id below firstGid, 0 included, would wrap around in the unsigned subtraction below.
    if (!(columns >= 1.0) || gid < static_cast<uint32_t>(_firstGid)) return Rect();
    // The column count is capped before the cast, because converting a double beyond the range of
    // uint32_t is undefined.
    const uint32_t perRow = columns >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(columns);
    const uint32_t index = gid - static_cast<uint32_t>(_firstGid);
    const uint32_t column = index % perRow;
    const uint32_t row = index / perRow;
    return Rect(static_cast<float>(column * stepX + margin), static_cast<float>(row * stepY + margin), _tileSize.width,
                _tileSize.height);
}

TMXMapInfo* TMXMapInfo::create(const std::string& tmxFile)
{
    auto* info = new TMXMapInfo();
    if (info->initWithTMXFile(tmxFile)) {
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

TMXMapInfo* TMXMapInfo::createWithXML(const std::string& tmxString, const std::string& resourcePath)
{
    auto* info = new TMXMapInfo();
    if (info->initWithXML(tmxString, resourcePath)) {
        info->autorelease();
        return info;
    }
    delete info;
    return nullptr;
}

bool TMXMapInfo::initWithTMXFile(const std::string& tmxFile)
{
    _TMXFileName = FileUtils::getInstance()->fullPathForFilename(tmxFile);
    if (_TMXFileName.empty()) {
        log("TMX: cannot find the map %s", tmxFile.c_str());
        return false;
    }
    // Set before parsing, since external tilesets and images are resolved against this folder.
    _resources = directoryOf(_TMXFileName);
    const Data data = FileUtils::getInstance()->getDataFromFile(_TMXFileName);
    if (data.isNull()) {
        log("TMX: cannot read the map %s", _TMXFileName.c_str());
        return false;
    }
    return parse(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
}

bool TMXMapInfo::initWithXML(const std::string& tmxString, const std::string& resourcePath)
{
    // Names are appended to the folder as they are, so "maps" must become "maps/". An empty path
    // stays empty, as a lone slash would point at the root.
    _resources = resourcePath.empty() || resourcePath.back() == '/' ? resourcePath : resourcePath + "/";
    return parse(tmxString.data(), tmxString.size());
}

bool TMXMapInfo::parse(const char* text, size_t size)
{
    XMLDocument document;
    if (document.Parse(text, size) != tinyxml2::XML_SUCCESS) {
        log("TMX: %s is not well-formed XML: %s", _TMXFileName.c_str(), document.ErrorStr());
        return false;
    }
    // The document lives only until this returns, so the parser copies what it keeps into the map
    // and stores no pointers into the XML.
    return Parser(*this).parseMap(document.RootElement());
}

NS_CC_END
