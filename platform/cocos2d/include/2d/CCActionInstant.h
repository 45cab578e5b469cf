#pragma once
#include <functional>
#include "2d/CCAction.h"

NS_CC_BEGIN

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float dt) override;
    void update(float time) override;
};

// Wraps a callable; execute() calls it. The channels use it as their completion callback.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);

    virtual void execute();
    void update(float time) override;

protected:
    CallFunc() = default;
    bool initWithFunction(const std::function<void()>& func);

    std::function<void()> _function;
};

NS_CC_END
