#include "binding_lua.h"

#include <stdexcept>

#include "base/CCAutoreleasePool.h"
#include "base/CCScriptSupport.h"
#include "tolua_fix.h"

namespace binding_test {

namespace {

// The part of the Lua engine that the engine core calls when an object goes away.
class ForgettingScriptEngine : public cocos2d::ScriptEngineProtocol {
public:
    explicit ForgettingScriptEngine(lua_State* L) : _L(L) {}

    void removeScriptObjectByObject(cocos2d::Ref* object) override
    {
        toluafix_remove_ccobject_by_refid(_L, object->_luaID);
    }
    int executeString(const char*) override { return 0; }
    int executeScriptFile(const char*) override { return 0; }
    int executeGlobalFunction(const char*) override { return 0; }

private:
    lua_State* _L;
};

}  // namespace

BindingLua::BindingLua() : _L(luaL_newstate())
{
    luaL_openlibs(_L);
    toluafix_open(_L);
    cocos2d::ScriptEngineManager::getInstance()->setScriptEngine(new ForgettingScriptEngine(_L));
}

BindingLua::~BindingLua()
{
    endFrame();
    cocos2d::ScriptEngineManager::getInstance()->removeScriptEngine();
    lua_close(_L);
}

std::string BindingLua::errorOf(const std::string& code)
{
    if (luaL_loadbuffer(_L, code.data(), code.size(), "=test") != 0) {
        throw std::runtime_error(lua_tostring(_L, -1));
    }
    std::string error;
    if (lua_pcall(_L, 0, 0, 0) != 0) {
        size_t size = 0;
        const char* text = lua_tolstring(_L, -1, &size);
        error.assign(text ? text : "(no text)", text ? size : 9);
    }
    lua_settop(_L, 0);
    return error;
}

std::string BindingLua::valueOf(const std::string& code)
{
    if (luaL_loadbuffer(_L, code.data(), code.size(), "=test") != 0 || lua_pcall(_L, 0, 1, 0) != 0) {
        const std::string error = lua_tostring(_L, -1);
        lua_settop(_L, 0);
        throw std::runtime_error(error);
    }
    if (!lua_isstring(_L, -1) || lua_isnumber(_L, -1)) {
        lua_getglobal(_L, "tostring");
        lua_insert(_L, -2);
        lua_call(_L, 1, 1);
    }
    size_t size = 0;
    const char* text = lua_tolstring(_L, -1, &size);
    std::string value(text, size);
    lua_settop(_L, 0);
    return value;
}

void BindingLua::endFrame()
{
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

}  // namespace binding_test
