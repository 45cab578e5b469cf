/*
 * Runs the installed map editor on a map and turns its exports into a TiledMap, the reference that
 * the parser's results are compared with. The Lua export supplies the header, properties, tilesets
 * and layer list; the CSV export supplies the cells, matched to the layers by file name. The small
 * readers work on the table on top of the Lua stack and leave the stack as they found it, which is
 * what lets them be nested. describe turns values of either side into comparable text.
 */
#include "tiled_oracle.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <lua.hpp>

#include "child_process.h"
#include "temp_dir.h"

namespace tmxtest {

namespace {

// Used both to test for the editor and to run it, so the two cannot disagree.
constexpr const char* kTiled = "/usr/bin/tiled";

// Gives true for exit code 0. The error text is written just on failure, so a caller's earlier
// text survives a success.
bool runTiled(const std::vector<std::string>& args, const std::string& runtimeDir, std::string* error)
{
    swtest::ChildProcess::Options options;
    options.args = {kTiled};
    options.args.insert(options.args.end(), args.begin(), args.end());
    // The editor is a Qt program; this platform lets it export without a display.
    options.env["QT_QPA_PLATFORM"] = std::string("offscreen");
    options.env["XDG_RUNTIME_DIR"] = runtimeDir;
    std::string output;
    const int code = swtest::runToEnd(options, 60000, &output);
    if (code != 0) *error = "tiled exited with " + std::to_string(code) + ": " + output;
    return code == 0;
}

// Declared ahead because maps and values nest: toMap calls toValue, which calls toMap for a table.
cocos2d::Value toValue(lua_State* L, int index);

cocos2d::ValueMap toMap(lua_State* L, int index)
{
    cocos2d::ValueMap map;
    // The pushes below would shift a negative index, so it is made absolute first: with 5 values
    // on the stack, -1 becomes 5.
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    // A field that is absent arrives as nil and gives an empty map.
    if (!lua_istable(L, index)) return map;
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        // The type is tested before lua_tostring because that call converts a number in place, and
        // a changed key would confuse lua_next.
        if (lua_type(L, -2) == LUA_TSTRING) map[lua_tostring(L, -2)] = toValue(L, -1);
        // Removes the value and keeps the key, which lua_next needs to find the next entry.
        lua_pop(L, 1);
    }
    return map;
}

cocos2d::Value toValue(lua_State* L, int index)
{
    switch (lua_type(L, index)) {
    // The editor's typed values back to their text in the file ("7", "9.5", "true").
    case LUA_TBOOLEAN: return cocos2d::Value(std::string(lua_toboolean(L, index) ? "true" : "false"));
    case LUA_TNUMBER:
    case LUA_TSTRING: return cocos2d::Value(std::string(lua_tostring(L, index)));
    case LUA_TTABLE: return cocos2d::Value(toMap(L, index));
    default: return cocos2d::Value();
    }
}

// Expects a table on top of the stack; an absent or non-numeric field gives 0.
int intField(lua_State* L, const char* name)
{
    lua_getfield(L, -1, name);
    const int value = static_cast<int>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    return value;
}

std::string stringField(lua_State* L, const char* name)
{
    lua_getfield(L, -1, name);
    const char* text = lua_tostring(L, -1);
    // Copied before the pop, because the text belongs to Lua and may be collected once it is off
    // the stack.
    std::string value = text ? text : "";
    lua_pop(L, 1);
    return value;
}

cocos2d::ValueMap propertiesField(lua_State* L)
{
    lua_getfield(L, -1, "properties");
    cocos2d::ValueMap map = toMap(L, -1);
    lua_pop(L, 1);
    return map;
}

// The tile layers of the table of layers on top of the stack, group layers walked in place.
void readLayers(lua_State* L, std::vector<TiledLayer>& out)
{
    const int count = static_cast<int>(lua_objlen(L, -1));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, -1, i);
        const std::string type = stringField(L, "type");
        if (type == "tilelayer") {
            TiledLayer layer;
            layer.name = stringField(L, "name");
            layer.width = intField(L, "width");
            layer.height = intField(L, "height");
            layer.properties = propertiesField(L);
            // The cells are still empty here; readWithTiled fills them from the CSV files.
            out.push_back(layer);
        } else if (type == "group") {
            lua_getfield(L, -1, "layers");
            // The group's own table is on top now, as the function expects. Its layers join the
            // same flat list, in map order.
            readLayers(L, out);
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
}

bool readCsv(const std::string& path, std::vector<int64_t>& out)
{
    std::ifstream in(path);
    if (!in) return false;
    std::string cell;
    // With lines "1,2" and "3,4" the second cell is "2", a line break and "3".
    while (std::getline(in, cell, ',')) {
        std::istringstream words(cell);
        int64_t value = 0;
        // A line break between two values leaves two values in one cell.
        while (words >> value) out.push_back(value);
    }
    return true;
}

}  // namespace

