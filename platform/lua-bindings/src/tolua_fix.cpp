#include "tolua_fix.h"

#include <atomic>

namespace {

// Registry keys of the three tables: object id -> pointer, object id -> Lua type name,
// handler id -> function.
const char kObjectPointers[] = "toluafix_object_pointers";
const char kObjectTypes[] = "toluafix_object_types";
const char kFunctions[] = "toluafix_functions";

std::atomic<int> g_lastFunctionId{0};

void pushRegistryTable(lua_State* L, const char* key)
{
    lua_pushstring(L, key);
    lua_rawget(L, LUA_REGISTRYINDEX);
}

void createRegistryTable(lua_State* L, const char* key)
{
    lua_pushstring(L, key);
    lua_newtable(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

// tolua.isnull(value): nil, or a user value whose native object is gone.
int tolua_isnull(lua_State* L)
{
    bool isNull = true;
    if (lua_isuserdata(L, 1)) {
        void** slot = static_cast<void**>(lua_touserdata(L, 1));
        isNull = slot == nullptr || *slot == nullptr;
    } else if (!lua_isnoneornil(L, 1)) {
        isNull = false;
    }
    lua_pushboolean(L, isNull);
    return 1;
}

// Pushes the table in which tolua++ keeps the user values of a type's class tree (or its global
// one when the type has none).
void pushUserValueBox(lua_State* L, const char* type)
{
    luaL_getmetatable(L, type);
    if (lua_istable(L, -1)) {
        lua_pushstring(L, "tolua_ubox");
        lua_rawget(L, -2);
        lua_remove(L, -2);
    }
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_pushstring(L, "tolua_ubox");
        lua_rawget(L, LUA_REGISTRYINDEX);
    }
}

}  // namespace

extern "C" {

void toluafix_open(lua_State* L)
{
    tolua_open(L);
    createRegistryTable(L, kObjectPointers);
    createRegistryTable(L, kObjectTypes);
    createRegistryTable(L, kFunctions);

    lua_getglobal(L, "tolua");
    if (lua_istable(L, -1)) {
        lua_pushstring(L, "isnull");
        lua_pushcfunction(L, tolua_isnull);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

int toluafix_pushusertype_ccobject(lua_State* L, int uid, int* p_refid, void* ptr, const char* type)
{
    if (ptr == nullptr || p_refid == nullptr || type == nullptr) {
        lua_pushnil(L);
        return -1;
    }
    if (*p_refid == 0) *p_refid = uid;
    // Recorded per state: an object that outlives one Lua state is recorded again in the next.
    pushRegistryTable(L, kObjectPointers);
    lua_rawgeti(L, -1, *p_refid);
    const bool recorded = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (!recorded) {
        lua_pushlightuserdata(L, ptr);
        lua_rawseti(L, -2, *p_refid);
        pushRegistryTable(L, kObjectTypes);
        lua_pushstring(L, type);
        lua_rawseti(L, -2, *p_refid);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    tolua_pushusertype(L, ptr, type);
    return 0;
}

int toluafix_remove_ccobject_by_refid(lua_State* L, int refid)
{
    if (refid == 0) return -1;
    const int top = lua_gettop(L);

    pushRegistryTable(L, kObjectPointers);
    lua_rawgeti(L, -1, refid);
    void* ptr = lua_touserdata(L, -1);
    lua_pop(L, 1);
    if (ptr == nullptr) {
        lua_settop(L, top);
        return -1;
    }
    lua_pushnil(L);
    lua_rawseti(L, -2, refid);

    pushRegistryTable(L, kObjectTypes);
    lua_rawgeti(L, -1, refid);
    const char* type = lua_tostring(L, -1);
    if (type != nullptr) {
        pushUserValueBox(L, type);                    // ... types type ubox
        lua_pushlightuserdata(L, ptr);
        lua_rawget(L, -2);                            // ... ubox value
        if (lua_isuserdata(L, -1)) {
            *static_cast<void**>(lua_touserdata(L, -1)) = nullptr;
        }
        lua_pop(L, 1);
        lua_pushlightuserdata(L, ptr);
        lua_pushnil(L);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);                                    // the type name
    lua_pushnil(L);
    lua_rawseti(L, -2, refid);

    lua_settop(L, top);
    return 0;
}

int toluafix_ref_function(lua_State* L, int lo, int /*def*/)
{
    if (!lua_isfunction(L, lo)) return 0;
    const int id = ++g_lastFunctionId;
    lua_pushvalue(L, lo);
    pushRegistryTable(L, kFunctions);
    lua_insert(L, -2);
    lua_rawseti(L, -2, id);
    lua_pop(L, 1);
    return id;
}

void toluafix_get_function_by_refid(lua_State* L, int refid)
{
    pushRegistryTable(L, kFunctions);
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, refid);
    } else {
        lua_pushnil(L);
    }
    lua_remove(L, -2);
}

void toluafix_remove_function_by_refid(lua_State* L, int refid)
{
    pushRegistryTable(L, kFunctions);
    if (lua_istable(L, -1)) {
        lua_pushnil(L);
        lua_rawseti(L, -2, refid);
    }
    lua_pop(L, 1);
}

int toluafix_isfunction(lua_State* L, int lo, const char* type, int def, tolua_Error* err)
{
    if (def && lua_gettop(L) < (lo < 0 ? -lo : lo)) return 1;
    if (lua_isfunction(L, lo)) return 1;
    err->index = lo;
    err->array = 0;
    err->type = type;
    return 0;
}

}  // extern "C"
