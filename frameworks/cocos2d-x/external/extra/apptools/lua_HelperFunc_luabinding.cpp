#include "lua_HelperFunc_luabinding.h"

#include <string>

#include "HelperFunc.h"
#include "binding/LuaBinding.h"

using namespace stonewake::binding;

namespace {

// getFileData and getFileSign: one path, converted as the engine converts strings.
std::string pathArgument(lua_State* L, const Method& method)
{
    checkArgumentCount(L, kStaticArity, method, 1);
    Arguments arguments(L, method);
    std::string path = arguments.take<std::string>(2);
    arguments.check();
    return path;
}

// The functions that hand the Lua state on and report one result without making one: the script
// gets its last argument back, as it always has, and nil when there is none (an empty stack has
// no value to report).
int returnLastArgument(lua_State* L, int top)
{
    lua_settop(L, top);
    if (top == 0) {
        lua_pushnil(L);
    } else {
        lua_pushvalue(L, top);
    }
    return 1;
}

void tolua_HelperFunc_reg_types(lua_State* L)
{
    tolua_usertype(L, "HelperFunc");
}

}  // namespace

int lua_HelperFunc_luabinding_HelperFunc_getFileData(lua_State* L)
{
    const std::string path = pathArgument(
        L, {"cc.HelperFunc", "cc.HelperFunc:getFileData", "tolua_HelperFunc_luabinding_HelperFunc_getFileData00"});
    const cocos2d::Data data = HelperFunc::getFileData(path);
    if (data.isNull()) {
        lua_pushlstring(L, "", 0);
    } else {
        lua_pushlstring(L, reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
    }
    return 1;
}

int lua_HelperFunc_luabinding_HelperFunc_getFileSign(lua_State* L)
{
    const std::string path = pathArgument(
        L, {"cc.HelperFunc", "cc.HelperFunc:getFileSign", "tolua_HelperFunc_luabinding_HelperFunc_getFileSign00"});
    return pushResult(L, HelperFunc::getFileSign(path));
}

int lua_HelperFunc_luabinding_HelperFunc_enableProfiler(lua_State* L)
{
    HelperFunc::enableProfiler(L);
    return 0;
}

int lua_HelperFunc_luabinding_HelperFunc_isEnableProfiler(lua_State* L)
{
    return HelperFunc::isEnableProfiler(L);
}

int lua_HelperFunc_luabinding_HelperFunc_profilerDump(lua_State* L)
{
    return HelperFunc::profilerDump(L);
}

int lua_HelperFunc_luabinding_HelperFunc_addMonitorFile(lua_State* L)
{
    const int top = lua_gettop(L);
    HelperFunc::addMonitorFile(L);
    return returnLastArgument(L, top);
}

int lua_HelperFunc_luabinding_HelperFunc_clearAllMonitorFiles(lua_State* L)
{
    const int top = lua_gettop(L);
    HelperFunc::clearAllMonitorFiles();
    return returnLastArgument(L, top);
}

int lua_HelperFunc_luabinding_HelperFunc_enableFileMonitor(lua_State* L)
{
    const int top = lua_gettop(L);
    HelperFunc::enableFileMonitor(L);
    return returnLastArgument(L, top);
}

namespace {

int registerHelperFunc(lua_State* L)
{
    return registerClassTable(L, {"HelperFunc", "cc.HelperFunc", ""},
                              {
                                  {"getFileData", lua_HelperFunc_luabinding_HelperFunc_getFileData},
                                  {"getFileSign", lua_HelperFunc_luabinding_HelperFunc_getFileSign},
                                  {"enableProfiler", lua_HelperFunc_luabinding_HelperFunc_enableProfiler},
                                  {"isEnableProfiler", lua_HelperFunc_luabinding_HelperFunc_isEnableProfiler},
                                  {"profilerDump", lua_HelperFunc_luabinding_HelperFunc_profilerDump},
                                  {"addMonitorFile", lua_HelperFunc_luabinding_HelperFunc_addMonitorFile},
                                  {"clearAllMonitorFiles", lua_HelperFunc_luabinding_HelperFunc_clearAllMonitorFiles},
                                  {"enableFileMonitor", lua_HelperFunc_luabinding_HelperFunc_enableFileMonitor},
                              });
}

}  // namespace

int tolua_HelperFunc_luabinding_open(lua_State* L)
{
    tolua_open(L);
    tolua_HelperFunc_reg_types(L);
    return registerModule(L, "cc", {registerHelperFunc});
}

int luaopen_HelperFunc_luabinding(lua_State* L)
{
    return tolua_HelperFunc_luabinding_open(L);
}
