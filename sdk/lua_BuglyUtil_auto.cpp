#include "lua_BuglyUtil_auto.hpp"

#include "BuglyUtil.h"
#include "binding/LuaBinding.h"

using namespace stonewake::binding;

int lua_BuglyUtil_BuglyUtil_init(lua_State* L)
{
    return callStatic(L, {"BuglyUtil", "BuglyUtil:init", __func__}, &BuglyUtil::init);
}

int lua_register_BuglyUtil_BuglyUtil(lua_State* L)
{
    return registerClass<BuglyUtil>(L, {"BuglyUtil", "BuglyUtil", ""}, {{"init", lua_BuglyUtil_BuglyUtil_init}});
}

int register_all_BuglyUtil(lua_State* L)
{
    return registerModule(L, "cc", {lua_register_BuglyUtil_BuglyUtil});
}
