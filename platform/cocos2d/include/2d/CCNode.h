#pragma once
#include <string>
#include "base/CCRef.h"
#include "base/CCVector.h"
#include "base/ccTypes.h"
#include "math/CCGeometry.h"
#include "math/Mat4.h"

NS_CC_BEGIN

class Scheduler;
class Renderer;

// A scene-graph node. Children are retained; visit() draws at once with GL in the node's own
// coordinate space: translate to the position, rotate (degrees, clockwise), scale, then move the
// anchor point (anchor x content size) to the origin.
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

    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    virtual const Vec2& getPosition() const { return _position; }
    virtual void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    virtual float getPositionX() const { return _position.x; }
    virtual void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    virtual float getPositionY() const { return _position.y; }
    virtual void setContentSize(const Size& contentSize);
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual void setAnchorPoint(const Vec2& anchorPoint);
    virtual const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    virtual void setVisible(bool visible) { _visible = visible; }
    virtual bool isVisible() const { return _visible; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    virtual float getScale() const;  // the X scale; asserts that X and Y agree
    virtual float getScaleX() const { return _scaleX; }
    virtual float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degrees);  // clockwise
    virtual float getRotation() const { return _rotation; }

    // Colour and opacity of what the node draws (a sprite tints its quad with them).
    virtual void setColor(const Color3B& color) { _color = color; }
    virtual const Color3B& getColor() const { return _color; }
    virtual void setOpacity(uint8_t opacity) { _opacity = opacity; }
    virtual uint8_t getOpacity() const { return _opacity; }

    // Node space to the parent's space, and to the world (the running scene's space).
    virtual const Mat4& getNodeToParentTransform() const;
    virtual Mat4 getNodeToWorldTransform() const;
    virtual Mat4 getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    // Draws at once under the GL modelview matrix in force (the root of a frame: identity).
    virtual void visit();
    // Draws under `parentTransform` (the parent's node-to-world transform).
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
    // The node's own drawing, with GL's modelview matrix set to `transform`; by default draw().
    virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);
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
    Vec2 _anchorPointInPoints;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    Color3B _color = Color3B(255, 255, 255);
    uint8_t _opacity = 255;
    mutable Mat4 _transform;
    mutable bool _transformDirty = true;
    Mat4 _modelViewTransform;  // node to world, as of the last visit
    bool _visible = true;
    bool _running = false;
    bool _reorderChildDirty = false;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;
};

NS_CC_END