bool tiledInstalled()
{
    return access(kTiled, X_OK) == 0;
}

// Gives nullopt with the reason in error if an export, the loading of the Lua file or a CSV file
// fails. Two runs are needed, one for each format.
std::optional<TiledMap> readWithTiled(const std::string& mapPath, std::string* error)
{
    swtest::TempDir out;
    const std::string lua = out.path() + "/map.lua";
    if (!runTiled({"--embed-tilesets", "--export-map", "lua", mapPath, lua}, out.path(), error) ||
        !runTiled({"--export-map", "csv", mapPath, out.path() + "/map.csv"}, out.path(), error)) {
        return std::nullopt;
    }
    lua_State* L = luaL_newstate();
    // The export is a Lua script that returns one table, which stays on top of the stack for the
    // reads below.
    if (luaL_dofile(L, lua.c_str()) != 0 || !lua_istable(L, -1)) {
        *error = "cannot load the editor's Lua export";
        lua_close(L);
        return std::nullopt;
    }
    TiledMap map;
    map.orientation = stringField(L, "orientation");
    map.width = intField(L, "width");
    map.height = intField(L, "height");
    map.tileWidth = intField(L, "tilewidth");
    map.tileHeight = intField(L, "tileheight");
    map.properties = propertiesField(L);

    lua_getfield(L, -1, "tilesets");
    for (int i = 1; i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
        lua_rawgeti(L, -1, i);
        const int firstGid = intField(L, "firstgid");
        map.firstGids.push_back(firstGid);
        lua_getfield(L, -1, "tiles");
        // The table test is part of the condition because a tileset may have no "tiles" field; the
        // loop is then not entered.
        for (int t = 1; lua_istable(L, -1) && t <= static_cast<int>(lua_objlen(L, -1)); ++t) {
            lua_rawgeti(L, -1, t);
            cocos2d::ValueMap properties = propertiesField(L);
            // Ids count from 0 within a tileset, and adding the first GID makes them map-wide:
            // tile 5 of the tileset at 17 becomes 22. Tiles without properties are left out.
            if (!properties.empty()) map.tileProperties[firstGid + intField(L, "id")] = properties;
            lua_pop(L, 1);
        }
        // Takes off both "tiles" and the tileset, so that the list of tilesets is on top again.
        lua_pop(L, 2);
    }
    lua_pop(L, 1);

    lua_getfield(L, -1, "layers");
    readLayers(L, map.layers);
    // Everything needed has been copied into map by now.
    lua_close(L);

    // A map with one layer is exported to map.csv itself, one with several to map_<layer>.csv for
    // each. Layers are found by name, so a map read here needs distinct layer names.
    for (TiledLayer& layer : map.layers) {
        const std::string csv =
            map.layers.size() == 1 ? out.path() + "/map.csv" : out.path() + "/map_" + layer.name + ".csv";
        if (!readCsv(csv, layer.csv)) {
            *error = "no CSV export for the layer " + layer.name;
            return std::nullopt;
        }
    }
    return map;
}

// The type is part of the text: the string "7" gives "string:7" and the number 7 gives "number:7".
// Lists and maps with integer keys are not told apart by content.
std::string describe(const cocos2d::Value& value)
{
    using Type = cocos2d::Value::Type;
    switch (value.getType()) {
    case Type::NONE: return "none";
    case Type::BOOLEAN: return value.asBool() ? "bool:true" : "bool:false";
    case Type::STRING: return "string:" + value.asString();
    case Type::MAP: return describe(value.asValueMap());
    case Type::VECTOR:
    case Type::INT_KEY_MAP: return "other";
    default: {
        char text[64];
        // Nine significant digits are enough to tell any two floats apart.
        std::snprintf(text, sizeof text, "number:%.9g", value.asDouble());
        return text;
    }
    }
}

std::string describe(const cocos2d::ValueMap& map)
{
    std::vector<std::string> items;
    for (const auto& entry : map) items.push_back(entry.first + "=" + describe(entry.second));
    // ValueMap is unordered, so without sorting equal maps could give different texts. A comma
    // follows each item, as in "map{depth=string:-2,}".
    std::sort(items.begin(), items.end());
    std::string out = "map{";
    for (const std::string& item : items) out += item + ",";
    return out + "}";
}

}  // namespace tmxtest
