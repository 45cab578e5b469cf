// Start-up registration: the order of every registration (the Lua stack's init, then the three
// start-up calls) and what scripts then find.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ccluastack/LuaRegistrations.h"
#include "lua_module_register.h"
#include "lua_test_support.h"

using namespace luatest;

namespace {

// Records the name of each registration as it happens and checks the sequence, the effect on the
// Lua stack and what scripts can reach afterwards. The observer feeds the order list from the
// engine's creation onwards, and the base fixture's own start-up calls are switched off so that
// each test makes them itself. Tests then call lua_module_register and quick_module_register on
// the fixture's state, with the stack's init already done.
class RegistrationTest : public LuaEngineTest {
protected:
    void SetUp() override
    {
        // Set before the base SetUp, because creating the engine already runs the Lua stack's
        // registrations and their names would otherwise be lost.
        cocos2d::seams::setLuaRegistrationObserver([this](const char* name) { order.emplace_back(name); });
        LuaEngineTest::SetUp();
    }
    // With true, the base SetUp would make the start-up calls first and each name would be
    // recorded twice in the order test.
    bool registersModules() const override { return false; }
    void TearDown() override
    {
        // The callback holds a pointer to this fixture, so it is removed before the teardown and
        // before the fixture goes away.
        cocos2d::seams::setLuaRegistrationObserver(nullptr);
        LuaEngineTest::TearDown();
    }

    std::vector<std::string> order;
};

TEST_F(RegistrationTest, RunsInTheFixedOrder)
{
    EXPECT_EQ(lua_module_register(L), 1);
    quick_module_register(L);
    EXPECT_EQ(register_all_packages(), 0);

    const std::vector<std::string> fullOrder = {
        // the Lua stack's init
        "register_all_cocos2dx", "tolua_opengl_open", "register_all_cocos2dx_manual",
        "register_all_cocos2dx_module_manual", "register_all_cocos2dx_math_manual",
        "register_all_cocos2dx_experimental", "register_all_cocos2dx_experimental_manual",
        "register_glnode_manual", "register_all_cocos2dx_physics", "register_all_cocos2dx_physics_manual",
        "register_all_cocos2dx_deprecated", "register_all_cocos2dx_manual_deprecated",
        "register_all_AppHepler", "register_all_LuaCppBridge", "register_all_BuglyUtil",
        "tolua_script_handler_mgr_open", "register_all_ThinkingAnalyticsUtil",
        // lua_module_register
        "register_cocosdenshion_module", "register_network_module", "register_cocosbuilder_module",
        "register_cocostudio_module", "register_ui_moudle", "register_extension_module",
        "register_spine_module", "register_cocos3d_module", "register_audioengine_module",
        "register_qrnode_module", "register_navmesh_module",
        // quick_module_register
        "luaopen_lua_extensions_more", "register_all_quick_manual", "luaopen_cocos2dx_extra_luabinding",
        "luaopen_HelperFunc_luabinding", "register_all_cocos2dx_customlib", "luaopen_protobuf_c",
        "luaopen_lpeg",
    };
    // The program's own modules join at their places as they come; the rest are always there.
    const std::set<std::string> programOwn = {
        "register_all_AppHepler", "register_all_LuaCppBridge", "register_all_BuglyUtil",
        "register_all_ThinkingAnalyticsUtil", "register_qrnode_module", "luaopen_HelperFunc_luabinding",
        "register_all_cocos2dx_customlib",
    };
    std::vector<std::string> expected;
    for (const std::string& name : fullOrder) {
        // A name from programOwn is left out of the expectation only while it was not recorded.
        // Any other name stays in, so a missing "luaopen_lpeg" makes the lists differ, while a
        // missing "register_qrnode_module" does not. Comparing whole lists also catches swapped,
        // repeated and unknown names.
        const bool present = std::find(order.begin(), order.end(), name) != order.end();
        if (present || programOwn.count(name) == 0) expected.push_back(name);
    }
    EXPECT_EQ(order, expected);
}

TEST_F(RegistrationTest, LeavesTheLuaStackAsItFoundIt)
{
    // Three values of different types stand for a caller's data. A surplus push or pop would
    // change the count of 3, and the check of slot 1 shows that the bottom was not replaced.
    lua_pushstring(L, "one");
    lua_pushnumber(L, 2);
    lua_pushboolean(L, 1);
    lua_module_register(L);
    quick_module_register(L);
    EXPECT_EQ(lua_gettop(L), 3);
    EXPECT_STREQ(lua_tostring(L, 1), "one");
}

TEST_F(RegistrationTest, ScriptsFindThePreloadedAndOpenedModules)
{
    lua_module_register(L);
    quick_module_register(L);
    // A preload entry is only a function until require calls it, which is why cjson is not yet in
    // package.loaded. The entries 'pack' and 'protobuf.c' exist too, but requiring them raises an
    // error that names the module and its library. lpeg is used without require because it is
    // already a global.
    EXPECT_EQ(run(R"lua(
        for _, name in ipairs{'cjson', 'zlib', 'pack', 'lfs', 'socket.core', 'mime.core', 'socket',
                              'mime', 'ltn12', 'socket.url', 'socket.http', 'protobuf.c'} do
            assert(type(package.preload[name]) == 'function', name)
        end
        assert(package.loaded.cjson == nil, 'opened only when required')
        local cjson = require 'cjson'
        assert(cjson.encode({1, 2}) == '[1,2]')
        local zlib = require 'zlib'
        assert(zlib.inflate()(zlib.deflate()('hello', 'finish')) == 'hello')
        assert((require 'lfs').currentdir())
        assert(lpeg.match(lpeg.P'a', 'abc') == 2)
        assert(type((require 'socket').gettime()) == 'number')
        assert((require 'socket.url').parse('http://host/path').host == 'host')
        assert((require 'mime').b64('hi') == 'aGk=')
        local ok, e = pcall(require, 'pack')
        assert(not ok and e:find("module 'pack'") and e:find('lpack'), e)
        ok, e = pcall(require, 'protobuf.c')
        assert(not ok and e:find("module 'protobuf.c'") and e:find('pbc'), e)
        assert(cc.LuaLoadChunksFromZIP and cc.Crypto.encryptXXTEA and cc.Crypto.decryptXXTEA)
        assert(cc.Node and cc.Director and cc.FileUtils and ScriptHandlerMgr)
    )lua"),
              "");
}

TEST_F(RegistrationTest, WithoutAGlobalTableOnlyThePreloadsAreMade)
{
    // Only the field named _G is removed. The table of globals itself stays, so the chunk below
    // still finds assert and package.
    lua_pushnil(L);
    lua_setglobal(L, "_G");
    quick_module_register(L);
    EXPECT_EQ(run("assert(package.preload.cjson) assert(cc.Crypto == nil) assert(lpeg == nil)"), "");
}

}  // namespace
