// Scheduler order and intervals, the member-function form, posting from threads; event dispatch.
#include <gtest/gtest.h>

#include <thread>

#include "cocos2d.h"

// Tests the scheduler and the event dispatcher on instances of their own, apart from the
// director's. Scheduler tests pass time by calling update with a chosen step, so nothing depends
// on a real clock. Callbacks append to a list, and comparing that list checks both which of them
// ran and in what order. Targets are plain addresses or a Ref, and the scheduler holds no
// reference to them.
USING_NS_CC;

namespace {

class SchedulerTest : public ::testing::Test {
protected:
    // The reference from new is given back by TearDown, so each test has a fresh scheduler with no
    // callbacks from another.
    void SetUp() override { scheduler = new Scheduler(); }
    void TearDown() override { scheduler->release(); }
    Scheduler* scheduler = nullptr;
    std::vector<std::string> calls;
};

// A target with a member-function callback, as the file monitor schedules itself.
class Ticker : public Ref {
public:
    explicit Ticker(std::vector<std::string>* calls) : _calls(calls) {}
    void tick(float) { _calls->push_back("tick"); }
    void update(float) { _calls->push_back("update"); }
    std::vector<std::string>* _calls;
};

}  // namespace

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeOtherCallbacks)
{
    // These lend just their addresses, as three different targets; their values are not used.
    int a = 0, b = 0, c = 0;
    // Registered first and expected last: update functions run ahead of it whatever the order of
    // registration, the lower priority first.
    scheduler->schedule([&](float) { calls.push_back("every-frame"); }, &a, 0.0f, false, "k");
    scheduler->scheduleUpdateFunc([&](float) { calls.push_back("update+5"); }, &b, 5, false);
    scheduler->scheduleUpdateFunc([&](float) { calls.push_back("update-1"); }, &c, -1, false);
    scheduler->update(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"update-1", "update+5", "every-frame"}));
}

TEST_F(SchedulerTest, IntervalCallbackFiresOnceItsTimeHasPassed)
{
    int target = 0;
    std::vector<float> got;
    scheduler->schedule([&](float dt) { got.push_back(dt); }, &target, 0.5f, false, "slow");
    for (int i = 0; i < 5; ++i) scheduler->update(0.2f);  // 0.2 0.4 0.6* 0.2 0.4
    ASSERT_EQ(got.size(), 1u);
    // The callback gets the time gathered since it last ran, 3 x 0.2, and neither the last step of
    // 0.2 nor the interval of 0.5. The tolerance covers the rounding of float sums.
    EXPECT_NEAR(got[0], 0.6f, 1e-5);
    // Counting starts again from zero after a call, so steps four to six give 0.2, 0.4 and 0.6 and
    // the sixth fires. Carrying the extra 0.1 over would bring the fifth to about 0.5 already.
    scheduler->update(0.2f);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(SchedulerTest, SelectorFormSchedulesOnceAndUnschedules)
{
    auto* ticker = new Ticker(&calls);
    scheduler->schedule(CC_SCHEDULE_SELECTOR(Ticker::tick), ticker, 0.0f, false);
    scheduler->schedule(CC_SCHEDULE_SELECTOR(Ticker::tick), ticker, 0.0f, false);  // still one
    EXPECT_TRUE(scheduler->isScheduled(CC_SCHEDULE_SELECTOR(Ticker::tick), ticker));
    scheduler->update(0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"tick"});

    scheduler->unschedule(CC_SCHEDULE_SELECTOR(Ticker::tick), ticker);
    scheduler->update(0.1f);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(scheduler->isScheduled(CC_SCHEDULE_SELECTOR(Ticker::tick), ticker));
    EXPECT_EQ(ticker->getReferenceCount(), 1u);  // targets are not retained
    ticker->release();
}

