#include "LuaBasicConversions.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

std::unordered_map<std::string, std::string> g_luaType;
std::unordered_map<std::string, std::string> g_typeCast;

namespace {

int absoluteIndex(lua_State* L, int lo)
{
    return (lo > 0 || lo <= LUA_REGISTRYINDEX) ? lo : lua_gettop(L) + lo + 1;
}

// Defined for every double: NaN and infinities give 0; otherwise truncation toward zero,
// reduced modulo 2^32.
uint32_t truncateToUint32(double value)
{
    if (!std::isfinite(value)) return 0;
    double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<uint32_t>(wrapped);
}

// The same for 64 bits. Every step is exact: fmod is, and the shifts by 2^64 stay within a
// factor of two of the value.
int64_t truncateToInt64(double value)
{
    const double two63 = 9223372036854775808.0;
    const double two64 = 18446744073709551616.0;
    if (!std::isfinite(value)) return 0;
    double wrapped = std::fmod(std::trunc(value), two64);
    if (wrapped >= two63) wrapped -= two64;
    if (wrapped < -two63) wrapped += two64;
    return static_cast<int64_t>(wrapped);
}

// A double as a float: past the float range it is an infinity of its sign, not undefined.
float toFloat(double value)
{
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
        return std::copysign(INFINITY, value > 0 ? 1.0f : -1.0f);
    }
    return static_cast<float>(value);
}

bool checkNumber(lua_State* L, int lo, const char* funcName)
{
    tolua_Error err;
    if (!tolua_isnumber(L, lo, 0, &err)) {
        luaval_to_native_err(L, "#ferror:", &err, funcName);
        return false;
    }
    return true;
}

bool checkTable(lua_State* L, int lo, const char* funcName)
{
    tolua_Error err;
    if (!tolua_istable(L, lo, 0, &err)) {
        luaval_to_native_err(L, "#ferror:", &err, funcName);
        return false;
    }
    return true;
}

// A table field's number; 0 when it is missing or no number.
double fieldAsNumber(lua_State* L, int lo, const char* field)
{
    lua_getfield(L, lo, field);
    const double value = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : 0.0;
    lua_pop(L, 1);
    return value;
}

float fieldAsFloat(lua_State* L, int lo, const char* field) { return toFloat(fieldAsNumber(L, lo, field)); }

uint8_t fieldAsByte(lua_State* L, int lo, const char* field)
{
    return static_cast<uint8_t>(truncateToUint32(fieldAsNumber(L, lo, field)) & 0xFF);
}

void setNumberField(lua_State* L, const char* field, double value)
{
    lua_pushstring(L, field);
    lua_pushnumber(L, value);
    lua_rawset(L, -3);
}

}  // namespace

void luaval_to_native_err(lua_State* L, const char* msg, tolua_Error* err, const char* funcName)
{
    if (L == nullptr || err == nullptr || msg == nullptr || msg[0] == '\0' || msg[1] == '\0') return;
    const int narg = absoluteIndex(L, err->index);
    const char* expected = err->type ? err->type : "";
    const char* provided = tolua_typename(L, narg);  // pushed onto the stack
    if (err->array) {
        cocos2d::log("%s\n     %s argument #%d is array of '%s'; array of '%s' expected.\n",
                     msg + 2, funcName ? funcName : "", narg, provided, expected);
    } else {
        cocos2d::log("%s\n     %s argument #%d is '%s'; '%s' expected.\n", msg + 2,
                     funcName ? funcName : "", narg, provided, expected);
    }
    lua_pop(L, 1);
}

bool luaval_to_std_string(lua_State* L, int lo, std::string* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr) return false;
    tolua_Error err;
    if (!tolua_iscppstring(L, lo, 0, &err)) {
        luaval_to_native_err(L, "#ferror:", &err, funcName);
        return false;
    }
    size_t size = 0;
    const char* raw = lua_tolstring(L, lo, &size);
    outValue->assign(raw ? raw : "", raw ? size : 0);
    return true;
}

bool luaval_to_boolean(lua_State* L, int lo, bool* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr) return false;
    tolua_Error err;
    if (!tolua_isboolean(L, lo, 0, &err)) {
        luaval_to_native_err(L, "#ferror:", &err, funcName);
        return false;
    }
    *outValue = tolua_toboolean(L, lo, 0) != 0;
    return true;
}

