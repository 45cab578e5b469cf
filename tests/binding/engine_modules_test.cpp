// The engine's own binding modules, written with the same helpers: the shapes they add to the
// common one (trailing arguments that may be left out, Lua function arguments, written-out calls).
#include <gtest/gtest.h>

#include "LuaEngineModules.h"
#include "LuaScriptHandlerMgr.h"
#include "lua_call_table.h"

namespace binding_test {
namespace {

class EngineModules : public testing::TestWithParam<LuaCall> {
protected:
    EngineModules()
    {
        register_all_cocos2dx(lua.state());
        register_all_cocos2dx_manual(lua.state());
        lua.errorOf("n = cc.Node:create(); d = cc.Director:getInstance():getEventDispatcher()");
    }
    ~EngineModules() override
    {
        BindingLua::endFrame();
        cocos2d::ScriptHandlerMgr::destroyInstance();
    }
    BindingLua lua;
};

TEST_P(EngineModules, Call)
{
    expectCall(lua, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Calls, EngineModules, testing::Values(
    // The count expected is the fewest the method takes.
    LuaCall{"TooFewForOptionalArguments", "n:addChild()",
            "cc.Node:addChild has wrong number of arguments: 0, was expecting 1 \n", {}},
    LuaCall{"TooManyForOptionalArguments", "n:addChild(n, 1, 2, 3)",
            "cc.Node:addChild has wrong number of arguments: 4, was expecting 1 \n", {}},
    LuaCall{"TwoNumbersConvertInArgumentOrder", "n:setPosition('a', {})",
            "invalid arguments in function 'lua_cocos2dx_Node_setPosition'",
            {conversionLine("cc.Node:setPosition", 2, "string", "number"),
             conversionLine("cc.Node:setPosition", 3, "table", "number")}},
    LuaCall{"CallbackThatIsNoFunction", "cc.CallFunc:create(5)",
            "invalid arguments in function 'lua_cocos2dx_CallFunc_create'",
            {conversionLine("cc.CallFunc:create", 2, "number", "LUA_FUNCTION")}},
    LuaCall{"CallbackAfterABadArgument", "d:addCustomEventListener({}, nil)",
            "invalid arguments in function 'lua_cocos2dx_EventDispatcher_addCustomEventListener'",
            {conversionLine("cc.EventDispatcher:addCustomEventListener", 2, "table", "string"),
             conversionLine("cc.EventDispatcher:addCustomEventListener", 3, "nil", "LUA_FUNCTION")}},
    LuaCall{"WrittenOutCallCountsItsScriptArguments", "d:dispatchCustomEvent('e', 1)",
            "cc.EventDispatcher:dispatchCustomEvent has wrong number of arguments: 2, was expecting 1 \n", {}},
    LuaCall{"FunctionArgumentsMakeEngineObjects",
            "assert(tolua.type(d:addCustomEventListener('e', function() end)) == 'cc.EventListenerCustom')"
            " assert(tolua.type(cc.CallFunc:create(function() end)) == 'cc.CallFunc')", "", {}},
    LuaCall{"NilChildAddsNothing", "assert(rawequal(n:addChild(nil, 2), n)); assert(n:getChildrenCount() == 0)", "",
            {"Warning: cc.Node:addChild argument 2 is invalid native object(nullptr)"}}),
    callName);

}  // namespace
}  // namespace binding_test
