// The Lua stack: running chunks and handlers, the chunk loader's sign test, decryption and
// byte-order mark, key and sign installation, reload, loaders and search paths, assertions.
#include <climits>
#include <cstring>
#include <memory>

#include <gmock/gmock.h>

#include "base/ccMacros.h"
#include "deprecated/CCArray.h"
#include "deprecated/CCBool.h"
#include "deprecated/CCDouble.h"
#include "deprecated/CCString.h"
#include "lua_test_support.h"
#include "temp_dir.h"

using namespace luatest;
using ::testing::HasSubstr;

namespace {

using LuaStackTest = LuaEngineTest;

// Drives the Lua stack from the native side and checks three things after nearly every call: the
// returned integer, the log and the height of the Lua stack. Chunks, handler ids, global functions
// and script files all end in a protected call whose result is reduced to an int, with 0 also
// standing for failure. Values and arguments are pushed first and the call consumes them, leaving
// what lay below. Key and sign are state of the stack object, so tests on encrypted chunks install
// them before loading.
TEST_F(LuaStackTest, ChunkResultsBecomeTheIntegerCallersSee)
{
    struct Case {
        const char* code;
        int expected;
    };
    // Fractions are cut towards zero, so 7.9 gives 7 and -7.9 gives -7. Values beyond the int
    // range stop at its ends: 2^40 is 1099511627776 and becomes INT_MAX. 0/0 is not a number and
    // gives 0, as do runtime and compile errors, so a caller cannot tell those from a chunk that
    // returned 0.
    const Case cases[] = {
        {"return 1", 1},          {"return 7.9", 7},      {"return -7.9", -7},
        {"return true", 1},       {"return false", 0},    {"return 0", 0},
        {"return nil", 0},        {"", 0},                {"return 'text'", 0},
        {"return '5'", 0},  // a string, even one that reads as a number, is no number
        {"return 2^40", INT_MAX}, {"return -2^40", INT_MIN}, {"return 0/0", 0},
        {"error('raised')", 0},   {"this is not lua", 0},
    };
    lua_pushstring(L, "below");  // what a caller had on the stack stays there
    for (const Case& c : cases) {
        EXPECT_EQ(stack->executeString(c.code), c.expected) << c.code;
        // A height of 1 means that the result or error message was removed and only the caller's
        // string is left.
        EXPECT_EQ(lua_gettop(L), 1) << c.code;
    }
}

TEST_F(LuaStackTest, ErrorsAreLoggedOrHandedToTheTracebackHandler)
{
    cocos2d::seams::LogCapture log;
    EXPECT_EQ(stack->executeString("error('first failure')"), 0);
    EXPECT_TRUE(log.contains("[LUA ERROR] ")) << "no handler: logged";
    EXPECT_TRUE(log.contains("first failure"));
    log.clear();
    // A chunk that fails to compile leaves its message where the function should be, so the call
    // step reports a value that is not a function.
    EXPECT_EQ(stack->executeString("this is not lua"), 0);
    EXPECT_TRUE(log.contains("value at stack [-1] is not function")) << "the compile error is no function";

    // Once this global function exists, runtime errors go to it and are no longer logged by the
    // stack.
    ASSERT_EQ(run("function __G__TRACKBACK__(msg) handled = msg end"), "");
    log.clear();
    EXPECT_EQ(stack->executeString("error('second failure')"), 0);
    EXPECT_THAT(globalString("handled"), HasSubstr("second failure"));
    EXPECT_FALSE(log.contains("[LUA ERROR]"));
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaStackTest, HandlersRunByIdAndLeaveOnlyWhatWasBelowThem)
{
    ASSERT_EQ(run("function add(a, b) sum = a + b return sum end  function fail() error('boom') end"), "");
    lua_getglobal(L, "add");
    // The returned id stands for the function from here on, so the stack can be emptied below and
    // the function is still found by id.
    const int add = toluafix_ref_function(L, -1, 0);
    lua_getglobal(L, "fail");
    const int fail = toluafix_ref_function(L, -1, 0);
    lua_settop(L, 0);

    // As inside a binding: the binding's own values stay.
    lua_pushstring(L, "binding's receiver");
    stack->pushInt(2);
    stack->pushInt(3);
    // The two pushed numbers are the arguments and the 2 tells how many there are. The call takes
    // them off, returns 2 + 3 = 5 and leaves the receiver string as the only value.
    EXPECT_EQ(stack->executeFunctionByHandler(add, 2), 5);
    EXPECT_EQ(lua_gettop(L), 1);

    stack->pushInt(1);
    // A failing handler gives 0 and must still remove its argument, or each failed call would
    // leave the binding's stack one value higher.
    EXPECT_EQ(stack->executeFunctionByHandler(fail, 1), 0);
    EXPECT_EQ(lua_gettop(L), 1);

    cocos2d::seams::LogCapture log;
    stack->pushInt(1);
    // An id that refers to nothing is logged, and the argument pushed for it is dropped as well.
    EXPECT_EQ(stack->executeFunctionByHandler(9999, 1), 0);
    EXPECT_TRUE(log.contains("[LUA ERROR] function refid '9999' does not reference a Lua function"));
    EXPECT_EQ(lua_gettop(L), 1);

    // A second id for the same function; the first can go.
    const int again = stack->reallocateScriptHandler(add);
    EXPECT_GT(again, 0);
    EXPECT_NE(again, add);
    stack->removeScriptHandler(add);
    // The first id no longer finds a function, while the second still works below and gives 4 + 4
    // = 8. Reallocating from the removed id yields -1.
    EXPECT_FALSE(stack->pushFunctionByHandler(add));
    stack->pushInt(4);
    stack->pushInt(4);
    EXPECT_EQ(stack->executeFunctionByHandler(again, 2), 8);
    EXPECT_EQ(stack->reallocateScriptHandler(add), -1);
}

TEST_F(LuaStackTest, ResultsReachTheCallbackAndTheArray)
{
    ASSERT_EQ(run("function several() return true, 2.5, 'three', cc.Node:create() end"), "");
    lua_getglobal(L, "several");
    const int several = toluafix_ref_function(L, -1, 0);
    lua_settop(L, 0);

    std::string seen;
    // The function returns four values but only three are asked for, so Lua drops the node. The
    // callback reads indices -3 to -1, which is the order of return, and the results are taken off
    // after it.
    EXPECT_TRUE(stack->executeFunction(several, 0, 3, [&seen](lua_State* state, int count) {
        for (int i = -count; i < 0; ++i) seen += std::string(lua_typename(state, lua_type(state, i))) + " ";
    }));
    EXPECT_EQ(seen, "boolean number string ");
    EXPECT_EQ(lua_gettop(L), 0);

    cocos2d::__Array* results = cocos2d::__Array::create();
    // Results are collected from the top of the stack downwards, which reverses them: the node
    // returned last lands at index 0 and the boolean returned first at index 3.
    EXPECT_TRUE(stack->executeFunctionReturnArray(several, 0, 4, *results));
    ASSERT_EQ(results->count(), 4);  // topmost first
    EXPECT_NE(dynamic_cast<cocos2d::Node*>(results->getObjectAtIndex(0)), nullptr);
    EXPECT_STREQ(dynamic_cast<cocos2d::__String*>(results->getObjectAtIndex(1))->getCString(), "three");
    EXPECT_EQ(dynamic_cast<cocos2d::__Double*>(results->getObjectAtIndex(2))->getValue(), 2.5);
    EXPECT_TRUE(dynamic_cast<cocos2d::__Bool*>(results->getObjectAtIndex(3))->getValue());
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaStackTest, LuaValuesArePushedWithTheirShapes)
{
    cocos2d::Node* node = cocos2d::Node::create();
    cocos2d::LuaValueDict dict;
    dict["n"] = cocos2d::LuaValue::intValue(3);
    // The length 3 is needed because the text contains a zero byte; without it the string would
    // end after "a". The check in Lua shows that the byte survives the push.
    dict["s"] = cocos2d::LuaValue::stringValue(std::string("a\0b", 3));
    // Array elements become a Lua table counted from 1, so the boolean is list[1]. 0.5 has an
    // exact binary form, which makes the equality test on it reliable.
    dict["list"] = cocos2d::LuaValue::arrayValue({cocos2d::LuaValue::booleanValue(true), cocos2d::LuaValue::floatValue(0.5f)});
    dict["node"] = cocos2d::LuaValue::ccobjectValue(node, "cc.Node");
    stack->pushLuaValueDict(dict);
    lua_setglobal(L, "value");
    ASSERT_EQ(run("assert(value.n == 3) assert(value.s == 'a\\0b') assert(value.list[1] == true)"
                  " assert(value.list[2] == 0.5) assert(tolua.type(value.node) == 'cc.Node')"),
              "");
}

TEST_F(LuaStackTest, AssertionsRaiseOnlyWhileLuaCallsNative)
{
    // Gives Lua a native function whose assertion fails, so the failure happens while Lua is
    // calling into native code.
    lua_register(L, "nativeAssert", [](lua_State*) -> int {
        CCASSERT(false, "boom");
        return 0;
    });
    // No Lua code is running at this point, so the assertion is not taken over and false is
    // returned.
    EXPECT_FALSE(stack->handleAssert("outside"));

    ASSERT_EQ(run("function check() local ok, e = pcall(nativeAssert) message = e end"), "");
    // The raised error is caught by the pcall inside check, which stores the message and returns
    // nothing. The call therefore counts as a success with result 0.
    EXPECT_EQ(stack->executeGlobalFunction("check"), 0);
    EXPECT_THAT(globalString("message"), HasSubstr("ASSERT FAILED ON LUA EXECUTE: boom"));

    cocos2d::seams::LogCapture log;
    // With no Lua call under way the failure is only logged and execution goes on to the next
    // line.
    CCASSERT(false, "native only");
    EXPECT_TRUE(log.contains("Assert failed: native only"));
}

TEST_F(LuaStackTest, GlobalFunctionsMustBeFunctions)
{
    cocos2d::seams::LogCapture log;
    ASSERT_EQ(run("notAFunction = 3  function seven() return 7 end"), "");
    // The number is rejected before any call, with a log line and the result 0. The height check
    // at the end covers this case too, so the rejected value must be popped.
    EXPECT_EQ(stack->executeGlobalFunction("notAFunction"), 0);
    EXPECT_TRUE(log.contains("[LUA ERROR] name 'notAFunction' does not represent a Lua function"));
    EXPECT_EQ(stack->executeGlobalFunction("seven"), 7);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaStackTest, ReloadRequiresTheNameAsAValue)
{
    // A name that would be code if it were pasted into Lua source.
    const char* name = "x' injected = true --";
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    // Counts its own runs in the global loads and returns 1, which require then stores as the
    // module's value.
    lua_pushcfunction(L, [](lua_State* state) -> int {
        lua_getglobal(state, "loads");
        lua_pushnumber(state, lua_tonumber(state, -1) + 1);
        lua_setglobal(state, "loads");
        lua_pushnumber(state, 1);
        return 1;
    });
    lua_setfield(L, -2, name);
    lua_settop(L, 0);

    // The first require runs the loader and brings loads to 1. A second plain require would return
    // the stored value, so the count of 2 below proves that reload made the module load anew.
    ASSERT_EQ(run("loads = 0 require 'x\\' injected = true --'"), "");
    // As the statement "require '<name>'" run as a chunk: 0, whatever the module returns.
    EXPECT_EQ(stack->reload(name), 0);
    EXPECT_EQ(globalNumber("loads"), 2);
    lua_getglobal(L, "injected");
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 1);

