// The instance form of the bindings, on a test-only engine class.
#include <gtest/gtest.h>

#include "gauge.h"
#include "lua_call_table.h"

namespace binding_test {
namespace {

class InstanceForm : public testing::TestWithParam<LuaCall> {
protected:
    InstanceForm()
    {
        register_all_BindingTest(lua.state());
        lua.errorOf("g = cc.Gauge:create(); h = cc.Gauge:create()");
    }
    BindingLua lua;
};

TEST_P(InstanceForm, Call)
{
    expectCall(lua, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Errors, InstanceForm, testing::Values(
    LuaCall{"TooFewArguments", "g:setRange(1)",
            "cc.Gauge:setRange has wrong number of arguments: 1, was expecting 2 \n", {}},
    LuaCall{"TooManyArguments", "g:getLow(1)",
            "cc.Gauge:getLow has wrong number of arguments: 1, was expecting 0 \n", {}},
    LuaCall{"ReceiverNotAnObject", "cc.Gauge.getLow(5)",
            receiverError("lua_BindingTest_Gauge_getLow", "number", "cc.Gauge"), {}},
    LuaCall{"ReceiverMissing", "cc.Gauge.getLow()",
            receiverError("lua_BindingTest_Gauge_getLow", "[no object]", "cc.Gauge"), {}},
    LuaCall{"ReceiverOfTheBaseType", "cc.ChildGauge.getDepth(g)",
            receiverError("lua_BindingTest_ChildGauge_getDepth", "cc.Gauge", "cc.ChildGauge"), {}},
    LuaCall{"ReceiverNil", "cc.Gauge.getLow(nil)", "invalid 'cobj' in function 'lua_BindingTest_Gauge_getLow'", {}},
    LuaCall{"OneBadArgument", "g:setRange({}, 2)", "invalid arguments in function 'lua_BindingTest_Gauge_setRange'",
            {conversionLine("cc.Gauge:setRange", 2, "table", "number")}},
    LuaCall{"TwoBadArgumentsBothLogged", "g:setRange('x', true)",
            "invalid arguments in function 'lua_BindingTest_Gauge_setRange'",
            {conversionLine("cc.Gauge:setRange", 2, "string", "number"),
             conversionLine("cc.Gauge:setRange", 3, "boolean", "number")}},
    LuaCall{"ObjectArgumentOfAnotherKind", "g:follow(5)", "invalid arguments in function 'lua_BindingTest_Gauge_follow'",
            {conversionLine("cc.Gauge:follow", 2, "number", "cc.Gauge")}},
    // The two-value form stops at its first failed conversion; the one-value form does not fit.
    LuaCall{"NoOverloadTakesTheArguments", "g:shift('x', {})",
            "cc.Gauge:shift has wrong number of arguments: 2, was expecting 1 \n",
            {conversionLine("cc.Gauge:shift", 2, "string", "number")}},
    LuaCall{"NoOverloadTakesTheCount", "g:shift(1, 2, 3)",
            "cc.Gauge:shift has wrong number of arguments: 3, was expecting 1 \n", {}},
    LuaCall{"NoStaticOverloadTakesTheArguments", "cc.Gauge:create(1, 'x')",
            "cc.Gauge:create has wrong number of arguments: 2, was expecting 0",
            {conversionLine("cc.Gauge:create", 3, "string", "number")}},
    LuaCall{"StaticOverloadOnAnObject", "cc.Gauge.create(g)",
            receiverError("lua_BindingTest_Gauge_create", "cc.Gauge", "cc.Gauge"), {}}),
    callName);

INSTANTIATE_TEST_SUITE_P(Calls, InstanceForm, testing::Values(
    LuaCall{"NoResultGivesTheObjectBack", "assert(rawequal(g:setRange(3, 4), g)); assert(g:getHigh() == 4)", "", {}},
    LuaCall{"PushedUnderItsDynamicType",
            "local c = cc.Gauge:createChild(); assert(tolua.type(c) == 'cc.ChildGauge'); assert(c:getDepth() == 1)"
            " c:setRange(1, 2); assert(c:getLow() == 1)", "", {}},
    LuaCall{"ObjectArgumentComesBackAsTheSameValue", "g:follow(h); assert(rawequal(g:getLeader(), h))", "", {}},
    LuaCall{"NilObjectArgumentIsANullPointer", "g:follow(h); g:follow(nil); assert(g:getLeader() == nil)", "",
            {"Warning: cc.Gauge:follow argument 2 is invalid native object(nullptr)"}},
    LuaCall{"NumbersOutsideIntHaveADefinedValue",
            "g:setRange(0/0, 2^32 + 5); assert(g:getLow() == 0); assert(g:getHigh() == 5)"
            " g:setRange(-2^31 - 1, -1/0); assert(g:getLow() == 2^31 - 1); assert(g:getHigh() == 0)"
            " g:setRange(2.9, '-7.9'); assert(g:getLow() == 2); assert(g:getHigh() == -7)", "", {}},
    LuaCall{"OverloadChosenByCountAndKind", "g:shift(10, 20); g:shift(1); assert(g:getLow() == 11 and g:getHigh() == 21)"
            " local k = cc.Gauge:create(3, '4'); assert(k:getLow() == 3 and k:getHigh() == 4)", "", {}},
    LuaCall{"StringsKeepZeroBytes", "g:setLabel('a\\0b'); assert(g:getLabel() == 'a\\0b'); g:setLabel(12)"
            " assert(g:getLabel() == '12'); g:setLabel(nil); assert(g:getLabel() == '')", "", {}}),
    callName);

TEST(InstanceFormLifetime, DestroyedObjectHasNoCobj)
{
    BindingLua lua;
    register_all_BindingTest(lua.state());
    ASSERT_EQ(lua.errorOf("gone = cc.Gauge:create(); assert(gone:getLow() == 0)"), "");
    BindingLua::endFrame();  // the pool held the only reference
    expectCall(lua, {"Destroyed", "gone:getLow()", "invalid 'cobj' in function 'lua_BindingTest_Gauge_getLow'", {}});
    EXPECT_EQ(lua.valueOf("return tolua.isnull(gone)"), "true");
}

}  // namespace
}  // namespace binding_test
