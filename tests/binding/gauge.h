#pragma once
// A small engine object for the instance form of the bindings, registered only by these tests.

#include <string>

#include <lua.hpp>

#include "base/CCRef.h"

namespace binding_test {

class Gauge : public cocos2d::Ref {
public:
    static Gauge* create();       // autoreleased
    static Gauge* create(int low, int high);
    static Gauge* createChild();  // a ChildGauge, handed out as a Gauge

    void setRange(int low, int high);
    int getLow() const { return _low; }
    int getHigh() const { return _high; }
    // Overloaded: moves both ends, or sets them apart.
    void shift(int by);
    void shift(int low, int high);

    void setLabel(std::string label) { _label = std::move(label); }
    std::string getLabel() const { return _label; }

    void follow(Gauge* leader) { _leader = leader; }  // not retained: tests keep leaders alive
    Gauge* getLeader() const { return _leader; }

private:
    int _low = 0;
    int _high = 0;
    std::string _label;
    Gauge* _leader = nullptr;
};

class ChildGauge : public Gauge {
public:
    int getDepth() const { return 1; }
};

}  // namespace binding_test

// Classes "cc.Gauge" and "cc.ChildGauge" (base "cc.Gauge") in the cc table.
int register_all_BindingTest(lua_State* L);