TEST_F(SchedulerTest, PausedTargetsWaitAndCallbacksMayUnscheduleThemselves)
{
    int paused = 0, selfRemoving = 0;
    scheduler->schedule([&](float) { calls.push_back("paused"); }, &paused, 0.0f, true, "p");
    // This callback removes itself and adds another to the same target while the scheduler is
    // going through that target's callbacks.
    scheduler->schedule([&](float) {
        calls.push_back("once");
        scheduler->unschedule("once", &selfRemoving);
        // The captures are read here after the function was unscheduled, so the scheduler has to
        // keep it alive until it returns.
        scheduler->schedule([&](float) { calls.push_back("added"); }, &selfRemoving, 0.0f, false, "added");
    }, &selfRemoving, 0.0f, false, "once");
    scheduler->update(0.1f);
    scheduler->resumeTarget(&paused);
    scheduler->update(0.1f);
    // The first update runs "once" alone: "paused" is waiting, and "added" does not run in the
    // round that added it. The second runs the other two.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "paused", "added"}));
    scheduler->unscheduleAllForTarget(&paused);
    scheduler->unscheduleAllForTarget(&selfRemoving);
    scheduler->update(0.1f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(SchedulerTest, FunctionsPostedFromOtherThreadsRunOnTheNextUpdateInOrder)
{
    std::vector<int> order;
    std::thread poster([&] {
        // The loop variable is captured by value because it has changed or gone by the time the
        // function runs.
        for (int i = 0; i < 100; ++i) scheduler->performFunctionInCocosThread([&order, i] { order.push_back(i); });
    });
    // After the join all 100 functions are queued, and from here a single thread touches the list.
    poster.join();
    EXPECT_TRUE(order.empty());
    // Posted functions do not wait for time to pass; a step of zero runs them.
    scheduler->update(0.0f);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
}

TEST(EngineEvents, ListenersHearInFixedPriorityThenRegistrationOrder)
{
    auto* dispatcher = new EventDispatcher();
    std::vector<std::string> heard;
    auto add = [&](const char* tag, int priority) {
        auto* l = EventListenerCustom::create("ping", [&heard, tag](EventCustom*) { heard.push_back(tag); });
        dispatcher->addEventListenerWithFixedPriority(l, priority);
    };
    add("p5", 5);
    add("p-3", -3);
    add("p5-second", 5);
    // This form takes no priority; its listener is heard after -3 and before 5.
    dispatcher->addCustomEventListener("ping", [&](EventCustom*) { heard.push_back("custom(1)"); });
    dispatcher->addCustomEventListener("other", [&](EventCustom*) { heard.push_back("other"); });
    dispatcher->dispatchCustomEvent("ping");
    // Listeners of equal priority keep the order of registration, so p5 stands before p5-second.
    // The one for "other" stays silent.
    EXPECT_EQ(heard, (std::vector<std::string>{"p-3", "custom(1)", "p5", "p5-second"}));
    dispatcher->release();
}

TEST(EngineEvents, UserDataArrivesAndListenersMayRemoveThemselves)
{
    auto* dispatcher = new EventDispatcher();
    int hits = 0;
    void* seen = nullptr;
    EventListenerCustom* self = nullptr;
    // The variable self is captured by reference since it gets its value after the lambda is
    // built, when the call returns.
    self = dispatcher->addCustomEventListener("WM_CLOSE", [&](EventCustom* e) {
        ++hits;
        seen = e->getUserData();
        dispatcher->removeEventListener(self);  // listener goes away during its own call
    });
    int marker = 0;
    dispatcher->dispatchCustomEvent("WM_CLOSE", &marker);
    dispatcher->dispatchCustomEvent("WM_CLOSE");
    EXPECT_EQ(hits, 1);
    // The second dispatch carries no user data, so a second call of the listener would have
    // overwritten this pointer.
    EXPECT_EQ(seen, &marker);
    EXPECT_FALSE(dispatcher->hasEventListener("WM_CLOSE"));
    dispatcher->release();
}

TEST(EngineEvents, StoppedEventReachesNoFurtherListener)
{
    auto* dispatcher = new EventDispatcher();
    std::vector<int> heard;
    auto* first = EventListenerCustom::create("e", [&](EventCustom* e) { heard.push_back(1); e->stopPropagation(); });
    auto* second = EventListenerCustom::create("e", [&](EventCustom*) { heard.push_back(2); });
    dispatcher->addEventListenerWithFixedPriority(first, 1);
    dispatcher->addEventListenerWithFixedPriority(second, 2);
    // An event on the stack will do, since dispatchEvent calls the listeners before it returns.
    EventCustom ev("e");
    dispatcher->dispatchEvent(&ev);
    EXPECT_EQ(heard, std::vector<int>{1});
    dispatcher->release();
}
