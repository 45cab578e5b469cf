/*
 * Keeps the Lua callbacks of native objects and exposes this registry to scripts. A binding turns
 * a Lua function into an integer id, the manager files it under the object's address and a handler
 * type, and getObjectHandler finds it again. Removing an entry also releases its id in the
 * LuaEngine. The address is just a key and is not dereferenced here, so entries stay until a
 * removal call takes them out.
 */
#include "LuaScriptHandlerMgr.h"

#include <algorithm>

#include "CCLuaEngine.h"
#include "LuaBasicConversions.h"
#include "binding/LuaBinding.h"

NS_CC_BEGIN

namespace {

ScriptHandlerMgr* s_handlerMgr = nullptr;

// Uses the engine only if one already exists, so a removal during shutdown does not create a new
// one just to drop an id.
void releaseHandler(int handler)
{
    if (LuaEngine* engine = LuaEngine::getExistingInstance()) engine->removeScriptHandler(handler);
}

}  // namespace

ScriptHandlerMgr* ScriptHandlerMgr::getInstance()
{
    if (s_handlerMgr == nullptr) s_handlerMgr = new ScriptHandlerMgr();
    return s_handlerMgr;
}

void ScriptHandlerMgr::destroyInstance()
{
    delete s_handlerMgr;
    s_handlerMgr = nullptr;
}

// Holds at most one handler per object and type: adding id 9 where 7 was stored releases 7 and
// leaves 9. Null is refused here and in addCustomHandler, so it never becomes a key.
void ScriptHandlerMgr::addObjectHandler(void* object, int handler, HandlerType handlerType)
{
    if (object == nullptr) return;
    removeObjectHandler(object, handlerType);
    _objectHandlers[object].emplace_back(handlerType, handler);
}

void ScriptHandlerMgr::removeObjectHandler(void* object, HandlerType handlerType)
{
    auto it = _objectHandlers.find(object);
    if (it == _objectHandlers.end()) return;
    auto& handlers = it->second;
    auto found = std::find_if(handlers.begin(), handlers.end(),
                              [handlerType](const auto& entry) { return entry.first == handlerType; });
    if (found == handlers.end()) return;
    // Copied out first, since the erase below invalidates found.
    const int handler = found->second;
    handlers.erase(found);
    // An object without handlers keeps no map entry. handlers refers into that entry and must not
    // be used after this line.
    if (handlers.empty()) _objectHandlers.erase(it);
    releaseHandler(handler);
}

void ScriptHandlerMgr::removeObjectAllHandlers(void* object)
{
    auto it = _objectHandlers.find(object);
    if (it == _objectHandlers.end()) return;
    // With the list moved out and the entry erased, the loop no longer depends on the map, even if
    // releasing an id leads back into this manager.
    std::vector<std::pair<HandlerType, int>> handlers = std::move(it->second);
    _objectHandlers.erase(it);
    for (const auto& entry : handlers) releaseHandler(entry.second);
}

// 0 stands for no handler, both for an unknown object and for a type it lacks.
int ScriptHandlerMgr::getObjectHandler(void* object, HandlerType handlerType) const
{
    auto it = _objectHandlers.find(object);
    if (it == _objectHandlers.end()) return 0;
    for (const auto& entry : it->second) {
        if (entry.first == handlerType) return entry.second;
    }
    return 0;
}

namespace {
bool isCustom(ScriptHandlerMgr::HandlerType type)
{
    return type >= ScriptHandlerMgr::HandlerType::EVENT_CUSTOM_BEGIN &&
           type <= ScriptHandlerMgr::HandlerType::EVENT_CUSTOM_ENDED;
}
}  // namespace

// Files the handler one above the highest custom type the object has, and returns that type so the
// caller can look it up or remove it later. With BEGIN and BEGIN+2 in use the result is BEGIN+3,
// as gaps are not refilled. Numbering is per object, so two objects can hold the same custom type.
ScriptHandlerMgr::HandlerType ScriptHandlerMgr::addCustomHandler(void* object, int handler)
{
    int next = static_cast<int>(HandlerType::EVENT_CUSTOM_BEGIN);
    auto it = _objectHandlers.find(object);
    if (it != _objectHandlers.end()) {
        for (const auto& entry : it->second) {
            if (isCustom(entry.first)) next = std::max(next, static_cast<int>(entry.first) + 1);
        }
    }
    // ENDED+1 lies outside the custom range and tells the caller that nothing was stored.
    if (object == nullptr || next > static_cast<int>(HandlerType::EVENT_CUSTOM_ENDED)) {
        return static_cast<HandlerType>(static_cast<int>(HandlerType::EVENT_CUSTOM_ENDED) + 1);
    }
    _objectHandlers[object].emplace_back(static_cast<HandlerType>(next), handler);
    return static_cast<HandlerType>(next);
}

void ScriptHandlerMgr::removeObjectCustomHandlers(void* object)
{
    auto it = _objectHandlers.find(object);
    if (it == _objectHandlers.end()) return;
    std::vector<int> released;
    auto& handlers = it->second;
    for (auto entry = handlers.begin(); entry != handlers.end();) {
        if (isCustom(entry->first)) {
            released.push_back(entry->second);
            // erase returns the following element, so the loop advances by itself only past
            // entries it keeps.
            entry = handlers.erase(entry);
        } else {
            ++entry;
        }
    }
    if (handlers.empty()) _objectHandlers.erase(it);
    for (int handler : released) releaseHandler(handler);
}

