#pragma once
// The Lua thread whose call into native code runs innermost: the main state, or a coroutine.
// An error that native code raises for that call (a failed assertion) must be raised on that
// thread: only its own protected call (a pcall in it, or the resume of the coroutine) can catch it.

#include <lua.hpp>

namespace stonewake::binding {

// Null while no call from Lua runs on this thread.
lua_State* callingState();

// Makes L the calling state for the scope's lifetime, then restores the one before (also when a
// Lua error unwinds the scope).
class CallingStateScope {
public:
    explicit CallingStateScope(lua_State* L);
    ~CallingStateScope();
    CallingStateScope(const CallingStateScope&) = delete;
    CallingStateScope& operator=(const CallingStateScope&) = delete;

private:
    lua_State* _previous;
};

// Pushes a binding function that runs `function` as the call of the state that calls it.
void pushBindingFunction(lua_State* L, lua_CFunction function);

}  // namespace stonewake::binding
