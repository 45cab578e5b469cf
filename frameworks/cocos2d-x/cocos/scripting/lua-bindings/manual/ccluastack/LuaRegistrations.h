#pragma once
// Runs a fixed list of binding registrations in order. Each one is called with the state and the
// stack top is put back afterwards (openers leave their module tables behind).

#include <cstddef>
#include <functional>

#include <lua.hpp>

namespace cocos2d {

struct LuaRegistration {
    const char* name;
    lua_CFunction function;
};

void runLuaRegistrations(lua_State* L, const LuaRegistration* registrations, std::size_t count);

template <std::size_t N>
void runLuaRegistrations(lua_State* L, const LuaRegistration (&registrations)[N])
{
    runLuaRegistrations(L, registrations, N);
}

namespace seams {
// Hears the name of every registration just before it runs (null to stop listening).
void setLuaRegistrationObserver(std::function<void(const char* name)> observer);
}  // namespace seams

}  // namespace cocos2d