NS_CC_END

namespace {

using cocos2d::ScriptHandlerMgr;
using namespace stonewake::binding;

const char kMgrType[] = "ScriptHandlerMgr";

// Takes any count of values after the class table.
int lua_ScriptHandlerMgr_getInstance(lua_State* L)
{
    checkClassTable(L, {kMgrType, "ScriptHandlerMgr:getInstance", __func__});
    object_to_luaval<ScriptHandlerMgr>(L, kMgrType, ScriptHandlerMgr::getInstance());
    return 1;
}

// mgr:registerScriptHandler(object, function, type)
int lua_ScriptHandlerMgr_registerScriptHandler(lua_State* L)
{
    const Method method{kMgrType, "ScriptHandlerMgr:registerScriptHandler", __func__};
    // Value 1 is the manager, so the script's three arguments sit at stack indexes 2 to 4.
    auto* mgr = receiver<ScriptHandlerMgr>(L, method);
    checkArgumentCount(L, kInstanceArity, method, 3);
    tolua_Error err;
    if (!tolua_isusertype(L, 2, "cc.Ref", 0, &err) || !toluafix_isfunction(L, 3, "LUA_FUNCTION", 0, &err) ||
        !tolua_isnumber(L, 4, 0, &err)) {
        raiseArgumentError(L, method, &err);
    }
    void* object = tolua_tousertype(L, 2, nullptr);
    // The id is made after the type checks, so a call they reject takes no reference to the
    // function.
    const int handler = toluafix_ref_function(L, 3, 0);
    const auto type = static_cast<ScriptHandlerMgr::HandlerType>(static_cast<int>(lua_tonumber(L, 4)));
    mgr->addObjectHandler(object, handler, type);
    return 0;
}

// mgr:unregisterScriptHandler(object, type)
int lua_ScriptHandlerMgr_unregisterScriptHandler(lua_State* L)
{
    const Method method{kMgrType, "ScriptHandlerMgr:unregisterScriptHandler", __func__};
    auto* mgr = receiver<ScriptHandlerMgr>(L, method);
    checkArgumentCount(L, kInstanceArity, method, 2);
    tolua_Error err;
    if (!tolua_isusertype(L, 2, "cc.Ref", 0, &err) || !tolua_isnumber(L, 3, 0, &err)) {
        raiseArgumentError(L, method, &err);
    }
    // A nil object passes tolua++'s type test and arrives as null, which matches no entry because
    // null is never stored.
    mgr->removeObjectHandler(tolua_tousertype(L, 2, nullptr),
                             static_cast<ScriptHandlerMgr::HandlerType>(static_cast<int>(lua_tonumber(L, 3))));
    return 0;
}

// mgr:removeObjectAllHandlers(object)
int lua_ScriptHandlerMgr_removeObjectAllHandlers(lua_State* L)
{
    const Method method{kMgrType, "ScriptHandlerMgr:removeObjectAllHandlers", __func__};
    auto* mgr = receiver<ScriptHandlerMgr>(L, method);
    checkArgumentCount(L, kInstanceArity, method, 1);
    tolua_Error err;
    if (!tolua_isusertype(L, 2, "cc.Ref", 0, &err)) raiseArgumentError(L, method, &err);
    mgr->removeObjectAllHandlers(tolua_tousertype(L, 2, nullptr));
    return 0;
}

}  // namespace

int tolua_script_handler_mgr_open(lua_State* L)
{
    tolua_open(L);
    tolua_module(L, nullptr, 0);
    // A null module name means the global table, so ScriptHandlerMgr becomes a global and not a
    // member of cc.
    tolua_beginmodule(L, nullptr);
    registerClass<ScriptHandlerMgr>(L, {"ScriptHandlerMgr", kMgrType, ""}, {
        {"getInstance", lua_ScriptHandlerMgr_getInstance},
        {"registerScriptHandler", lua_ScriptHandlerMgr_registerScriptHandler},
        {"unregisterScriptHandler", lua_ScriptHandlerMgr_unregisterScriptHandler},
        {"removeObjectAllHandlers", lua_ScriptHandlerMgr_removeObjectAllHandlers},
    });
    tolua_endmodule(L);

    // cc.Handler.NODE ... for the type argument.
    tolua_module(L, "cc", 0);
    // tolua_module reuses a cc table that already exists, so this works before or after other
    // registrations into cc.
    tolua_beginmodule(L, "cc");
    tolua_module(L, "Handler", 0);
    tolua_beginmodule(L, "Handler");
    tolua_constant(L, "NODE", static_cast<int>(ScriptHandlerMgr::HandlerType::NODE));
    tolua_constant(L, "CALLFUNC", static_cast<int>(ScriptHandlerMgr::HandlerType::CALLFUNC));
    tolua_constant(L, "SCHEDULE", static_cast<int>(ScriptHandlerMgr::HandlerType::SCHEDULE));
    tolua_constant(L, "EVENT_CUSTOM", static_cast<int>(ScriptHandlerMgr::HandlerType::EVENT_CUSTOM));
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}
