/*
 * Forwards HelperFunc's profiler calls to LuaProfiler and returns its count of Lua results.
 */
#include "HelperFunc.h"
#include "LuaProfiler.h"

int HelperFunc::enableProfiler(lua_State* L)
{
    return luaprofiler_enable(L);
}

int HelperFunc::isEnableProfiler(lua_State* L)
{
    return luaprofiler_isEnabled(L);
}

int HelperFunc::profilerDump(lua_State* L)
{
    return luaprofiler_dump(L);
}
