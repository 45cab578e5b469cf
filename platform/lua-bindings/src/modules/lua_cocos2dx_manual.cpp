// register_all_cocos2dx_manual: the methods that take Lua functions (cc.CallFunc, custom-event
// listeners, scheduler entries) and the director's end call.
#include <string>

#include "CCLuaEngine.h"
#include "EngineLuaTypes.h"
#include "LuaEngineModules.h"
#include "LuaScriptHandlerMgr.h"

// Lets scripts hand Lua functions to the engine, which then calls them from native callbacks. A
// function arrives as a LuaFunction, its integer handler id is captured in a C++ lambda, and that
// lambda later runs the id on the stack engineStack() finds. For actions and listeners the id is
// also registered with ScriptHandlerMgr against the native object. Scheduler entries have no such
// object: there the id serves as the entry id, and unscheduleScriptEntry removes the function by
// hand.
USING_NS_CC;
using namespace stonewake::binding;

namespace {

using HandlerType = ScriptHandlerMgr::HandlerType;

// Where native callbacks run their Lua functions: the engine's stack, when there is one.
LuaStack* engineStack()
{
    // Looked up again on each callback instead of being captured, so a callback that fires with no
    // engine present gets null and does nothing.
    LuaEngine* engine = LuaEngine::getExistingInstance();
    return engine ? engine->getLuaStack() : nullptr;
}

// Target of the scheduler entries that scripts create.
char s_scriptEntryTarget;

// Scheduling and unscheduling both build the key here, so the two must go on using the same form:
// entry 7 is "lua_script_entry_7".
std::string scriptEntryKey(int entryId)
{
    return "lua_script_entry_" + std::to_string(entryId);
}

// Runs a custom-event handler with the event as its argument.
void runEventHandler(int handler, EventCustom* event)
{
    LuaStack* stack = engineStack();
    if (stack == nullptr) return;
    // Pushes exactly one value, which the argument count of 1 on the next line must match.
    object_to_luaval<EventCustom>(stack->getLuaState(), "cc.EventCustom", event);
    stack->executeFunctionByHandler(handler, 1);
}

// cc.CallFunc:create(function() ... end): execute() runs the function on the main thread.
int lua_cocos2dx_CallFunc_create(lua_State* L)
{
    return callStatic(L, {"cc.CallFunc", "cc.CallFunc:create", __func__}, +[](LuaFunction function) {
        const int handler = function.handler();
        // The lambda copies the integer id, since the LuaFunction parameter itself is gone once
        // this call returns.
        CallFunc* action = CallFunc::create([handler]() {
            if (LuaStack* stack = engineStack()) stack->executeFunctionByHandler(handler, 0);
        });
        ScriptHandlerMgr::getInstance()->addObjectHandler(action, handler, HandlerType::CALLFUNC);
        return action;
    });
}

// cc.EventListenerCustom:create(eventName, function(event) ... end)
int lua_cocos2dx_EventListenerCustom_create(lua_State* L)
{
    return callStatic(L, {"cc.EventListenerCustom", "cc.EventListenerCustom:create", __func__},
                      +[](std::string eventName, LuaFunction function) {
                          const int handler = function.handler();
                          EventListenerCustom* listener = EventListenerCustom::create(
                              eventName, [handler](EventCustom* event) { runEventHandler(handler, event); });
                          ScriptHandlerMgr::getInstance()->addObjectHandler(listener, handler, HandlerType::EVENT_CUSTOM);
                          return listener;
                      });
}

// dispatcher:addCustomEventListener(eventName, function(event) ... end) -> the listener
int lua_cocos2dx_EventDispatcher_addCustomEventListener(lua_State* L)
{
    return callMethod(L, {"cc.EventDispatcher", "cc.EventDispatcher:addCustomEventListener", __func__},
                      +[](EventDispatcher* self, std::string eventName, LuaFunction function) {
                          const int handler = function.handler();
                          // The dispatcher creates and registers the listener itself, so unlike
                          // one from cc.EventListenerCustom:create it is already active when the
                          // script gets it.
                          EventListenerCustom* listener = self->addCustomEventListener(
                              eventName, [handler](EventCustom* event) { runEventHandler(handler, event); });
                          ScriptHandlerMgr::getInstance()->addObjectHandler(listener, handler, HandlerType::EVENT_CUSTOM);
                          return listener;
                      });
}

// director:endToLua(): the frame loop ends after the current frame.
int lua_cocos2dx_Director_endToLua(lua_State* L)
{
    return callMethod(L, {"cc.Director", "cc.Director:endToLua", __func__}, &Director::end);
}

// scheduler:scheduleScriptFunc(function(dt) ... end, interval, paused) -> entry id
int lua_cocos2dx_Scheduler_scheduleScriptFunc(lua_State* L)
{
    return callMethod(L, {"cc.Scheduler", "cc.Scheduler:scheduleScriptFunc", __func__},
                      +[](Scheduler* self, LuaFunction function, float interval, bool paused) {
                          const int handler = function.handler();
                          // Script entries share one target address, so the key made from the
                          // handler id is what tells them apart. An interval of 0 fires on every
                          // frame.
                          self->schedule(
                              [handler](float dt) {
                                  if (LuaStack* stack = engineStack()) {
                                      stack->pushFloat(dt);
                                      stack->executeFunctionByHandler(handler, 1);
                                  }
                              },
                              &s_scriptEntryTarget, interval, paused, scriptEntryKey(handler));
                          // The handler id doubles as the entry id, which is how
                          // unscheduleScriptEntry can find both the timer and the function from
                          // one number.
                          return handler;
                      });
}

// scheduler:unscheduleScriptEntry(entryId): lets the entry's function go with it.
int lua_cocos2dx_Scheduler_unscheduleScriptEntry(lua_State* L)
{
    const Method method{"cc.Scheduler", "cc.Scheduler:unscheduleScriptEntry", __func__};
    Scheduler* self = receiver<Scheduler>(L, method);
    checkArgumentCount(L, kInstanceArity, method, 1);
    Arguments arguments(L, method);
    const int entryId = arguments.take<int>(2);
    arguments.check();
    // Handler ids also belong to CallFunc and listener functions, so an id is released only if a
    // script entry is really scheduled under it. Zero, negative, repeated or foreign ids skip the
    // block and return normally.
    if (entryId > 0 && self->isScheduled(scriptEntryKey(entryId), &s_scriptEntryTarget)) {
        // The timer goes first, then the function it would have called.
        self->unschedule(scriptEntryKey(entryId), &s_scriptEntryTarget);
        toluafix_remove_function_by_refid(L, entryId);
    }
    return returnFirst(L);
}

}  // namespace

// Extends classes by their Lua names; none is registered in this function.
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
