#pragma once
// A fresh Lua engine per test (set as the script engine, so destroyed objects are reported to
// it, and with the start-up modules registered), helpers to run Lua and read globals, and encrypted test files.

#include <string>

#include <gtest/gtest.h>

#include "CCLuaEngine.h"
#include "LuaBasicConversions.h"
#include "LuaScriptHandlerMgr.h"
#include "base/CCAutoreleasePool.h"
#include "cocos2d.h"
#include "cocos2d/test_seams.h"
#include "lua_module_register.h"
#include "lua_run_chunk.h"
#include "platform/CCFileUtils.h"
#include "signed_content.h"

namespace luatest {

// A key and sign of the tests' own (not the build's).
inline const std::string kKey = "0123456789abcdef";
inline const std::string kSign = "TESTSIGN";

// sign + XXTEA(plain) with the given key; packed into a "zipzip48" container first when asked.
inline std::string encrypt(const std::string& plain, const std::string& key = kKey,
                           const std::string& sign = kSign, bool pack = false)
{
    return stonewake::encryptSigned(plain, key, sign, pack).value();
}

class LuaEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine = cocos2d::LuaEngine::getInstance();
        ASSERT_NE(engine, nullptr);
        cocos2d::ScriptEngineManager::getInstance()->setScriptEngine(engine);
        stack = engine->getLuaStack();
        L = stack->getLuaState();
        if (registersModules()) {
            // As the application delegate does right after creating the engine.
            lua_module_register(L);
            quick_module_register(L);
            register_all_packages();
        }
    }

    virtual bool registersModules() const { return true; }

    void TearDown() override
    {
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        cocos2d::ScriptEngineManager::destroyInstance();  // deletes the engine
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        cocos2d::ScriptHandlerMgr::destroyInstance();
        cocos2d::FileUtils::destroyInstance();
    }

    void installKey(const std::string& extension = ".lua")
    {
        stack->setXXTEAKeyAndSign(kKey.data(), static_cast<int>(kKey.size()), kSign.data(),
                                  static_cast<int>(kSign.size()), extension);
    }

    // Runs a chunk in a protected call; "" on success, else the error message. The stack top is
    // left as it was.
    std::string run(const std::string& code) { return runChunk(L, code, "test"); }

    std::string globalString(const char* name)
    {
        lua_getglobal(L, name);
        size_t size = 0;
        const char* text = lua_tolstring(L, -1, &size);
        std::string value = text ? std::string(text, size) : std::string("<not a string>");
        lua_pop(L, 1);
        return value;
    }

    double globalNumber(const char* name)
    {
        lua_getglobal(L, name);
        const double value = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return value;
    }

    cocos2d::LuaEngine* engine = nullptr;
    cocos2d::LuaStack* stack = nullptr;
    lua_State* L = nullptr;
};

}  // namespace luatest
