#pragma once
// Conversions between Lua values and engine types, used by every binding. A conversion takes
// the state, the stack index, the destination and the method-name text of the calling binding;
// it returns false (after logging the expected and the given type) when the value is of the
// wrong kind.

#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <tolua++.h>

#include "base/CCConsole.h"
#include "base/CCRef.h"
#include "base/CCValue.h"
#include "base/ccTypes.h"
#include "math/CCGeometry.h"
#include "tolua_fix.h"

// Run-time type name of a native class -> its Lua type name; filled by every class registration.
extern std::unordered_map<std::string, std::string> g_luaType;
// Bare class name -> Lua type name ("Node" -> "cc.Node"); filled by every class registration.
extern std::unordered_map<std::string, std::string> g_typeCast;

// Logs a failed conversion: msg ("#ferror:") loses its first two characters.
void luaval_to_native_err(lua_State* L, const char* msg, tolua_Error* err, const char* funcName = "");

// A string or a number (its text, zero bytes kept); nil gives "".
bool luaval_to_std_string(lua_State* L, int lo, std::string* outValue, const char* funcName = "");
// A boolean; nil gives false.
bool luaval_to_boolean(lua_State* L, int lo, bool* outValue, const char* funcName = "");
// A number or a numeric string, truncated toward zero and then to 32 bits (two's complement);
// NaN and infinities give 0.
bool luaval_to_int32(lua_State* L, int lo, int* outValue, const char* funcName = "");
bool luaval_to_uint32(lua_State* L, int lo, unsigned int* outValue, const char* funcName = "");
// The same rules for 64 bits: truncation toward zero, then modulo 2^64; NaN and infinities give 0.
bool luaval_to_long_long(lua_State* L, int lo, long long* outValue, const char* funcName = "");
bool luaval_to_number(lua_State* L, int lo, double* outValue, const char* funcName = "");
bool luaval_to_float(lua_State* L, int lo, float* outValue, const char* funcName = "");
// Tables with the fields x/y, width/height, r/g/b/a; a missing field gives 0.
bool luaval_to_vec2(lua_State* L, int lo, cocos2d::Vec2* outValue, const char* funcName = "");
bool luaval_to_size(lua_State* L, int lo, cocos2d::Size* outValue, const char* funcName = "");
bool luaval_to_rect(lua_State* L, int lo, cocos2d::Rect* outValue, const char* funcName = "");
bool luaval_to_color4f(lua_State* L, int lo, cocos2d::Color4F* outValue, const char* funcName = "");
bool luaval_to_color3b(lua_State* L, int lo, cocos2d::Color3B* outValue, const char* funcName = "");
bool luaval_to_color4b(lua_State* L, int lo, cocos2d::Color4B* outValue, const char* funcName = "");
// A table of strings (or numbers), items 1..n; an item of any other kind fails the conversion
// (logged with its position).
bool luaval_to_std_vector_string(lua_State* L, int lo, std::vector<std::string>* outValue,
                                 const char* funcName = "");

// Lua type under which an object of the given run-time type is pushed: g_luaType's entry when
// there is one, else the fallback the binding names.
const char* getLuaTypeName(const std::string& runtimeTypeName, const char* fallback);

// An object of the type or of a derived one; nil gives a null pointer (accepted, with a warning).
template <class T>
bool luaval_to_object(lua_State* L, int lo, const char* type, T** ret, const char* funcName = "")
{
    if (L == nullptr || ret == nullptr || lua_gettop(L) < lo) return false;
    tolua_Error err;
    if (!tolua_isusertype(L, lo, type, 0, &err)) {
        luaval_to_native_err(L, "#ferror:", &err, funcName);
        return false;
    }
    *ret = static_cast<T*>(tolua_tousertype(L, lo, nullptr));
    if (*ret == nullptr) {
        cocos2d::log("Warning: %s argument %d is invalid native object(nullptr)", funcName, lo);
    }
    return true;
}

// Pushes an object under the Lua type of its dynamic type (through the object registry for
// engine objects); nil for a null pointer.
template <class T>
void object_to_luaval(lua_State* L, const char* type, T* ret)
{
    if (ret == nullptr) {
        lua_pushnil(L);
        return;
    }
    const char* luaType = type;
    if constexpr (std::is_polymorphic<T>::value) {
        luaType = getLuaTypeName(typeid(*ret).name(), type);
    }
    if constexpr (std::is_base_of<cocos2d::Ref, T>::value) {
        cocos2d::Ref* ref = ret;
        toluafix_pushusertype_ccobject(L, static_cast<int>(ref->_ID), &ref->_luaID,
                                       static_cast<void*>(ret), luaType);
    } else {
        tolua_pushusertype(L, const_cast<void*>(static_cast<const void*>(ret)), luaType);
    }
}

void vec2_to_luaval(lua_State* L, const cocos2d::Vec2& vec2);
void size_to_luaval(lua_State* L, const cocos2d::Size& size);
void color3b_to_luaval(lua_State* L, const cocos2d::Color3B& color);
void color4b_to_luaval(lua_State* L, const cocos2d::Color4B& color);
void color4f_to_luaval(lua_State* L, const cocos2d::Color4F& color);
// Integers, floats, doubles, booleans, strings, vectors and both kinds of maps; an empty value
// (or a byte or unsigned one) pushes nothing.
void ccvalue_to_luaval(lua_State* L, const cocos2d::Value& value);
void ccvaluemap_to_luaval(lua_State* L, const cocos2d::ValueMap& map);
void ccvaluemapintkey_to_luaval(lua_State* L, const cocos2d::ValueMapIntKey& map);
void ccvaluevector_to_luaval(lua_State* L, const cocos2d::ValueVector& vector);
void std_vector_string_to_luaval(lua_State* L, const std::vector<std::string>& strings);
