/*
 * Keeps, per native thread, the Lua state of the innermost call: each scope saves its predecessor,
 * so nested calls unwind in reverse order.
 */
#include "binding/LuaCallingState.h"

namespace stonewake::binding {

namespace {

thread_local lua_State* current = nullptr;

int callAsCallingState(lua_State* L)
{
    const lua_CFunction function = lua_tocfunction(L, lua_upvalueindex(1));
    CallingStateScope scope(L);
    return function(L);
}

}  // namespace

lua_State* callingState()
{
    return current;
}

CallingStateScope::CallingStateScope(lua_State* L) : _previous(current)
{
    current = L;
}

CallingStateScope::~CallingStateScope()
{
    current = _previous;
}

void pushBindingFunction(lua_State* L, lua_CFunction function)
{
    // The function becomes upvalue 1 of the closure, where callAsCallingState looks it up.
    lua_pushcfunction(L, function);
    lua_pushcclosure(L, callAsCallingState, 1);
}

}  // namespace stonewake::binding
