#include "binding/LuaBindingRegister.h"

#include "LuaBasicConversions.h"
#include "binding/LuaCallingState.h"

namespace stonewake::binding {

namespace {

// tolua_function, with the binding run as the call of the state that calls it (so that an
// assertion inside it raises on a coroutine that called it, not on the main state).
void addFunctions(lua_State* L, std::initializer_list<luaL_Reg> methods)
{
    for (const luaL_Reg& method : methods) {
        lua_pushstring(L, method.name);
        pushBindingFunction(L, method.func);
        lua_rawset(L, -3);
    }
}

}  // namespace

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
    addFunctions(L, methods);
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
        addFunctions(L, methods);
    }
    lua_pop(L, 1);
}

}  // namespace stonewake::binding