    cocos2d::seams::LogCapture log;
    // An empty or null name is refused with 1, whereas a completed reload gives 0.
    EXPECT_EQ(stack->reload(""), 1);
    EXPECT_EQ(stack->reload(nullptr), 1);
    EXPECT_TRUE(log.contains("moudulFileName is null"));
}

TEST_F(LuaStackTest, SearchPathsAndLoadersGoWhereRequireLooks)
{
    ASSERT_EQ(run("package.path = 'first/?.lua'"), "");
    // The directory is added behind the existing path with the pattern /?.lua, so 'first/?.lua' is
    // still searched first.
    stack->addSearchPath("/some/dir");
    EXPECT_EQ(run("assert(package.path == 'first/?.lua;/some/dir/?.lua', package.path)"), "");

    ASSERT_EQ(run("count = #package.loaders  second = package.loaders[2]  last = package.loaders[count]"), "");
    // The new loader goes in at position 2, behind the first one. The former second moves to 3 and
    // the former last from count to count + 1, so none is overwritten.
    stack->addLuaLoader([](lua_State* state) -> int {
        lua_pushstring(state, "from the added loader");
        return 1;
    });
    EXPECT_EQ(run("assert(#package.loaders == count + 1) assert(package.loaders[3] == second)"
                  " assert(package.loaders[count + 1] == last)"
                  " assert(package.loaders[2]('x') == 'from the added loader')"),
              "");
    // A null loader is ignored, so the list keeps its length of count + 1.
    stack->addLuaLoader(nullptr);
    EXPECT_EQ(run("assert(#package.loaders == count + 1)"), "");
}