bool luaval_to_int32(lua_State* L, int lo, int* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr || !checkNumber(L, lo, funcName)) return false;
    *outValue = static_cast<int32_t>(truncateToUint32(lua_tonumber(L, lo)));
    return true;
}

bool luaval_to_uint32(lua_State* L, int lo, unsigned int* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr || !checkNumber(L, lo, funcName)) return false;
    *outValue = truncateToUint32(lua_tonumber(L, lo));
    return true;
}

bool luaval_to_long_long(lua_State* L, int lo, long long* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr || !checkNumber(L, lo, funcName)) return false;
    *outValue = truncateToInt64(lua_tonumber(L, lo));
    return true;
}

bool luaval_to_number(lua_State* L, int lo, double* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr || !checkNumber(L, lo, funcName)) return false;
    *outValue = lua_tonumber(L, lo);
    return true;
}

bool luaval_to_float(lua_State* L, int lo, float* outValue, const char* funcName)
{
    double value = 0;
    if (!luaval_to_number(L, lo, &value, funcName) || outValue == nullptr) return false;
    *outValue = toFloat(value);
    return true;
}

bool luaval_to_vec2(lua_State* L, int lo, cocos2d::Vec2* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr || !checkTable(L, lo, funcName)) return false;
    lo = absoluteIndex(L, lo);
    outValue->x = fieldAsFloat(L, lo, "x");
    outValue->y = fieldAsFloat(L, lo, "y");
    return true;
}

bool luaval_to_size(lua_State* L, int lo, cocos2d::Size* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr || !checkTable(L, lo, funcName)) return false;
    lo = absoluteIndex(L, lo);
    outValue->width = fieldAsFloat(L, lo, "width");
    outValue->height = fieldAsFloat(L, lo, "height");
    return true;
}

bool luaval_to_rect(lua_State* L, int lo, cocos2d::Rect* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr || !checkTable(L, lo, funcName)) return false;
    lo = absoluteIndex(L, lo);
    outValue->origin.x = fieldAsFloat(L, lo, "x");
    outValue->origin.y = fieldAsFloat(L, lo, "y");
    outValue->size.width = fieldAsFloat(L, lo, "width");
    outValue->size.height = fieldAsFloat(L, lo, "height");
    return true;
}

bool luaval_to_color4f(lua_State* L, int lo, cocos2d::Color4F* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr || !checkTable(L, lo, funcName)) return false;
    lo = absoluteIndex(L, lo);
    outValue->r = fieldAsFloat(L, lo, "r");
    outValue->g = fieldAsFloat(L, lo, "g");
    outValue->b = fieldAsFloat(L, lo, "b");
    outValue->a = fieldAsFloat(L, lo, "a");
    return true;
}

bool luaval_to_color3b(lua_State* L, int lo, cocos2d::Color3B* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr || !checkTable(L, lo, funcName)) return false;
    lo = absoluteIndex(L, lo);
    outValue->r = fieldAsByte(L, lo, "r");
    outValue->g = fieldAsByte(L, lo, "g");
    outValue->b = fieldAsByte(L, lo, "b");
    return true;
}

bool luaval_to_color4b(lua_State* L, int lo, cocos2d::Color4B* outValue, const char* funcName)
{
    if (L == nullptr || outValue == nullptr || !checkTable(L, lo, funcName)) return false;
    lo = absoluteIndex(L, lo);
    outValue->r = fieldAsByte(L, lo, "r");
    outValue->g = fieldAsByte(L, lo, "g");
    outValue->b = fieldAsByte(L, lo, "b");
    outValue->a = fieldAsByte(L, lo, "a");
    return true;
}

bool luaval_to_std_vector_string(lua_State* L, int lo, std::vector<std::string>* outValue,
                                 const char* funcName)
{
    if (L == nullptr || outValue == nullptr || !checkTable(L, lo, funcName)) return false;
    lo = absoluteIndex(L, lo);
    outValue->clear();
    const size_t count = lua_objlen(L, lo);
    for (size_t i = 1; i <= count; ++i) {
        lua_rawgeti(L, lo, static_cast<int>(i));
        // The engine only asserts "string type is needed" here; a failed conversion lets the
        // binding raise its Lua error instead.
        if (!lua_isstring(L, -1)) {
            cocos2d::log("error:\n     %s argument #%d item %d is '%s'; 'string' expected.\n", funcName ? funcName : "",
                         absoluteIndex(L, lo), static_cast<int>(i), luaL_typename(L, -1));
            lua_pop(L, 1);
            outValue->clear();
            return false;
        }
        size_t size = 0;
        const char* raw = lua_tolstring(L, -1, &size);
        outValue->emplace_back(raw, size);
        lua_pop(L, 1);
    }
    return true;
}

