/*
 * Keeps a tree of nodes with their draw order, transforms and running state. Changes to order or
 * geometry mostly just set a dirty flag; visit() then sorts the children, rebuilds the matrix if
 * needed and draws. A parent's child vector holds the references, while _parent is a plain back
 * pointer that is cleared on detaching. onEnter and onExit pass down the tree and resume or pause
 * each node's scheduler entries, and cleanup() removes them.
 */
#include "2d/CCNode.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "base/ccMacros.h"

namespace cocos2d {

namespace {
unsigned int s_globalOrderOfArrival = 0;
}

Node::Node()
{
    // Retained so that the destructor can still unschedule this node through the same scheduler.
    _scheduler = Director::getInstance()->getScheduler();
    CC_SAFE_RETAIN(_scheduler);
}

Node::~Node()
{
    CC_SAFE_RELEASE_NULL(_userObject);
    // A child may live on through someone else's reference, so its back pointer must not be left
    // leading to this node.
    for (Node* child : _children) child->_parent = nullptr;
    _children.clear();
    // The scheduler holds plain pointers to its targets; none may outlive the node.
    if (_scheduler) {
        _scheduler->unscheduleAllForTarget(this);
        _scheduler->release();
    }
}

bool Node::init() { return true; }

// The null tests are needed here because the child's fields are read before the called overload
// can check it.
void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0, child ? child->_name : std::string()); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->_name : std::string()); }

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (!child) return;
    child->setTag(tag);
    // The overload sets the name it is given, so the child's own name is passed to keep it.
    addChild(child, localZOrder, child->_name);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    CCASSERT(child != nullptr, "Argument must be non-nil");
    CCASSERT(child && child->_parent == nullptr, "child already added. It can't be added again");
    if (!child || child->_parent || child == this) return;
    insertChild(child, localZOrder);
    child->setName(name);
    child->_parent = this;
    // Comes last so that the child's onEnter already sees its parent, z order and name. In a
    // parent that is not running, the child enters later, with the parent.
    if (_running) child->onEnter();
}

void Node::insertChild(Node* child, int z)
{
    _reorderChildDirty = true;
    _children.pushBack(child);
    child->_localZOrder = z;
    // One counter serves all nodes, so among siblings with equal z the one added later gets the
    // higher number and draws later.
    child->_orderOfArrival = ++s_globalOrderOfArrival;
}

void Node::setLocalZOrder(int localZOrder)
{
    if (_localZOrder == localZOrder) return;
    _localZOrder = localZOrder;
    if (_parent) _parent->_reorderChildDirty = true;
}

// Children A (z 1), B (z 0) and C (z 0), added in that order, end up as B, C, A.
void Node::sortChildren()
{
    if (!_reorderChildDirty) return;
    std::vector<Node*> sorted(_children.begin(), _children.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const Node* a, const Node* b) {
        return a->_localZOrder < b->_localZOrder ||
               (a->_localZOrder == b->_localZOrder && a->_orderOfArrival < b->_orderOfArrival);
    });
    // The new vector takes its references before the old one gives its own up, so no child is
    // freed during the reorder.
    Vector<Node*> reordered(static_cast<ssize_t>(sorted.size()));
    for (Node* n : sorted) reordered.pushBack(n);
    _children.swap(reordered);
    _reorderChildDirty = false;
}

Node* Node::getChildByTag(int tag) const
{
    if (tag == INVALID_TAG) return nullptr;
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    // Without this, an empty name would match the first unnamed child.
    if (name.empty()) return nullptr;
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || _children.empty()) return;
    ssize_t index = _children.getIndex(child);
    if (index >= 0) detachChild(child, index, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    while (!_children.empty()) detachChild(_children.back(), _children.size() - 1, cleanup);
}

void Node::detachChild(Node* child, ssize_t index, bool doCleanup)
{
    // The vector's reference keeps the child alive through onExit and cleanup.
    if (_running) child->onExit();
    if (doCleanup) child->cleanup();
    child->_parent = nullptr;
    // Last, because dropping the vector's reference may delete the child.
    _children.erase(index);
}

void Node::setPosition(const Vec2& position)
{
    if (_position == position) return;
    _position = position;
    _transformDirty = true;
}

void Node::setContentSize(const Size& contentSize)
{
    if (_contentSize == contentSize) return;
    _contentSize = contentSize;
    // A size of 100 x 40 with anchor (0.5, 0.5) gives (50, 20). setAnchorPoint computes the same
    // product, so the two setters may be called in either order.
    _anchorPointInPoints = Vec2(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
    _transformDirty = true;
}

void Node::setAnchorPoint(const Vec2& anchorPoint)
{
    if (_anchorPoint == anchorPoint) return;
    _anchorPoint = anchorPoint;
    _anchorPointInPoints = Vec2(_contentSize.width * _anchorPoint.x, _contentSize.height * _anchorPoint.y);
    _transformDirty = true;
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY)
{
    _scaleX = scaleX;
    _scaleY = scaleY;
    _transformDirty = true;
}

void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }

