// register_all_cocos2dx_manual: the methods that take Lua functions (cc.CallFunc, custom-event
// listeners, scheduler entries) and the director's end call.
#include <string>

#include "CCLuaEngine.h"
#include "LuaEngineModules.h"
#include "LuaScriptHandlerMgr.h"
#include "cocos2d.h"
#include "modules/LuaBindingSupport.h"

USING_NS_CC;
using cocos2d::luabinding::BindingCall;

namespace {

using HandlerType = ScriptHandlerMgr::HandlerType;

// Where native callbacks run their Lua functions: the engine's stack, when there is one.
LuaStack* engineStack()
{
    LuaEngine* engine = LuaEngine::getExistingInstance();
    return engine ? engine->getLuaStack() : nullptr;
}

// Target of the scheduler entries that scripts create.
char s_scriptEntryTarget;

std::string scriptEntryKey(int entryId)
{
    return "lua_script_entry_" + std::to_string(entryId);
}

// Adds methods to a class table that register_all_cocos2dx made.
void addMethods(lua_State* L, const char* luaType, std::initializer_list<luaL_Reg> methods)
{
    luaL_getmetatable(L, luaType);
    if (lua_istable(L, -1)) {
        for (const luaL_Reg& method : methods) tolua_function(L, method.name, method.func);
    }
    lua_pop(L, 1);
}

// Runs a custom-event handler with the event as its argument.
void runEventHandler(int handler, EventCustom* event)
{
    LuaStack* stack = engineStack();
    if (stack == nullptr) return;
    object_to_luaval<EventCustom>(stack->getLuaState(), "cc.EventCustom", event);
    stack->executeFunctionByHandler(handler, 1);
}

// cc.CallFunc:create(function() ... end): execute() runs the function on the main thread.
int lua_cocos2dx_CallFunc_create(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_CallFunc_create", "cc.CallFunc:create", true);
    call.classTable("cc.CallFunc");
    call.argc(1);
    call.expectFunction(2);
    call.finish();
    const int handler = call.refFunction(2);
    CallFunc* action = CallFunc::create([handler]() {
        if (LuaStack* stack = engineStack()) stack->executeFunctionByHandler(handler, 0);
    });
    ScriptHandlerMgr::getInstance()->addObjectHandler(action, handler, HandlerType::CALLFUNC);
    object_to_luaval<CallFunc>(L, "cc.CallFunc", action);
    return 1;
}

// cc.EventListenerCustom:create(eventName, function(event) ... end)
int lua_cocos2dx_EventListenerCustom_create(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_EventListenerCustom_create", "cc.EventListenerCustom:create", true);
    call.classTable("cc.EventListenerCustom");
    call.argc(2);
    const std::string eventName = call.toString(2);
    call.expectFunction(3);
    call.finish();
    const int handler = call.refFunction(3);
    EventListenerCustom* listener =
        EventListenerCustom::create(eventName, [handler](EventCustom* event) { runEventHandler(handler, event); });
    ScriptHandlerMgr::getInstance()->addObjectHandler(listener, handler, HandlerType::EVENT_CUSTOM);
    object_to_luaval<EventListenerCustom>(L, "cc.EventListenerCustom", listener);
    return 1;
}

// dispatcher:addCustomEventListener(eventName, function(event) ... end) -> the listener
int lua_cocos2dx_EventDispatcher_addCustomEventListener(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_EventDispatcher_addCustomEventListener",
                     "cc.EventDispatcher:addCustomEventListener");
    EventDispatcher* cobj = call.self<EventDispatcher>("cc.EventDispatcher");
    call.argc(2);
    const std::string eventName = call.toString(2);
    call.expectFunction(3);
    call.finish();
    const int handler = call.refFunction(3);
    EventListenerCustom* listener =
        cobj->addCustomEventListener(eventName, [handler](EventCustom* event) { runEventHandler(handler, event); });
    ScriptHandlerMgr::getInstance()->addObjectHandler(listener, handler, HandlerType::EVENT_CUSTOM);
    object_to_luaval<EventListenerCustom>(L, "cc.EventListenerCustom", listener);
    return 1;
}

// director:endToLua(): the frame loop ends after the current frame.
int lua_cocos2dx_Director_endToLua(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_endToLua", "cc.Director:endToLua");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(0);
    cobj->end();
    return call.returnFirst();
}

// scheduler:scheduleScriptFunc(function(dt) ... end, interval, paused) -> entry id
int lua_cocos2dx_Scheduler_scheduleScriptFunc(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Scheduler_scheduleScriptFunc", "cc.Scheduler:scheduleScriptFunc");
    Scheduler* cobj = call.self<Scheduler>("cc.Scheduler");
    call.argc(3);
    call.expectFunction(2);
    const float interval = call.toFloat(3);
    const bool paused = call.toBoolean(4);
    call.finish();
    const int handler = call.refFunction(2);
    cobj->schedule(
        [handler](float dt) {
            if (LuaStack* stack = engineStack()) {
                stack->pushFloat(dt);
                stack->executeFunctionByHandler(handler, 1);
            }
        },
        &s_scriptEntryTarget, interval, paused, scriptEntryKey(handler));
    lua_pushnumber(L, handler);
    return 1;
}

// scheduler:unscheduleScriptEntry(entryId)
int lua_cocos2dx_Scheduler_unscheduleScriptEntry(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Scheduler_unscheduleScriptEntry", "cc.Scheduler:unscheduleScriptEntry");
    Scheduler* cobj = call.self<Scheduler>("cc.Scheduler");
    call.argc(1);
    const int entryId = call.toInt(2);
    call.finish();
    if (entryId > 0 && cobj->isScheduled(scriptEntryKey(entryId), &s_scriptEntryTarget)) {
        cobj->unschedule(scriptEntryKey(entryId), &s_scriptEntryTarget);
        toluafix_remove_function_by_refid(L, entryId);
    }
    return call.returnFirst();
}

}  // namespace

int register_all_cocos2dx_manual(lua_State* L)
{
    addMethods(L, "cc.CallFunc", {{"create", lua_cocos2dx_CallFunc_create}});
    addMethods(L, "cc.EventListenerCustom", {{"create", lua_cocos2dx_EventListenerCustom_create}});
    addMethods(L, "cc.EventDispatcher",
               {{"addCustomEventListener", lua_cocos2dx_EventDispatcher_addCustomEventListener}});
    addMethods(L, "cc.Director", {{"endToLua", lua_cocos2dx_Director_endToLua}});
    addMethods(L, "cc.Scheduler",
               {{"scheduleScriptFunc", lua_cocos2dx_Scheduler_scheduleScriptFunc},
                {"unscheduleScriptEntry", lua_cocos2dx_Scheduler_unscheduleScriptEntry}});
    return 1;
}