TEST_F(LuaStackTest, KeyAndSignAreInstalledOnlyWhole)
{
    EXPECT_EQ(stack->getXXTEAKey(nullptr), nullptr);
    EXPECT_EQ(stack->getXXTEAKeyAndSign(), nullptr);

    stack->setXXTEAKeyAndSign(kKey.data(), 16, "", 0, ".lua");  // no sign: stays off
    // Starts at -1 so that the 0 expected below can only have been written by the getter.
    int length = -1;
    EXPECT_EQ(stack->getXXTEAKey(&length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(stack->getScriptExtension(), "");

    installKey(".lua");
    const char* key = stack->getXXTEAKey(&length);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(std::string(key, length), kKey);
    const char* sign = stack->getXXTEASign(&length);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(std::string(sign, length), kSign);
    EXPECT_EQ(stack->getScriptExtension(), ".lua");
    // Taken before the cleanup on purpose, to check later that what a reader already holds stays
    // usable.
    const auto installed = stack->getXXTEAKeyAndSign();
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(installed->key, kKey);

    // Cleanup turns encryption off: a chunk is then plain Lua, whatever it begins with.
    stack->cleanupXXTEAKeyAndSign();
    EXPECT_EQ(stack->getXXTEAKey(&length), nullptr);
    EXPECT_EQ(stack->getXXTEASign(&length), nullptr);
    EXPECT_EQ(stack->getXXTEAKeyAndSign(), nullptr);
    EXPECT_EQ(installed->key, kKey) << "a reader's copy outlives the cleanup";
    // The cleanup drops key and sign but leaves the script extension as installed.
    EXPECT_EQ(stack->getScriptExtension(), ".lua");
    const std::string plain = "return 5";
    EXPECT_EQ(stack->luaLoadBuffer(L, plain.data(), static_cast<int>(plain.size()), "plain"), 0);
    lua_settop(L, 0);
}

TEST_F(LuaStackTest, ChunksAreDecryptedWhenSignedAndStrippedOfTheirByteOrderMark)
{
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string chunk;
        bool encryption;
        int status;      // 0: compiles and returns 42
    };
    // Decryption comes before the mark is stripped, as the row with the mark inside needs. "TESTS"
    // has 5 bytes against the sign's 8, so it is no signed chunk and reaches the compiler as text.
    // A matching sign with the wrong key, or with nothing behind it, gives LUA_ERRFILE, while
    // signed data with encryption off is compiled as it stands and gives LUA_ERRSYNTAX.
    const Case cases[] = {
        {"plain", "return 42", true, 0},
        {"plain with mark", bom + "return 42", true, 0},
        {"signed", encrypt("return 42"), true, 0},
        {"signed, mark inside", encrypt(bom + "return 42"), true, 0},
        {"signed container", encrypt("return 42", kKey, kSign, true), true, 0},
        {"signed, encryption off", encrypt("return 42"), false, LUA_ERRSYNTAX},
        {"shorter than the sign", "TESTS", true, LUA_ERRSYNTAX},
        {"part of a mark", "\xEF\xBB", true, LUA_ERRSYNTAX},
        {"other key", encrypt("return 42", "another key 1234"), true, LUA_ERRFILE},
        {"sign only", kSign, true, LUA_ERRFILE},
    };
    for (const Case& c : cases) {
        // The key stays installed from row to row, so each row sets or clears it for itself.
        if (c.encryption) {
            installKey();
        } else {
            stack->cleanupXXTEAKeyAndSign();
        }
        cocos2d::seams::LogCapture log;
        const int status = stack->luaLoadBuffer(L, c.chunk.data(), static_cast<int>(c.chunk.size()), c.name);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(lua_gettop(L), 1) << c.name << ": one function or one message";
        if (status == 0) {
            // Calls the compiled chunk lying on top with no arguments and removes it. The other
            // branch pops the message, so every row starts with an empty stack.
            EXPECT_EQ(stack->executeFunction(0), 42) << c.name;
        } else {
            EXPECT_TRUE(lua_isstring(L, -1)) << c.name;
            EXPECT_TRUE(log.contains(std::string("[LUA ERROR] load \"") + c.name + "\", error: ")) << c.name;
            lua_pop(L, 1);
        }
    }
    // Exactly two bytes on the heap: the mark test must look at the length before a third byte.
    installKey();
    const std::unique_ptr<char[]> twoBytes(new char[2]{'\xEF', '\xBB'});
    EXPECT_EQ(stack->luaLoadBuffer(L, twoBytes.get(), 2, "two bytes"), LUA_ERRSYNTAX);
    lua_settop(L, 0);

    cocos2d::seams::LogCapture log;
    // A key of the same length but different content: the sign matches, the decryption fails, and
    // the log shows the text for an unreadable file.
    const std::string other = encrypt("return 1", "another key 1234");
    stack->luaLoadBuffer(L, other.data(), static_cast<int>(other.size()), "wrong key");
    EXPECT_TRUE(log.contains("[LUA ERROR] load \"wrong key\", error: cannot open/read file."));
    lua_settop(L, 0);
}

TEST_F(LuaStackTest, ScriptFilesRunThroughTheFileUtility)
{
    swtest::TempDir dir;
    dir.write("src/yes.lua", "return true");
    dir.write("src/one.lua", "return 1");
    dir.write("src/zero.lua", "return 0");
    dir.write("src/nothing.lua", "ran = true");
    dir.write("src/broken.lua", "return (");
    dir.write("src/secret.lua", encrypt("secret_ran = true return 1"));
    // Lets the relative names below resolve inside the temporary directory. The fixture's teardown
    // destroys the file utility, so the setting does not reach other tests.
    cocos2d::FileUtils::getInstance()->setSearchPaths({dir.path()});
    installKey();

    cocos2d::seams::LogCapture log;
    EXPECT_EQ(engine->executeScriptFile("src/yes.lua"), 1);
    EXPECT_TRUE(log.contains("  immediate load execute file "));
    EXPECT_EQ(engine->executeScriptFile("src/one.lua"), 1);
    EXPECT_EQ(engine->executeScriptFile("src/zero.lua"), 0);
    // A script without a return value gives 0, the same as a broken or missing one, so the global
    // ran is checked to show that it was executed.
    EXPECT_EQ(engine->executeScriptFile("src/nothing.lua"), 0);
    EXPECT_EQ(run("assert(ran == true)"), "");
    EXPECT_EQ(engine->executeScriptFile("src/broken.lua"), 0);
    EXPECT_TRUE(log.contains("error: syntax error during pre-compilation."));
    EXPECT_EQ(engine->executeScriptFile("src/missing.lua"), 0);
    // The encrypted file is run by the same call as the plain ones. Its return value 1 and the
    // global secret_ran show that it was decrypted first.
    EXPECT_EQ(engine->executeScriptFile("src/secret.lua"), 1);
    EXPECT_EQ(run("assert(secret_ran)"), "");
    EXPECT_EQ(engine->executeScriptFile(nullptr), 0);
    EXPECT_EQ(lua_gettop(L), 0);
}

}  // namespace
