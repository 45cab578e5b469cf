#pragma once
// Module and class registration: tolua++ types and class tables, and the two type maps through
// which the engine finds a class's Lua type.

#include <initializer_list>
#include <typeinfo>

#include <tolua++.h>

namespace stonewake::binding {

// Runs a module's class registrations, in order, inside the global module table (created when
// missing); leaves the stack as it found it and returns 1.
int registerModule(lua_State* L, const char* moduleTable, std::initializer_list<lua_CFunction> classRegistrations);

struct ClassInfo {
    const char* className;    // the name in the module table: "AppHepler", "ZBMapLoader"
    const char* luaType;      // "AppHepler", "cc.ZBMapLoader"
    const char* baseLuaType;  // "cc.Ref"; "" for none
};

// Registers a class in the module table being filled: its type, its class table (no collector:
// Lua never deletes native objects) with the methods in the order given, then its g_luaType
// entry (from the run-time type name) and its g_typeCast entry. Returns 1.
int registerClass(lua_State* L, const ClassInfo& info, const std::type_info& nativeType,
                  std::initializer_list<luaL_Reg> methods);

template <class T>
int registerClass(lua_State* L, const ClassInfo& info, std::initializer_list<luaL_Reg> methods)
{
    return registerClass(L, info, typeid(T), methods);
}

// Only the type and the class table, for the hand-written bindings that record no type-map entries.
int registerClassTable(lua_State* L, const ClassInfo& info, std::initializer_list<luaL_Reg> methods);

// Adds methods to the class table of a type registered earlier (an engine module's additions);
// does nothing when no class of that Lua type exists.
void addMethods(lua_State* L, const char* luaType, std::initializer_list<luaL_Reg> methods);

}  // namespace stonewake::binding
