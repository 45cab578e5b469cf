/*
 * Turns plain map structs into the XML text of a map and writes it, with its tileset and images,
 * into a temporary folder. A layer's tile values go through dataElement, which picks the form: XML
 * elements, CSV, or base64 over bytes made by littleEndian and, if asked, packed by deflateBytes.
 * mapText joins that with the properties, tilesets and layers. groundTileset, groundTiles and
 * ownMap supply one fixed map, and OwnMapFiles puts it on disk so that the relative paths inside
 * it resolve.
 */
#include "tmx_fixtures.h"

#include <zlib.h>

#include <stdexcept>

#include "openssl_base64.h"
#include "png_file.h"

namespace tmxtest {

// The first string is only a label; dataElement reads the other two, and an empty encoding selects
// the XML elements.
const std::vector<Encoding> kEncodings = {
    {"Xml", "", ""},
    {"Csv", "csv", ""},
    {"Base64", "base64", ""},
    {"Base64Zlib", "base64", "zlib"},
    {"Base64Gzip", "base64", "gzip"},
};

// Four bytes per value, low byte first whatever the host's byte order: 0x80000006 becomes 06 00 00
// 80.
std::string littleEndian(const std::vector<uint32_t>& tiles)
{
    std::string bytes;
    for (uint32_t v : tiles) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
    return bytes;
}

std::string deflateBytes(const std::string& bytes, bool gzip)
{
    z_stream stream{};
    // Adding 16 to the window bits (15 + 16 = 31) makes zlib write a gzip header and trailer in
    // place of its own.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? MAX_WBITS + 16 : MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    // deflateBound is the worst case for a single pass, so one deflate call with Z_FINISH has room
    // to reach the end of the stream.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Checked only after deflateEnd, so that the throw does not leave zlib's state allocated.
    if (status != Z_STREAM_END) throw std::runtime_error("deflate");
    return out;
}

// The width matters only to CSV, where it breaks the rows and must not be 0.
std::string dataElement(const std::vector<uint32_t>& tiles, int width, const Encoding& encoding)
{
    const std::string e = encoding.encoding;
    const std::string c = encoding.compression;
    std::string out = "  <data";
    if (!e.empty()) out += " encoding=\"" + e + "\"";
    if (!c.empty()) out += " compression=\"" + c + "\"";
    out += ">\n";
    if (e.empty()) {
        // Flip bits stay part of the decimal number: 0x80000006 is written as 2147483654. An empty
        // cell gets an element without a gid.
        for (uint32_t v : tiles) out += v == 0 ? "   <tile/>\n" : "   <tile gid=\"" + std::to_string(v) + "\"/>\n";
    } else if (e == "csv") {
        for (size_t i = 0; i < tiles.size(); ++i) {
            out += std::to_string(tiles[i]);
            // The comma comes before the line break, so with width 10 the value at index 9 is
            // followed by a comma and then a new line; only the very last value has no comma.
            if (i + 1 < tiles.size()) out += ',';
            if ((i + 1) % static_cast<size_t>(width) == 0) out += '\n';
        }
    } else {
        std::string bytes = littleEndian(tiles);
        // Packing works on the raw bytes and must come before base64; a non-empty compression
        // other than "gzip" gives zlib.
        if (!c.empty()) bytes = deflateBytes(bytes, c == "gzip");
        out += "   " + swtest::opensslBase64(bytes) + "\n";
    }
    return out + "  </data>\n";
}

namespace {

// Each character is looked at once, so the ampersands this adds are not escaped a second time.
// Line breaks pass through unchanged.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string propertiesElement(const std::vector<Property>& properties)
{
    if (properties.empty()) return "";
    std::string out = "<properties>\n";
    for (const Property& p : properties) {
        out += "   <property name=\"" + p.name + "\"";
        if (!p.type.empty()) out += " type=\"" + p.type + "\"";
        // An XML parser turns a line break inside an attribute into a space, so a value of several
        // lines is written as the element's text instead. Only values are escaped; names and types
        // must be free of XML's special characters.
        if (p.value.find('\n') != std::string::npos) {
            out += ">" + escaped(p.value) + "</property>\n";
        } else {
            out += " value=\"" + escaped(p.value) + "\"/>\n";
        }
    }
    return out + "  </properties>\n";
}

// One encoding serves all layers of the map. Tileset strings go in as they are, so each must be a
// whole element with its own line end, and extraAttributes must begin with a space because it
// directly follows a closing quote.
std::string mapText(const Map& map, const Encoding& encoding)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<map version=\"1.8\" tiledversion=\"1.8.2\" orientation=\"" + map.orientation +
           "\" renderorder=\"right-down\" width=\"" + std::to_string(map.width) + "\" height=\"" +
           std::to_string(map.height) + "\" tilewidth=\"" + std::to_string(map.tileWidth) + "\" tileheight=\"" +
           std::to_string(map.tileHeight) + "\" infinite=\"0\"" + map.extraAttributes + ">\n";
    if (!map.properties.empty()) out += " " + propertiesElement(map.properties);
    for (const std::string& tileset : map.tilesets) out += " " + tileset;
    int id = 1;
    for (const Layer& layer : map.layers) {
        out += " <layer id=\"" + std::to_string(id++) + "\" name=\"" + layer.name + "\" width=\"" +
               std::to_string(layer.width) + "\" height=\"" + std::to_string(layer.height) + "\">\n";
        if (!layer.properties.empty()) out += "  " + propertiesElement(layer.properties);
        out += dataElement(layer.tiles, layer.width, encoding);
        out += " </layer>\n";
    }
    return out + "</map>\n";
}

// The image holds 128 / 32 = 4 columns and 64 / 16 = 4 rows, hence 16 tiles. With first id 1, the
// tile with index 5 has the map-wide id 6.
std::string groundTileset(const std::string& attributes)
{
    return "<tileset " + attributes +
           " name=\"ground\" tilewidth=\"32\" tileheight=\"16\" tilecount=\"16\" columns=\"4\">\n"
           "  <image source=\"ground.png\" width=\"128\" height=\"64\"/>\n"
           "  <tile id=\"0\">\n"
           "   " + propertiesElement({{"solid", "bool", "true"}, {"cost", "int", "3"}}) +
           "  </tile>\n"
           "  <tile id=\"5\">\n"
           "   " + propertiesElement({{"speed", "float", "0.25"}, {"kind", "", "water"}}) +
           "  </tile>\n"
           " </tileset>\n";
}

std::vector<uint32_t> groundTiles()
{
    std::vector<uint32_t> tiles(80);
    // The values run 0 to 32 and start again, so cells 0, 33 and 66 are empty and each id of both
    // tilesets occurs.
    for (size_t i = 0; i < tiles.size(); ++i) tiles[i] = static_cast<uint32_t>(i % 33);
    tiles[23] = 0x80000000u | 6u;
    tiles[28] = 0x40000000u | 2u;
    tiles[9] = 0x20000000u | 17u;
    tiles[79] = 0xE0000000u | 32u;
    return tiles;
}

Map ownMap()
{
    Map map;
    map.properties = {{"title", "", "Stone & wake"},
                      {"level", "int", "7"},
                      {"gravity", "float", "9.5"},
                      {"night", "bool", "true"},
                      {"notes", "", "line one\nline two"},
                      {"tint", "color", "#ff102030"}};
    // The embedded tileset uses ids 1 to 16, so the external one starts at 17. Its path is
    // relative to the map's own folder, maps.
    map.tilesets = {groundTileset("firstgid=\"1\""), "<tileset firstgid=\"17\" source=\"../sets/more.tsx\"/>\n"};
    std::vector<uint32_t> top(80, 0);
    top[0] = 5;
    // 22 is index 5 of the external tileset (22 - 17), a tile with properties.
    top[79] = 22;
    map.layers = {{"ground", 10, 8, groundTiles(), {{"depth", "int", "-2"}}}, {"top", 10, 8, top, {}}};
    return map;
}

OwnMapFiles::OwnMapFiles(const Encoding& encoding, const Map& map,
                         const std::function<std::string(const std::string&)>& store)
{
    // Without a store function the text is written as it is; the images never pass through it.
    auto stored = [&](const std::string& text) { return store ? store(text) : text; };
    dir.write("sets/more.tsx", stored("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
                                      groundTileset("version=\"1.8\" tiledversion=\"1.8.2\"")));
    swtest::Pixels image;
    image.width = 128;
    image.height = 64;
    image.data.assign(128 * 64 * 4, 0x80);
    const std::string png = swtest::encodePng(image);
    // An image path is relative to the file that names it: the external tileset looks in sets, the
    // embedded one in maps, so both folders need a copy.
    dir.write("sets/ground.png", png);
    dir.write("maps/ground.png", png);
    path = dir.write("maps/own.tmx", stored(mapText(map, encoding)));
}

}  // namespace tmxtest