void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

float Node::getScale() const
{
    CCASSERT(_scaleX == _scaleY, "Node#scale. ScaleX != ScaleY. Don't know which one to return");
    return _scaleX;
}

void Node::setRotation(float degrees)
{
    _rotation = degrees;
    _transformDirty = true;
}

const Mat4& Node::getNodeToParentTransform() const
{
    if (_transformDirty) {
        // T(position) * R(-rotation) * S(scale) * T(-anchorInPoints), written out.
        const double radians = -static_cast<double>(_rotation) * M_PI / 180.0;
        // The angle was negated above, so positive degrees turn clockwise with y up: at 90, c is 0
        // and s is -1, and the x axis points down.
        const float c = static_cast<float>(std::cos(radians));
        const float s = static_cast<float>(std::sin(radians));
        const float ax = _anchorPointInPoints.x;
        const float ay = _anchorPointInPoints.y;
        Mat4 t;
        t.m[0] = c * _scaleX;
        t.m[1] = s * _scaleX;
        t.m[4] = -s * _scaleY;
        t.m[5] = c * _scaleY;
        // Places the node so that its anchor lands on _position. With position (100, 50), anchor
        // (10, 20) in points, scale 2 and no rotation, this gives 100 - 20 = 80 and 50 - 40 = 10.
        t.m[12] = _position.x - (t.m[0] * ax + t.m[4] * ay);
        t.m[13] = _position.y - (t.m[1] * ax + t.m[5] * ay);
        _transform = t;
        _transformDirty = false;
    }
    return _transform;
}

Mat4 Node::getNodeToWorldTransform() const
{
    Mat4 t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so a point passes through this node's transform
    // first and the root's last.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform() * t;
    return t;
}

Mat4 Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().getInversed(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

void Node::visit()
{
    // The root of a draw: whatever GL's modelview holds (identity in a frame or a render texture).
    Mat4 current;  // stays identity without a GL context
    glGetFloatv(GL_MODELVIEW_MATRIX, current.m);
    visit(Director::getInstance()->getRenderer(), current, 0);
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags)
{
    // Hides the whole subtree, since children are drawn only from here.
    if (!_visible) return;
    // The loops below split the list at the first child with z >= 0, which works only on a sorted
    // list.
    sortChildren();
    _modelViewTransform = parentTransform * getNodeToParentTransform();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Children below zero draw first, then this node, then the rest.
    ssize_t i = 0;
    const ssize_t count = _children.size();
    for (; i < count; ++i) {
        Node* child = _children.at(i);
        // With z orders -1, 0, 2 the first loop draws one child and stops at index 1; after this
        // node's own draw the last loop goes on from there.
        if (child->_localZOrder >= 0) break;
        child->visit(renderer, _modelViewTransform, parentFlags);
    }
    // Loaded, not multiplied, because the matrix already contains the parents' transforms.
    glLoadMatrixf(_modelViewTransform.m);
    draw(renderer, _modelViewTransform, parentFlags);
    for (; i < count; ++i) _children.at(i)->visit(renderer, _modelViewTransform, parentFlags);
    glPopMatrix();
}

// visit() has loaded `transform` into GL's modelview already.
void Node::draw(Renderer*, const Mat4&, uint32_t) { draw(); }

void Node::onEnter()
{
    // Set before the children enter: a child added to this node by one of their callbacks is
    // entered by addChild, and is not in the copy below, so it enters once.
    _running = true;
    if (_scheduler) _scheduler->resumeTarget(this);
    // A copy: a child's onEnter may change the list.
    Vector<Node*> children(_children);
    for (Node* child : children) child->onEnter();
}

void Node::onExit()
{
    if (_scheduler) _scheduler->pauseTarget(this);
    _running = false;
    // The copy also holds references, so a child removed during the loop stays alive until the
    // loop ends.
    Vector<Node*> children(_children);
    for (Node* child : children) child->onExit();
}

void Node::cleanup()
{
    // Unlike the pause in onExit, this drops the entries, so a node that enters again after
    // cleanup must schedule anew.
    if (_scheduler) _scheduler->unscheduleAllForTarget(this);
    for (Node* child : _children) child->cleanup();
}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority)
{
    // Starts paused when the node is not running; onEnter resumes it.
    if (_scheduler) _scheduler->scheduleUpdate(this, priority, !_running);
}

void Node::unscheduleUpdate()
{
    if (_scheduler) _scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::setUserObject(Ref* userObject)
{
    // Retain comes before release so that setting the object already held cannot free it in
    // between.
    CC_SAFE_RETAIN(userObject);
    CC_SAFE_RELEASE(_userObject);
    _userObject = userObject;
}

}  // namespace cocos2d
