#include "gauge.h"

#include "binding/LuaBinding.h"

namespace binding_test {

Gauge* Gauge::create()
{
    auto* gauge = new Gauge();
    gauge->autorelease();
    return gauge;
}

Gauge* Gauge::create(int low, int high)
{
    Gauge* gauge = create();
    gauge->setRange(low, high);
    return gauge;
}

Gauge* Gauge::createChild()
{
    Gauge* gauge = new ChildGauge();
    gauge->autorelease();
    return gauge;
}

void Gauge::setRange(int low, int high)
{
    _low = low;
    _high = high;
}

void Gauge::shift(int by)
{
    // Wrapping, as Lua numbers may be anything the int conversion allows.
    _low = static_cast<int>(static_cast<unsigned>(_low) + static_cast<unsigned>(by));
    _high = static_cast<int>(static_cast<unsigned>(_high) + static_cast<unsigned>(by));
}

void Gauge::shift(int low, int high)
{
    setRange(low, high);
}

}  // namespace binding_test

using binding_test::ChildGauge;
using binding_test::Gauge;
using namespace stonewake::binding;

SW_BINDING_LUA_TYPE(Gauge, "cc.Gauge");

int lua_BindingTest_Gauge_create(lua_State* L)
{
    return callStaticOverloads(L, {"cc.Gauge", "cc.Gauge:create", __func__}, kBareArity, 0,
                               static_cast<Gauge* (*)()>(&Gauge::create),
                               static_cast<Gauge* (*)(int, int)>(&Gauge::create));
}

int lua_BindingTest_Gauge_createChild(lua_State* L)
{
    return callStatic(L, {"cc.Gauge", "cc.Gauge:createChild", __func__}, &Gauge::createChild);
}

int lua_BindingTest_Gauge_setRange(lua_State* L)
{
    return callMethod(L, {"cc.Gauge", "cc.Gauge:setRange", __func__}, &Gauge::setRange);
}

int lua_BindingTest_Gauge_getLow(lua_State* L)
{
    return callMethod(L, {"cc.Gauge", "cc.Gauge:getLow", __func__}, &Gauge::getLow);
}

int lua_BindingTest_Gauge_getHigh(lua_State* L)
{
    return callMethod(L, {"cc.Gauge", "cc.Gauge:getHigh", __func__}, &Gauge::getHigh);
}

int lua_BindingTest_Gauge_shift(lua_State* L)
{
    return callMethodOverloads(L, {"cc.Gauge", "cc.Gauge:shift", __func__}, kInstanceArity, 1,
                               static_cast<void (Gauge::*)(int, int)>(&Gauge::shift),
                               static_cast<void (Gauge::*)(int)>(&Gauge::shift));
}

int lua_BindingTest_Gauge_setLabel(lua_State* L)
{
    return callMethod(L, {"cc.Gauge", "cc.Gauge:setLabel", __func__}, &Gauge::setLabel);
}

int lua_BindingTest_Gauge_getLabel(lua_State* L)
{
    return callMethod(L, {"cc.Gauge", "cc.Gauge:getLabel", __func__}, &Gauge::getLabel);
}

int lua_BindingTest_Gauge_follow(lua_State* L)
{
    return callMethod(L, {"cc.Gauge", "cc.Gauge:follow", __func__}, &Gauge::follow);
}

int lua_BindingTest_Gauge_getLeader(lua_State* L)
{
    return callMethod(L, {"cc.Gauge", "cc.Gauge:getLeader", __func__}, &Gauge::getLeader);
}

int lua_BindingTest_ChildGauge_getDepth(lua_State* L)
{
    return callMethod(L, {"cc.ChildGauge", "cc.ChildGauge:getDepth", __func__}, &ChildGauge::getDepth);
}

int lua_register_BindingTest_Gauge(lua_State* L)
{
    return registerClass<Gauge>(L, {"Gauge", "cc.Gauge", ""}, {
        {"create", lua_BindingTest_Gauge_create},
        {"createChild", lua_BindingTest_Gauge_createChild},
        {"setRange", lua_BindingTest_Gauge_setRange},
        {"getLow", lua_BindingTest_Gauge_getLow},
        {"getHigh", lua_BindingTest_Gauge_getHigh},
        {"shift", lua_BindingTest_Gauge_shift},
        {"setLabel", lua_BindingTest_Gauge_setLabel},
        {"getLabel", lua_BindingTest_Gauge_getLabel},
        {"follow", lua_BindingTest_Gauge_follow},
        {"getLeader", lua_BindingTest_Gauge_getLeader},
    });
}

int lua_register_BindingTest_ChildGauge(lua_State* L)
{
    return registerClass<ChildGauge>(L, {"ChildGauge", "cc.ChildGauge", "cc.Gauge"}, {
        {"getDepth", lua_BindingTest_ChildGauge_getDepth},
    });
}

int register_all_BindingTest(lua_State* L)
{
    return registerModule(L, "cc", {lua_register_BindingTest_Gauge, lua_register_BindingTest_ChildGauge});
}
