// setDelegate of the asset managers: routes the manager's notifications to Lua functions, one
// per kind, through the Lua delegate adapter that the manager's user-object slot owns.
#include <cstdint>

#include "LuaAssetsManagerDelegateProtocol.h"
#include "LuaScriptHandlerMgr.h"
#include "lua_cocos2dx_extension_auto.hpp"
#include "lua_cocos2dx_extension_types.h"

using namespace cocos2d;
using namespace stonewake::binding;

namespace {

constexpr char kSetDelegateArity[] = "%s has wrong number of arguments: %d, was expecting %d\n";

// Kind 0 to 3 (progress, success, error, float progress) are the handler types 31 to 34. The
// kind is cut toward zero; any other kind is recorded too and simply never raised.
ScriptHandlerMgr::HandlerType handlerTypeOfKind(lua_Number kind)
{
    int32_t whole = 0;
    if (kind == kind && kind > -2147483648.0 && kind < 2147483648.0) whole = static_cast<int32_t>(kind);
    const auto type = static_cast<uint32_t>(whole) + static_cast<uint32_t>(ScriptHandlerMgr::HandlerType::ASSETSMANAGER_PROGRESS);
    return static_cast<ScriptHandlerMgr::HandlerType>(static_cast<int32_t>(type));
}

// manager:setDelegate(function, kind)
template <class Manager>
int setDelegate(lua_State* L, const Method& method)
{
    tolua_Error err;
    if (!tolua_isusertype(L, 1, method.luaType, 0, &err)) raiseArgumentError(L, method, &err);
    auto* manager = static_cast<Manager*>(tolua_tousertype(L, 1, nullptr));
    if (manager == nullptr) {
        luaL_error(L, "invalid 'self' in function '%s'\n", method.function);
        return 0;
    }
    const int argc = argumentCount(L);
    if (argc != 2) raiseWrongCount(L, kSetDelegateArity, method, argc, 2);
    if (!toluafix_isfunction(L, 2, "LUA_FUNCTION", 0, &err) || !tolua_isnumber(L, 3, 0, &err)) {
        raiseArgumentError(L, method, &err);
    }
    LuaAssetsManagerDelegateProtocol* adapter = LuaAssetsManagerDelegateProtocol::attachTo(manager);
    if (adapter == nullptr) return 0;
    const int handler = toluafix_ref_function(L, 2, 0);
    Ref* owner = adapter;
    ScriptHandlerMgr::getInstance()->addObjectHandler(owner, handler, handlerTypeOfKind(lua_tonumber(L, 3)));
    return 0;
}

int lua_cocos2dx_AssetsManager_setDelegate(lua_State* L)
{
    return setDelegate<extension::AssetsManager>(L, {"cc.AssetsManager", "cc.AssetsManager:setDelegate", __func__});
}

int lua_cocos2dx_AssetsManagerIncrement_setDelegate(lua_State* L)
{
    return setDelegate<extension::AssetsManagerIncrement>(
        L, {"cc.AssetsManagerIncrement", "cc.AssetsManagerIncrement:setDelegate", __func__});
}

}  // namespace

int register_all_cocos2dx_extension_manual(lua_State* L)
{
    addMethods(L, "cc.AssetsManager", {{"setDelegate", lua_cocos2dx_AssetsManager_setDelegate}});
    addMethods(L, "cc.AssetsManagerIncrement", {{"setDelegate", lua_cocos2dx_AssetsManagerIncrement_setDelegate}});
    return 0;
}
