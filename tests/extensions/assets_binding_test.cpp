// The asset manager's Lua class: setDelegate's kinds and the adapter's lifetime, and the texts of
// every binding under pcall.
#include <gtest/gtest.h>

#include "LuaAssetsManagerDelegateProtocol.h"
#include "extensions/assets-manager/AssetsManagerIncrement.h"
#include "lua_test_support.h"
#include "lua_tracking.h"

namespace extensions_test {
namespace {

using cocos2d::extension::AssetsManagerDelegateProtocol;
using cocos2d::extension::AssetsManagerIncrement;

// Drives the Lua classes of the asset manager with short scripts and checks the outcome from C++.
// Each fixture test starts with a manager in the Lua global m. Scripts register functions made by
// track, the test raises notifications on the C++ delegate, and calls() gives back what arrived as
// text such as "f(42)". The result of run is the error text, so "" means that the script ran
// through. Two parameterised suites cover the delegate kinds and the bindings' results and
// messages.
const std::string kManager = "m = cc.AssetsManagerIncrement:new() m:retain()";

class AssetsBinding : public luatest::LuaEngineTest {
protected:
    void SetUp() override
    {
        // The base class comes first because both scripts below need its Lua engine. The tracking
        // script defines track, which the tests use in their own scripts.
        luatest::LuaEngineTest::SetUp();
        ASSERT_EQ(run(kTrackingLua), "");
        ASSERT_EQ(run(kManager), "");
    }

    void TearDown() override
    {
        // A test may already have released the manager and cleared m, hence the condition. This
        // runs ahead of the base TearDown, while scripts can still be run.
        run("if m then m:release() end m = nil");
        luatest::LuaEngineTest::TearDown();
    }

    // Looks the global up afresh at each call, so it follows whatever m is at that moment and is
    // of no use once a script has set m to nil.
    cocos2d::extension::AssetsManagerIncrement* manager()
    {
        return globalObject<cocos2d::extension::AssetsManagerIncrement>(L, "m");
    }

