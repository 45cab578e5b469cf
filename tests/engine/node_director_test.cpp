// The node tree and the director's frame without a window.
#include <gtest/gtest.h>

#include "cocos2d.h"

// Tests the node tree, enter and exit, scheduled updates and the director's main loop by comparing
// a log of strings. Probe writes a line with its name on enter, exit, update and deletion, so one
// comparison checks both which calls came and their order. The log belongs to the test and has to
// outlive its probes, because the destructor still writes to it. New nodes are held by the
// autorelease pool until drainPool or a director frame lets go of them.
USING_NS_CC;

namespace {

class Probe : public Node {
public:
    static Probe* make(std::vector<std::string>* log, const std::string& name)
    {
        // The one reference from new is handed to the pool by autorelease, so a probe that nothing
        // else retains is deleted at the next clear.
        auto* p = new Probe();
        p->_log = log;
        p->setName(name);
        p->autorelease();
        return p;
    }
    ~Probe() override
    {
        if (_log) _log->push_back("delete " + getName());
    }
    void onEnter() override
    {
        // Logged before the base call, which passes the event on to the children, so a parent's
        // line stands before its child's.
        _log->push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override
    {
        _log->push_back("exit " + getName());
        Node::onExit();
    }
    void update(float) override { _log->push_back("update " + getName()); }

    std::vector<std::string>* _log = nullptr;
};

// Does by hand what a director frame does for the pool, so that the reference counts left are
// those of the real owners.
void drainPool() { PoolManager::getInstance()->getCurrentPool()->clear(); }

}  // namespace

TEST(EngineNode, ChildrenAreRetainedAndOrderedByZThenArrival)
{
    std::vector<std::string> log;
    Node* parent = Node::create();
    // Without this the drain below would delete the parent and its children with it.
    parent->retain();
    Probe* late = Probe::make(&log, "late");
    Probe* front = Probe::make(&log, "front");
    Probe* back = Probe::make(&log, "back");
    parent->addChild(late, 1);
    parent->addChild(front, 1, 7);
    parent->addChild(back, -1);
    drainPool();
    EXPECT_EQ(late->getReferenceCount(), 1u);  // only the parent holds them now
    EXPECT_EQ(parent->getChildByTag(7), front);
    EXPECT_EQ(parent->getChildByName("back"), back);
    EXPECT_EQ(back->getParent(), parent);
    parent->addChild(back);  // already has a parent: refused
    EXPECT_EQ(parent->getChildrenCount(), 3);

    // Late and front were both at 1, with late added first. Lowering front to 0 must move it ahead
    // of late, giving -1, 0, 1.
    front->setLocalZOrder(0);
    parent->visit();  // sorting happens on visit (no window: no GL context is needed to sort)
    std::vector<std::string> names;
    for (Node* child : parent->getChildren()) names.push_back(child->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"back", "front", "late"}));
    late->removeFromParent();
    // The parent had the last reference, so the deletion happens inside removeFromParent without a
    // pool in between.
    EXPECT_EQ(log, std::vector<std::string>{"delete late"});
    parent->release();
    // The parent's end deletes front and back: one line from before plus two.
    EXPECT_EQ(log.size(), 3u);
}

TEST(EngineNode, EnterExitReachDescendantsAndUpdateWaitsForEnter)
{
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    scene->retain();
    Probe* child = Probe::make(&log, "child");
    Probe* grandchild = Probe::make(&log, "grandchild");
    child->addChild(grandchild);
    scene->addChild(child);
    child->scheduleUpdate();  // not running yet: paused

    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->update(0.1f);
    EXPECT_TRUE(log.empty());

    // Entering by hand takes the director's place. It also resumes the child's paused update, and
    // onExit pauses it again, so of the three ticks just the middle one is logged.
    scene->onEnter();
    scheduler->update(0.1f);
    scene->onExit();
    scheduler->update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"enter child", "enter grandchild", "update child", "exit child",
                                             "exit grandchild"}));
    // This drops the test's own reference; the pool still has one, so the tree is deleted by the
    // drain that follows.
    scene->release();
    drainPool();
    scheduler->resumeTarget(child);  // even if asked, a deleted node's update must be gone
    scheduler->update(0.1f);
    EXPECT_EQ(log.back(), "delete grandchild");
}

TEST(EngineDirector, FramesUpdateOnlyWhileAnimatingAndDrainThePool)
{
    Director* director = Director::getInstance();
    int frames = 0;
    int target = 0;
    director->getScheduler()->schedule([&](float) { ++frames; }, &target, 0.0f, false, "count");
    director->startAnimation();

    Node* loose = Node::create();
    // Makes two references, this one and the pool's, and the frame must take away the second.
    loose->retain();
    director->mainLoop();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(loose->getReferenceCount(), 1u);  // the pool let go of it
    loose->release();

    director->stopAnimation();
    director->mainLoop();
    EXPECT_EQ(frames, 1);
    director->startAnimation();
    director->mainLoop();
    EXPECT_EQ(frames, 2);
    // The callback refers to locals of this test while the scheduler lives on, so it has to go
    // before they do.
    director->getScheduler()->unschedule("count", &target);
}

TEST(EngineDirector, EndReleasesTheRunningSceneAtTheNextFrame)
{
    std::vector<std::string> log;
    Director* director = Director::getInstance();
    director->startAnimation();
    Scene* first = Scene::create();
    Probe* node = Probe::make(&log, "in-scene");
    first->addChild(node);
    // With no scene running, this one takes over at once, whereas replaceScene below waits for a
    // frame.
    director->runWithScene(first);
    EXPECT_EQ(director->getRunningScene(), first);

    Scene* second = Scene::create();
    Probe* other = Probe::make(&log, "second");
    second->addChild(other);
    director->replaceScene(second);
    director->mainLoop();  // the replacement takes over at the frame
    EXPECT_EQ(director->getRunningScene(), second);

    director->end();
    EXPECT_EQ(director->getRunningScene(), second);  // the current frame is not cut short
    director->mainLoop();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // The first scene is still referenced while the second enters, so its probe is deleted after
    // "enter second".
    EXPECT_EQ(log, (std::vector<std::string>{"enter in-scene", "exit in-scene", "enter second", "delete in-scene",
                                             "exit second", "delete second"}));
}
