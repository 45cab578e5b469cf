#include "binding/LuaBindingRegister.h"

#include "LuaBasicConversions.h"

namespace stonewake::binding {

int registerModule(lua_State* L, const char* moduleTable, std::initializer_list<lua_CFunction> classRegistrations)
{
    tolua_open(L);
    // tolua_module works in the table on top of the stack: the globals, pushed here rather than
    // expected from the caller.
    tolua_beginmodule(L, nullptr);
    tolua_module(L, moduleTable, 0);
    tolua_beginmodule(L, moduleTable);
    for (lua_CFunction registration : classRegistrations) registration(L);
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}

int registerClassTable(lua_State* L, const ClassInfo& info, std::initializer_list<luaL_Reg> methods)
{
    tolua_usertype(L, info.luaType);
    tolua_cclass(L, info.className, info.luaType, info.baseLuaType, nullptr);
    tolua_beginmodule(L, info.className);
    for (const luaL_Reg& method : methods) tolua_function(L, method.name, method.func);
    tolua_endmodule(L);
    return 1;
}

int registerClass(lua_State* L, const ClassInfo& info, const std::type_info& nativeType,
                  std::initializer_list<luaL_Reg> methods)
{
    registerClassTable(L, info, methods);
    g_luaType[nativeType.name()] = info.luaType;
    g_typeCast[info.className] = info.luaType;
    return 1;
}

void addMethods(lua_State* L, const char* luaType, std::initializer_list<luaL_Reg> methods)
{
    // tolua++ keeps a class's methods in its metatable, which is also its class table.
    luaL_getmetatable(L, luaType);
    if (lua_istable(L, -1)) {
        for (const luaL_Reg& method : methods) tolua_function(L, method.name, method.func);
    }
    lua_pop(L, 1);
}

}  // namespace stonewake::binding