    std::string calls() { return takeCalls(L); }
    // The name is the one given to track in the script, not that of a Lua variable.
    bool alive(const std::string& name) { return isAlive(L, name); }
};

// Which function a notification reaches, by the kind it was registered with.
struct KindCase {
    const char* name;
    // Lua source text, pasted into the script as it stands, which lets a case pass fractions such
    // as 1.7.
    const char* kind;
    // A plain function pointer, so the lambdas in the table cannot capture anything. It may raise
    // several notifications.
    void (*notify)(AssetsManagerDelegateProtocol*);
    // The expected calls in order, with a space between them; "" when none may arrive.
    const char* called;
};

// GoogleTest finds this by the argument's namespace, so it must stay beside KindCase. Without it a
// failing case would be printed as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

class AssetsDelegateKind : public AssetsBinding, public testing::WithParamInterface<KindCase> {};

TEST_P(AssetsDelegateKind, ReachesItsFunction)
{
    const KindCase& c = GetParam();
    // For the kind "1.7" the script reads m:setDelegate(track('f'), 1.7).
    ASSERT_EQ(run(std::string("m:setDelegate(track('f'), ") + c.kind + ")"), "");
    c.notify(manager()->getDelegate());
    EXPECT_EQ(calls(), c.called);
}

// Raises each notification once, with arguments that tell them apart in the log: an error would
// show as f(1), progress as f(2), success as f() and float progress as f(3).
void allFour(AssetsManagerDelegateProtocol* d)
{
    d->onError(1);
    d->onProgress(2);
    d->onSuccess();
    d->onProgressFloat(3.5f);
}

// Kind 0 is progress, 1 success, 2 error and 3 float progress. A fractional kind loses its
// fraction: 1.7 becomes 1, so allFour leaves f(), and -0.5 becomes 0 and leaves f(2), where
// rounding down would have given -1. Float progress is cut the same way on its way to Lua, 2.9 to
// 2 and -2.9 to -2. Kind 7 is accepted without an error, but none of the four notifications
// reaches it.
INSTANTIATE_TEST_SUITE_P(Kinds, AssetsDelegateKind, testing::Values(
    KindCase{"ProgressIsKind0", "0", [](AssetsManagerDelegateProtocol* d) { d->onProgress(42); }, "f(42)"},
    KindCase{"SuccessIsKind1", "1", [](AssetsManagerDelegateProtocol* d) { d->onSuccess(); }, "f()"},
    KindCase{"ErrorIsKind2", "2", [](AssetsManagerDelegateProtocol* d) { d->onError(3); }, "f(3)"},
    KindCase{"FloatProgressIsKind3CutTowardZero", "3",
             [](AssetsManagerDelegateProtocol* d) { d->onProgressFloat(2.9f); d->onProgressFloat(-2.9f); },
             "f(2) f(-2)"},
    KindCase{"OnlyItsOwnKind", "0", allFour, "f(2)"},
    KindCase{"KindIsCutTowardZero", "1.7", allFour, "f()"},
    KindCase{"NegativeFractionIsKind0", "-0.5", allFour, "f(2)"},
    KindCase{"KindThatNoNotificationRaises", "7", allFour, ""}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(AssetsBinding, ALaterFunctionOfAKindReplacesAndReleasesTheEarlier)
{
    // F and G share kind 0 and S has kind 1, so the third call must push out F and leave S in
    // place.
    ASSERT_EQ(run("m:setDelegate(track('F'), 0) m:setDelegate(track('S'), 1) m:setDelegate(track('G'), 0)"), "");
    // The old function is let go at the replacement itself and not held until the manager ends.
    EXPECT_FALSE(alive("F"));
    EXPECT_TRUE(alive("G"));
    manager()->getDelegate()->onProgress(5);
    manager()->getDelegate()->onSuccess();
    EXPECT_EQ(calls(), "G(5) S()");
}

TEST_F(AssetsBinding, AdapterAndItsFunctionsGoWithTheUserObjectSlot)
{
    ASSERT_EQ(run("m:setDelegate(track('F'), 0)"), "");
    // The delegate that setDelegate installs is an adapter object, which passes notifications on
    // to the Lua functions.
    auto* adapter = dynamic_cast<cocos2d::LuaAssetsManagerDelegateProtocol*>(manager()->getDelegate());
    ASSERT_NE(adapter, nullptr);
    // The adapter is both a Ref and a delegate, so it is converted to its Ref base before the
    // comparison with the slot.
    EXPECT_EQ(manager()->getUserObject(), static_cast<cocos2d::Ref*>(adapter));
    // The slot holds the sole reference, so emptying it deletes the adapter and with it the hold
    // on F.
    EXPECT_EQ(adapter->getReferenceCount(), 1u);

    // Another object in the slot: the manager keeps no pointer to the adapter that went.
    manager()->setUserObject(nullptr);
    EXPECT_EQ(manager()->getDelegate(), nullptr);
    EXPECT_FALSE(alive("F"));

    // A new setDelegate makes a new adapter; the manager's end takes it and its functions along.
    ASSERT_EQ(run("m:setDelegate(track('G'), 2)"), "");
    EXPECT_NE(manager()->getDelegate(), nullptr);
    ASSERT_EQ(run("m:release() m = nil"), "");
    // The manager had one reference from new, which the pool holds, and one from the retain in
    // kManager. The script gave back the second, so the manager ends here, when the pool is
    // cleared.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_FALSE(alive("G"));
}

// Lua functions can be stored in the binding's own adapter class but not in a foreign delegate, so
// setDelegate has to install an adapter of its own.
TEST_F(AssetsBinding, ANativeDelegateOfAnotherClassIsReplaced)
{
    // This object goes at the end of the test while the manager lasts until TearDown; the
    // replacement means the manager no longer points to it by then.
    AssetsManagerDelegateProtocol native;
    manager()->setDelegate(&native);
    ASSERT_EQ(run("m:setDelegate(track('F'), 1)"), "");
    EXPECT_NE(dynamic_cast<cocos2d::LuaAssetsManagerDelegateProtocol*>(manager()->getDelegate()), nullptr);
}

TEST_F(AssetsBinding, AFailedSetDelegateLeavesTheDelegateAlone)
{
    // The first call passes a string where the function belongs and the second leaves out the
    // kind. Under pcall the Lua error comes back as false, so the script itself succeeds.
    ASSERT_EQ(run("assert(not pcall(m.setDelegate, m, 'f', 0)) assert(not pcall(m.setDelegate, m, function() end))"),
              "");
    EXPECT_EQ(manager()->getDelegate(), nullptr);
    // An adapter made before the arguments were checked would show up in this slot.
    EXPECT_EQ(manager()->getUserObject(), nullptr);
}

TEST(ScriptHandlerMgrCustom, TypesStayWithinTheirRange)
{
    using HandlerType = cocos2d::ScriptHandlerMgr::HandlerType;
    auto* handlers = cocos2d::ScriptHandlerMgr::getInstance();
    // Handlers are filed under an object's address; the value is not used.
    int object = 0;
    // Both ends count, so this registers 1001 handlers and uses up the custom range. The type
    // handed out must match i each time.
    for (int i = 10000; i <= 11000; ++i) {
        // An assertion that stops the test, since one slip in the numbering would otherwise be
        // reported again for the rest of the loop.
        ASSERT_EQ(static_cast<int>(handlers->addCustomHandler(&object, i)), i);
    }
    // With the range used up the call still returns a number, 11001, one past the end, but stores
    // nothing: the lookup that follows finds 0.
    EXPECT_EQ(static_cast<int>(handlers->addCustomHandler(&object, 1)), 11001);
    EXPECT_EQ(handlers->getObjectHandler(&object, static_cast<HandlerType>(11001)), 0);
    // An ordinary type on the same object, to show that removing the custom handlers is selective.
    handlers->addObjectHandler(&object, 7, HandlerType::NODE);

    // Releasing the custom ones leaves the others, and numbering starts over.
    handlers->removeObjectCustomHandlers(&object);
    EXPECT_EQ(handlers->getObjectHandler(&object, HandlerType::EVENT_CUSTOM_BEGIN), 0);
    EXPECT_EQ(handlers->getObjectHandler(&object, HandlerType::NODE), 7);
    EXPECT_EQ(handlers->addCustomHandler(&object, 3), HandlerType::EVENT_CUSTOM_BEGIN);
    // The table would otherwise keep an entry under the address of a local variable.
    cocos2d::ScriptHandlerMgr::destroyInstance();
}

// The base class has the manager's own methods: a manager that reaches the scripts as a
// "cc.AssetsManager" uses them, and the derived class inherits them (shadowing each).
TEST_F(AssetsBinding, TheBaseClassHasTheManagersOwnMethods)
{
    // The version URL is a null pointer on purpose: scripts must see nil for it and not an empty
    // string.
    auto* base = new cocos2d::extension::AssetsManager("p", nullptr, "/tmp/base");
    // The pool now owns the object, so the pool must not be cleared before the script is done with
    // base.
    base->autorelease();
    object_to_luaval(L, "cc.AssetsManager", base);
    lua_setglobal(L, "base");
    // The rawequal checks require a setter to return the very object it was called on, which
    // allows chained calls. A storage path gets its final slash here too, "/tmp/other" becoming
    // "/tmp/other/". The last two lines test the direction of inheritance: a base method accepts
    // the derived manager, while a derived method refuses a plain base object.
    EXPECT_EQ(run(R"(
        assert(tolua.type(base) == "cc.AssetsManager")
        assert(base:getPackageUrl() == "p" and base:getVersionFileUrl() == nil and base:getStoragePath() == "/tmp/base/")
        assert(rawequal(base:setVersionFileUrl("v"), base) and base:getVersionFileUrl() == "v")
        assert(rawequal(base:setConnectionTimeout(3), base) and base:getConnectionTimeout() == 3)
        assert(rawequal(base:setPackageUrl("q"), base) and base:getPackageUrl() == "q")
        assert(rawequal(base:setStoragePath("/tmp/other"), base) and base:getStoragePath() == "/tmp/other/")
        assert(base:getVersion() == "" and rawequal(base:deleteVersion(), base))
        for _, name in ipairs({"setStoragePath", "setPackageUrl", "checkUpdate", "getStoragePath", "update",
                               "setConnectionTimeout", "setVersionFileUrl", "getPackageUrl", "getConnectionTimeout",
                               "getVersion", "getVersionFileUrl", "deleteVersion", "setDelegate"}) do
            assert(cc.AssetsManager[name] ~= nil and m[name] ~= nil and m[name] ~= cc.AssetsManager[name], name)
        end
        m:setPackageUrl("derived")
        assert(cc.AssetsManager.getPackageUrl(m) == "derived")   -- a derived manager is one too
        assert(not pcall(cc.AssetsManagerIncrement.getPackageUrl, base))
    )"), "");
}

TEST_F(AssetsBinding, CreateTakesSixValuesAndCallsNoneOfTheLastThree)
{
    // The three tracked functions fill the last three places, and checkUpdate gives them a chance
    // to be called. The empty log shows that create accepts these values without calling them.
    ASSERT_EQ(run("c = cc.AssetsManagerIncrement:create('p', 'v', '/tmp/s', track('a'), track('b'), track('c'))"
                  " assert(tolua.type(c) == 'cc.AssetsManagerIncrement')"
                  " assert(c:getPackageUrl() == 'p' and c:getVersionFileUrl() == 'v')"
                  " assert(c:getStoragePath() == '/tmp/s/')"
                  " c:checkUpdate()"),
              "");
    EXPECT_EQ(calls(), "");
}

// Every binding's result and failure text, under pcall.
struct TextCase {
    const char* name;
    std::string code;
    std::string error;  // "" when the code must run through
};

// Names the case in failure messages, found by namespace like the one for KindCase.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.name;
}

class AssetsBindingText : public AssetsBinding, public testing::WithParamInterface<TextCase> {};

TEST_P(AssetsBindingText, Call)
{
    const TextCase& c = GetParam();
    // Lua puts the chunk name and line in front of a message, so the table holds just the part
    // after that prefix. A case without an error must give an empty result.
    EXPECT_EQ(run(c.code), c.error.empty() ? "" : "[string \"test\"]:1: " + c.error) << c.code;
}

// Function name as the error messages spell it. Unlike the names of the other bindings in the
// table, it has no "extension_" part.
const std::string kSetDelegate = "lua_cocos2dx_AssetsManagerIncrement_setDelegate";

// Messages are compared to the last character, and their endings differ: "0 \n" for a getter, "6\n
// " for create, "2\n" for setDelegate. Argument counts leave out the receiver, so m:getVersion(1)
// reports 1, while type errors number the receiver as #1 and the function passed to setDelegate as
// #2. Unset texts read as nil, whereas an unset version is ''. A timeout of 7.9 is stored as 7.
INSTANTIATE_TEST_SUITE_P(Texts, AssetsBindingText, testing::Values(
    TextCase{"NewWithoutArgumentsHasNullSettings",
             "assert(m:getPackageUrl() == nil and m:getVersionFileUrl() == nil and m:getStoragePath() == nil)"
             " assert(m:getConnectionTimeout() == 0 and m:getVersion() == '')", ""},
    TextCase{"SettersReturnTheReceiver",
             "assert(rawequal(m:setPackageUrl('p'), m) and rawequal(m:setVersionFileUrl('v'), m))"
             " assert(rawequal(m:setStoragePath('s'), m) and rawequal(m:setConnectionTimeout(7.9), m))"
             " assert(m:getPackageUrl() == 'p' and m:getVersionFileUrl() == 'v' and m:getStoragePath() == 's/')"
             " assert(m:getConnectionTimeout() == 7 and rawequal(m:deleteVersion(), m))", ""},
    TextCase{"NewWithAllThree",
             "local n = cc.AssetsManagerIncrement:new('p', 'v', 's') assert(n:getStoragePath() == 's/')"
             " assert(n:getReferenceCount() == 1)", ""},
    TextCase{"NewWithTooMany", "cc.AssetsManagerIncrement:new(1, 2, 3, 4)",
             "cc.AssetsManagerIncrement:AssetsManagerIncrement has wrong number of arguments: 4, was expecting 0 \n"},
    TextCase{"NewWithATable", "cc.AssetsManagerIncrement:new({})",
             "invalid arguments in function 'lua_cocos2dx_extension_AssetsManagerIncrement_constructor'"},
    TextCase{"CreateWithFive", "cc.AssetsManagerIncrement:create('p', 'v', 's', 1, 2)",
             "cc.AssetsManagerIncrement:create has wrong number of arguments: 5, was expecting 6\n "},
    TextCase{"CreateWithATablePath", "cc.AssetsManagerIncrement:create({}, 'v', 's', nil, nil, nil)",
             "invalid arguments in function 'lua_cocos2dx_extension_AssetsManagerIncrement_create'"},
    TextCase{"CreateOnAnObject", "m.create(m, 'p', 'v', 's', 1, 2, 3)",
             "error in function 'lua_cocos2dx_extension_AssetsManagerIncrement_create'.\n     argument #1 is "
             "'cc.AssetsManagerIncrement'; 'cc.AssetsManagerIncrement' expected.\n"},
    TextCase{"GetterWithAnArgument", "m:getVersion(1)",
             "cc.AssetsManagerIncrement:getVersion has wrong number of arguments: 1, was expecting 0 \n"},
    TextCase{"MethodOnNil", "cc.AssetsManagerIncrement.update(nil)",
             "invalid 'cobj' in function 'lua_cocos2dx_extension_AssetsManagerIncrement_update'"},
    TextCase{"SetDelegateWithOneArgument", "m:setDelegate(function() end)",
             "cc.AssetsManagerIncrement:setDelegate has wrong number of arguments: 1, was expecting 2\n"},
    TextCase{"SetDelegateWithAString", "m:setDelegate('f', 0)",
             "error in function '" + kSetDelegate + "'.\n     argument #2 is 'string'; 'LUA_FUNCTION' expected.\n"},
    TextCase{"SetDelegateWithAStringKind", "m:setDelegate(function() end, 'x')",
             "error in function '" + kSetDelegate + "'.\n     argument #3 is 'string'; 'number' expected.\n"},
    TextCase{"SetDelegateOnNil", "cc.AssetsManagerIncrement.setDelegate(nil, function() end, 0)",
             "invalid 'self' in function '" + kSetDelegate + "'\n"},
    TextCase{"SetDelegateReturnsNothing", "assert(select('#', m:setDelegate(function() end, 0)) == 0)", ""},
    TextCase{"BaseMethodOnNil", "cc.AssetsManager.update(nil)",
             "invalid 'cobj' in function 'lua_cocos2dx_extension_AssetsManager_update'"},
    TextCase{"BaseGetterWithAnArgument", "cc.AssetsManager.getVersion(m, 1)",
             "cc.AssetsManager:getVersion has wrong number of arguments: 1, was expecting 0 \n"},
    TextCase{"BaseSetterWithATable", "cc.AssetsManager.setPackageUrl(m, {})",
             "invalid arguments in function 'lua_cocos2dx_extension_AssetsManager_setPackageUrl'"},
    TextCase{"BaseClassHasItsOwnSetDelegate",
             "assert(cc.AssetsManager.setDelegate ~= nil and cc.AssetsManager.setDelegate ~= m.setDelegate)", ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace extensions_test
