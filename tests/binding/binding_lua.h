#pragma once
// A plain Lua state with tolua++ and the binding layer's object registry, in which engine objects
// that are destroyed are forgotten as the Lua engine does it.

#include <string>

#include <lua.hpp>

namespace binding_test {

class BindingLua {
public:
    BindingLua();
    ~BindingLua();
    BindingLua(const BindingLua&) = delete;
    BindingLua& operator=(const BindingLua&) = delete;

    lua_State* state() const { return _L; }

    // Runs the chunk under pcall: the error text, or "" when it ran through.
    std::string errorOf(const std::string& code);
    // Runs the chunk, which must succeed and return one value, and gives that value's text
    // (strings whole, zero bytes included; other values through tostring).
    std::string valueOf(const std::string& code);

    // Destroys the engine objects that only the autorelease pool still holds, as a frame end does.
    static void endFrame();

private:
    lua_State* _L;
};

}  // namespace binding_test
