#pragma once
#include <string>
#include "base/CCRef.h"
#include "base/CCVector.h"
#include "math/CCGeometry.h"

NS_CC_BEGIN

class Scheduler;

// A scene-graph node. Children are retained; visit() draws at once with GL in the node's own
// coordinate space (origin at position - anchor * content size, in the parent's space).
class Node : public Ref {
public:
    static const int INVALID_TAG = -1;

    CREATE_FUNC(Node);
    virtual bool init();

    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    virtual Vector<Node*>& getChildren() { return _children; }
    virtual const Vector<Node*>& getChildren() const { return _children; }
    virtual ssize_t getChildrenCount() const { return _children.size(); }
    virtual Node* getParent() { return _parent; }
    virtual const Node* getParent() const { return _parent; }

    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    virtual void setLocalZOrder(int localZOrder);
    virtual int getLocalZOrder() const { return _localZOrder; }
    virtual void setTag(int tag) { _tag = tag; }
    virtual int getTag() const { return _tag; }
    virtual void setName(const std::string& name) { _name = name; }
    virtual const std::string& getName() const { return _name; }

    virtual void setPosition(const Vec2& position) { _position = position; }
    virtual void setPosition(float x, float y) { _position = Vec2(x, y); }
    virtual const Vec2& getPosition() const { return _position; }
    virtual void setContentSize(const Size& contentSize) { _contentSize = contentSize; }
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual void setAnchorPoint(const Vec2& anchorPoint) { _anchorPoint = anchorPoint; }
    virtual const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual void setVisible(bool visible) { _visible = visible; }
    virtual bool isVisible() const { return _visible; }

    // The node's bottom-left corner in the running scene's (world) coordinates.
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    virtual void visit();
    virtual void draw() {}

    virtual void onEnter();
    virtual void onExit();
    virtual void cleanup();  // unschedules this node's callbacks, and its children's
    bool isRunning() const { return _running; }

    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float delta);

    virtual Scheduler* getScheduler() { return _scheduler; }

    void setUserData(void* userData) { _userData = userData; }
    void* getUserData() { return _userData; }
    // A retained object that lives as long as the node (or until replaced).
    void setUserObject(Ref* userObject);
    Ref* getUserObject() { return _userObject; }

protected:
    Node();
    ~Node() override;

    void insertChild(Node* child, int z);
    void sortChildren();
    void detachChild(Node* child, ssize_t index, bool doCleanup);

    Vector<Node*> _children;
    Node* _parent = nullptr;
    Scheduler* _scheduler = nullptr;  // retained
    int _localZOrder = 0;
    unsigned int _orderOfArrival = 0;
    int _tag = INVALID_TAG;
    std::string _name;
    Vec2 _position;
    Size _contentSize;
    Vec2 _anchorPoint;
    bool _visible = true;
    bool _running = false;
    bool _reorderChildDirty = false;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;
};

NS_CC_END
