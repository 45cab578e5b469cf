// Lua errors raised from native code unwind through it: this build links Debian's C++ build of
// Lua, so the destructors of the native frames' locals run (with the C build's longjmp they
// would not, and the strings below would leak under LeakSanitizer).
#include <string>

#include <gtest/gtest.h>

#include <lua.hpp>
#include <tolua++.h>

namespace {

int destroyed = 0;

struct Counted {
    std::string payload = std::string(256, 'x');  // on the heap
    ~Counted() { ++destroyed; }
};

int raiseWithLuaError(lua_State* L)
{
    Counted local;
    return luaL_error(L, "raised with %s", local.payload.substr(0, 3).c_str());
}

int raiseWithToluaError(lua_State* L)
{
    Counted local;
    tolua_Error err;
    if (!tolua_isnumber(L, 1, 0, &err)) tolua_error(L, "#ferror in function 'raiseWithToluaError'.", &err);
    return 0;
}

TEST(LuaUnwindTest, ErrorsFromNativeCodeRunTheDestructorsOfItsLocals)
{
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    tolua_open(L);
    lua_register(L, "raiseWithLuaError", raiseWithLuaError);
    lua_register(L, "raiseWithToluaError", raiseWithToluaError);

    destroyed = 0;
    const char* script =
        "for i = 1, 100 do"
        "  local ok, e = pcall(raiseWithLuaError) assert(not ok and e:find('raised with xxx'))"
        "  ok, e = pcall(raiseWithToluaError, {}) assert(not ok and e:find('argument #1'))"
        " end";
    ASSERT_EQ(luaL_dostring(L, script), 0) << lua_tostring(L, -1);
    EXPECT_EQ(destroyed, 200);
    lua_close(L);
}

}  // namespace
