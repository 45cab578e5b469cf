#include "binding/LuaBindingChecks.h"

#include <cstdio>
#include <cstdlib>

namespace stonewake::binding {

namespace {

// A Lua error unwinds (or jumps) out of the raising call; nothing comes back here.
[[noreturn]] void afterRaise()
{
    std::abort();
}

}  // namespace

void raiseArgumentError(lua_State* L, const Method& method, tolua_Error* err)
{
    // tolua++ drops the "#f" and formats the rest with the argument record. A fixed buffer: a
    // heap string would leak in a Lua build whose errors longjmp past its destructor.
    char text[256];
    std::snprintf(text, sizeof text, "#ferror in function '%s'.", method.function);
    tolua_error(L, text, err);
    afterRaise();
}

void raiseInvalidArguments(lua_State* L, const Method& method)
{
    luaL_error(L, "invalid arguments in function '%s'", method.function);
    afterRaise();
}

void raiseInvalidCobj(lua_State* L, const Method& method)
{
    luaL_error(L, "invalid 'cobj' in function '%s'", method.function);
    afterRaise();
}

void raiseWrongCount(lua_State* L, const char* format, const Method& method, int given, int expected)
{
    luaL_error(L, format, method.text, given, expected);
    afterRaise();
}

int argumentCount(lua_State* L)
{
    return lua_gettop(L) - 1;
}

void checkClassTable(lua_State* L, const Method& method)
{
    tolua_Error err;
    if (!tolua_isusertable(L, 1, method.luaType, 0, &err)) raiseArgumentError(L, method, &err);
}

void* receiverPointer(lua_State* L, const Method& method)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, method.luaType, 0, &err)) raiseArgumentError(L, method, &err);
    void* object = tolua_tousertype(L, 1, nullptr);
    if (object == nullptr) raiseInvalidCobj(L, method);
    return object;
}

void checkArgumentCount(lua_State* L, const char* format, const Method& method, int expected)
{
    const int given = argumentCount(L);
    if (given != expected) raiseWrongCount(L, format, method, given, expected);
}

int checkArgumentRange(lua_State* L, const char* format, const Method& method, int min, int max)
{
    const int given = argumentCount(L);
    if (given < min || given > max) raiseWrongCount(L, format, method, given, min);
    return given;
}

}  // namespace stonewake::binding
