#include "ccluastack/LuaRegistrations.h"

#include <utility>

namespace cocos2d {

namespace {
std::function<void(const char*)>& registrationObserver()
{
    static std::function<void(const char*)> observer;
    return observer;
}
}  // namespace

void runLuaRegistrations(lua_State* L, const LuaRegistration* registrations, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (registrationObserver()) registrationObserver()(registrations[i].name);
        const int top = lua_gettop(L);
        registrations[i].function(L);
        lua_settop(L, top);
    }
}

namespace seams {
void setLuaRegistrationObserver(std::function<void(const char* name)> observer)
{
    registrationObserver() = std::move(observer);
}
}  // namespace seams

}  // namespace cocos2d