const char* getLuaTypeName(const std::string& runtimeTypeName, const char* fallback)
{
    auto it = g_luaType.find(runtimeTypeName);
    return it != g_luaType.end() ? it->second.c_str() : fallback;
}

void vec2_to_luaval(lua_State* L, const cocos2d::Vec2& vec2)
{
    lua_newtable(L);
    setNumberField(L, "x", vec2.x);
    setNumberField(L, "y", vec2.y);
}

void size_to_luaval(lua_State* L, const cocos2d::Size& size)
{
    lua_newtable(L);
    setNumberField(L, "width", size.width);
    setNumberField(L, "height", size.height);
}

void color3b_to_luaval(lua_State* L, const cocos2d::Color3B& color)
{
    lua_newtable(L);
    setNumberField(L, "r", color.r);
    setNumberField(L, "g", color.g);
    setNumberField(L, "b", color.b);
}

void color4b_to_luaval(lua_State* L, const cocos2d::Color4B& color)
{
    lua_newtable(L);
    setNumberField(L, "r", color.r);
    setNumberField(L, "g", color.g);
    setNumberField(L, "b", color.b);
    setNumberField(L, "a", color.a);
}

void color4f_to_luaval(lua_State* L, const cocos2d::Color4F& color)
{
    lua_newtable(L);
    setNumberField(L, "r", color.r);
    setNumberField(L, "g", color.g);
    setNumberField(L, "b", color.b);
    setNumberField(L, "a", color.a);
}

void ccvalue_to_luaval(lua_State* L, const cocos2d::Value& value)
{
    using Type = cocos2d::Value::Type;
    switch (value.getType()) {
    case Type::INTEGER:
        lua_pushnumber(L, value.asInt());
        break;
    case Type::FLOAT:
    case Type::DOUBLE:
        lua_pushnumber(L, value.asDouble());
        break;
    case Type::BOOLEAN:
        lua_pushboolean(L, value.asBool());
        break;
    case Type::STRING: {
        const std::string text = value.asString();
        lua_pushlstring(L, text.data(), text.size());
        break;
    }
    case Type::VECTOR:
        ccvaluevector_to_luaval(L, value.asValueVector());
        break;
    case Type::MAP:
        ccvaluemap_to_luaval(L, value.asValueMap());
        break;
    case Type::INT_KEY_MAP:
        ccvaluemapintkey_to_luaval(L, value.asIntKeyMap());
        break;
    default:
        break;
    }
}

namespace {

// Stores the value on top of the stack under the key when it pushed one; drops the key otherwise.
void setPushedValue(lua_State* L, int topBefore)
{
    if (lua_gettop(L) > topBefore + 1) {
        lua_rawset(L, -3);
    } else {
        lua_pop(L, 1);
    }
}

}  // namespace

void ccvaluemap_to_luaval(lua_State* L, const cocos2d::ValueMap& map)
{
    lua_newtable(L);
    for (const auto& entry : map) {
        const int top = lua_gettop(L);
        lua_pushlstring(L, entry.first.data(), entry.first.size());
        ccvalue_to_luaval(L, entry.second);
        setPushedValue(L, top);
    }
}

void ccvaluemapintkey_to_luaval(lua_State* L, const cocos2d::ValueMapIntKey& map)
{
    lua_newtable(L);
    for (const auto& entry : map) {
        const int top = lua_gettop(L);
        lua_pushnumber(L, entry.first);
        ccvalue_to_luaval(L, entry.second);
        setPushedValue(L, top);
    }
}

void ccvaluevector_to_luaval(lua_State* L, const cocos2d::ValueVector& vector)
{
    lua_newtable(L);
    int index = 1;
    for (const auto& item : vector) {
        const int top = lua_gettop(L);
        lua_pushnumber(L, index);
        ccvalue_to_luaval(L, item);
        if (lua_gettop(L) > top + 1) {
            lua_rawset(L, -3);
            ++index;
        } else {
            lua_pop(L, 1);
        }
    }
}

void std_vector_string_to_luaval(lua_State* L, const std::vector<std::string>& strings)
{
    lua_newtable(L);
    int index = 1;
    for (const auto& text : strings) {
        lua_pushlstring(L, text.data(), text.size());
        lua_rawseti(L, -2, index++);
    }
}
