// register_all_cocos2dx: the engine classes the scripts and tests use, with the methods they call.
#include "EngineLuaTypes.h"
#include "LuaEngineModules.h"

USING_NS_CC;
using namespace stonewake::binding;

namespace {

// ---- cc.Ref ---------------------------------------------------------------------------------

int lua_cocos2dx_Ref_retain(lua_State* L)
{
    // The three strings are the receiver's Lua type, the method as a script writes it, and this
    // C++ function's name. Argument and result types are not spelled out, as the template takes
    // them from the member pointer; a changed engine signature thus changes what scripts pass. A
    // retain made by a script needs a matching release, or the object is never freed.
    return callMethod(L, {"cc.Ref", "cc.Ref:retain", __func__}, &Ref::retain);
}

int lua_cocos2dx_Ref_release(lua_State* L)
{
    // Gives up one reference. At zero the object is destroyed at once, so a script should release
    // only what it retained.
    return callMethod(L, {"cc.Ref", "cc.Ref:release", __func__}, &Ref::release);
}

int lua_cocos2dx_Ref_getReferenceCount(lua_State* L)
{
    return callMethod(L, {"cc.Ref", "cc.Ref:getReferenceCount", __func__}, &Ref::getReferenceCount);
}

// ---- cc.Node --------------------------------------------------------------------------------

int lua_cocos2dx_Node_create(lua_State* L)
{
    // The node comes back autoreleased: unless it is added to a parent or retained, it does not
    // outlive the current frame.
    return callStatic(L, {"cc.Node", "cc.Node:create", __func__}, &Node::create);
}

// node:addChild(child [, localZOrder [, tag]]); a nil child adds nothing.
int lua_cocos2dx_Node_addChild(lua_State* L)
{
    const Method method{"cc.Node", "cc.Node:addChild", __func__};
    Node* self = receiver<Node>(L, method);
    const int argc = checkArgumentRange(L, kInstanceArity, method, 1, 3);
    Arguments arguments(L, method);
    Node* child = arguments.take<Node*>(2);
    const int z = argc >= 2 ? arguments.take<int>(3) : 0;
    const int tag = argc >= 3 ? arguments.take<int>(4) : Node::INVALID_TAG;
    // Stands after the last take and before the first use of the values; a conversion moved below
    // it would go unchecked.
    arguments.check();
    if (child == nullptr) return returnFirst(L);
    // Only a given tag goes to the three-argument overload. The shorter one leaves the child's tag
    // as it was, where passing INVALID_TAG would overwrite it. With one argument z is 0, so
    // addChild(child) puts the child at order 0 whatever local z-order it had before.
    if (argc >= 3) {
        self->addChild(child, z, tag);
    } else {
        self->addChild(child, z);
    }
    return returnFirst(L);
}

int lua_cocos2dx_Node_removeFromParent(lua_State* L)
{
    // Detaches with cleanup, which stops the node's actions and scheduled callbacks. The parent's
    // reference goes too, so a script that wants to keep the node has to retain it first.
    return callMethod(L, {"cc.Node", "cc.Node:removeFromParent", __func__}, &Node::removeFromParent);
}

// node:removeChild(child [, cleanup]); a nil child removes nothing.
int lua_cocos2dx_Node_removeChild(lua_State* L)
{
    const Method method{"cc.Node", "cc.Node:removeChild", __func__};
    Node* self = receiver<Node>(L, method);
    const int argc = checkArgumentRange(L, kInstanceArity, method, 1, 2);
    Arguments arguments(L, method);
    Node* child = arguments.take<Node*>(2);
    // cleanup defaults to true as in the engine. The default is repeated here because a pointer to
    // the member function would not carry it.
    const bool cleanup = argc >= 2 ? arguments.take<bool>(3) : true;
    arguments.check();
    if (child) self->removeChild(child, cleanup);
    return returnFirst(L);
}

int lua_cocos2dx_Node_removeAllChildren(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:removeAllChildren", __func__}, &Node::removeAllChildren);
}

int lua_cocos2dx_Node_getChildrenCount(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:getChildrenCount", __func__}, &Node::getChildrenCount);
}

int lua_cocos2dx_Node_getChildByTag(lua_State* L)
{
    // Looks at direct children and gives the first match, so tags should be unique among siblings.
    // INVALID_TAG is not a valid search value.
    return callMethod(L, {"cc.Node", "cc.Node:getChildByTag", __func__}, &Node::getChildByTag);
}

int lua_cocos2dx_Node_getChildByName(lua_State* L)
{
    // Also limited to direct children; a deeper node needs one call per level.
    return callMethod(L, {"cc.Node", "cc.Node:getChildByName", __func__}, &Node::getChildByName);
}

int lua_cocos2dx_Node_getParent(lua_State* L)
{
    // getParent has a const and a non-const overload, so its address alone is ambiguous. The cast
    // picks the one that returns a plain Node*.
    return callMethod(L, {"cc.Node", "cc.Node:getParent", __func__}, static_cast<Node* (Node::*)()>(&Node::getParent));
}

// node:setPosition(x, y) or node:setPosition({x = .., y = ..})
int lua_cocos2dx_Node_setPosition(lua_State* L)
{
    const Method method{"cc.Node", "cc.Node:setPosition", __func__};
    Node* self = receiver<Node>(L, method);
    const int argc = checkArgumentRange(L, kInstanceArity, method, 1, 2);
    Arguments arguments(L, method);
    Vec2 position;
    // The argument count alone tells the forms apart: setPosition({x = 3, y = 4}) has one value
    // after the node, setPosition(3, 4) has two, and both end in the same Vec2. A single bare
    // number is therefore converted as a point and not as x.
    if (argc == 1) {
        position = arguments.take<Vec2>(2);
    } else {
        position.x = arguments.take<float>(2);  // in argument order, as every conversion
        position.y = arguments.take<float>(3);
    }
    arguments.check();
    self->setPosition(position);
    return returnFirst(L);
}

// x, y = node:getPosition()
int lua_cocos2dx_Node_getPosition(lua_State* L)
{
    const Method method{"cc.Node", "cc.Node:getPosition", __func__};
    Node* self = receiver<Node>(L, method);
    checkArgumentCount(L, kInstanceArity, method, 0);
    // x is pushed before y, since Lua takes results in stack order, and the 2 returned has to
    // match the number of pushes. For a node at (3, 4) a script gets 3, 4, which fits the
    // two-number form in other:setPosition(node:getPosition()).
    pushResult(L, self->getPosition().x);
    pushResult(L, self->getPosition().y);
    return 2;
}

// node:setContentSize({width = .., height = ..}) or node:setContentSize(width, height)
int lua_cocos2dx_Node_setContentSize(lua_State* L)
{
    const Method method{"cc.Node", "cc.Node:setContentSize", __func__};
    Node* self = receiver<Node>(L, method);
    const int argc = checkArgumentRange(L, kInstanceArity, method, 1, 2);
    Arguments arguments(L, method);
    Size size;
    // Chosen by count as in setPosition: one Size table, or width and height as two numbers.
    if (argc == 1) {
        size = arguments.take<Size>(2);
    } else {
        size.width = arguments.take<float>(2);  // in argument order, as every conversion
        size.height = arguments.take<float>(3);
    }
    arguments.check();
    self->setContentSize(size);
    return returnFirst(L);
}

int lua_cocos2dx_Node_getContentSize(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:getContentSize", __func__}, &Node::getContentSize);
}

int lua_cocos2dx_Node_setAnchorPoint(lua_State* L)
{
    // The anchor is a fraction of the content size, (0.5, 0.5) being the centre. It comes as one
    // point; there is no two-number form as in setPosition.
    return callMethod(L, {"cc.Node", "cc.Node:setAnchorPoint", __func__}, &Node::setAnchorPoint);
}

int lua_cocos2dx_Node_setTag(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:setTag", __func__}, &Node::setTag);
}

int lua_cocos2dx_Node_getTag(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:getTag", __func__}, &Node::getTag);
}

int lua_cocos2dx_Node_setName(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:setName", __func__}, &Node::setName);
}

int lua_cocos2dx_Node_getName(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:getName", __func__}, &Node::getName);
}

int lua_cocos2dx_Node_setVisible(lua_State* L)
{
    // Hiding a node hides its whole subtree, though the children keep their own flags.
    return callMethod(L, {"cc.Node", "cc.Node:setVisible", __func__}, &Node::setVisible);
}

int lua_cocos2dx_Node_isVisible(lua_State* L)
{
    // Reports the node's own flag, so it can be true for a node under a hidden parent.
    return callMethod(L, {"cc.Node", "cc.Node:isVisible", __func__}, &Node::isVisible);
}

int lua_cocos2dx_Node_setLocalZOrder(lua_State* L)
{
    // Orders the node among its siblings. A negative value draws it before its parent, and so
    // behind it.
    return callMethod(L, {"cc.Node", "cc.Node:setLocalZOrder", __func__}, &Node::setLocalZOrder);
}

int lua_cocos2dx_Node_getLocalZOrder(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:getLocalZOrder", __func__}, &Node::getLocalZOrder);
}

int lua_cocos2dx_Node_isRunning(lua_State* L)
{
    return callMethod(L, {"cc.Node", "cc.Node:isRunning", __func__}, &Node::isRunning);
}

// ---- cc.Scene, cc.DrawNode -----------------------------------------------------------------

int lua_cocos2dx_Scene_create(lua_State* L)
{
    // Autoreleased like a node; handing it to runWithScene or replaceScene is what keeps it alive.
    return callStatic(L, {"cc.Scene", "cc.Scene:create", __func__}, &Scene::create);
}

// cc.DrawNode:create([defaultLineWidth])
int lua_cocos2dx_DrawNode_create(lua_State* L)
{
    // A function pointer has no default arguments, so each accepted form gets its own lambda: no
    // argument, or a line width. The unary + turns a captureless lambda into a plain function
    // pointer, whose parameter types a template can read.
    return callStaticOverloads(
        L, {"cc.DrawNode", "cc.DrawNode:create", __func__}, kStaticArity, 0,
        +[] { return DrawNode::create(); }, +[](float defaultLineWidth) { return DrawNode::create(defaultLineWidth); });
}

// drawNode:drawSolidRect(origin, destination, color4f)
int lua_cocos2dx_DrawNode_drawSolidRect(lua_State* L)
{
    // Shapes add up: the rectangle stays in the node's buffer and is drawn each frame until clear
    // empties it. The two points are opposite corners, so the second is not a size: (10, 10) to
    // (30, 20) covers 20 by 10.
    return callMethod(L, {"cc.DrawNode", "cc.DrawNode:drawSolidRect", __func__}, &DrawNode::drawSolidRect);
}

int lua_cocos2dx_DrawNode_clear(lua_State* L)
{
    return callMethod(L, {"cc.DrawNode", "cc.DrawNode:clear", __func__}, &DrawNode::clear);
}

// ---- cc.CallFunc (create with a Lua function: register_all_cocos2dx_manual) ----------------

int lua_cocos2dx_CallFunc_execute(lua_State* L)
{
    return callMethod(L, {"cc.CallFunc", "cc.CallFunc:execute", __func__}, &CallFunc::execute);
}

// ---- events --------------------------------------------------------------------------------

int lua_cocos2dx_Event_stopPropagation(lua_State* L)
{
    return callMethod(L, {"cc.Event", "cc.Event:stopPropagation", __func__}, &Event::stopPropagation);
}

int lua_cocos2dx_Event_isStopped(lua_State* L)
{
    return callMethod(L, {"cc.Event", "cc.Event:isStopped", __func__}, &Event::isStopped);
}

int lua_cocos2dx_EventCustom_getEventName(lua_State* L)
{
    return callMethod(L, {"cc.EventCustom", "cc.EventCustom:getEventName", __func__}, &EventCustom::getEventName);
}

int lua_cocos2dx_EventListener_setEnabled(lua_State* L)
{
    // A disabled listener stays registered and merely receives nothing, so it can be switched back
    // on without adding it again.
    return callMethod(L, {"cc.EventListener", "cc.EventListener:setEnabled", __func__}, &EventListener::setEnabled);
}

int lua_cocos2dx_EventListener_isEnabled(lua_State* L)
{
    return callMethod(L, {"cc.EventListener", "cc.EventListener:isEnabled", __func__}, &EventListener::isEnabled);
}

// A nil listener adds nothing.
int lua_cocos2dx_EventDispatcher_addEventListenerWithFixedPriority(lua_State* L)
{
    return callMethod(L, {"cc.EventDispatcher", "cc.EventDispatcher:addEventListenerWithFixedPriority", __func__},
                      +[](EventDispatcher* self, EventListener* listener, int priority) {
                          // Lower priorities are called first, and the engine reserves 0 for
                          // listeners tied to the scene graph, so scripts pass a nonzero value.
                          // The dispatcher keeps a reference to the listener until it is removed.
                          if (listener) self->addEventListenerWithFixedPriority(listener, priority);
                      });
}

int lua_cocos2dx_EventDispatcher_removeEventListener(lua_State* L)
{
    // Takes the listener object itself, so a script that means to remove it later must keep the
    // value it added.
    return callMethod(L, {"cc.EventDispatcher", "cc.EventDispatcher:removeEventListener", __func__},
                      &EventDispatcher::removeEventListener);
}

int lua_cocos2dx_EventDispatcher_removeCustomEventListeners(lua_State* L)
{
    // Goes by event name and takes out all custom listeners for it, including those that C++ code
    // added.
    return callMethod(L, {"cc.EventDispatcher", "cc.EventDispatcher:removeCustomEventListeners", __func__},
                      &EventDispatcher::removeCustomEventListeners);
}

// Scripts name the event only; it carries no user data.
int lua_cocos2dx_EventDispatcher_dispatchCustomEvent(lua_State* L)
{
    // The engine method has a second, defaulted parameter for user data, and the lambda fixes the
    // call to the name alone. Listeners run before the call returns.
    return callMethod(L, {"cc.EventDispatcher", "cc.EventDispatcher:dispatchCustomEvent", __func__},
                      +[](EventDispatcher* self, const std::string& eventName) { self->dispatchCustomEvent(eventName); });
}

// ---- cc.Director ---------------------------------------------------------------------------

int lua_cocos2dx_Director_getInstance(lua_State* L)
{
    return callStatic(L, {"cc.Director", "cc.Director:getInstance", __func__}, &Director::getInstance);
}

int lua_cocos2dx_Director_getEventDispatcher(lua_State* L)
{
    return callMethod(L, {"cc.Director", "cc.Director:getEventDispatcher", __func__}, &Director::getEventDispatcher);
}

int lua_cocos2dx_Director_getScheduler(lua_State* L)
{
    // Gives a cc.Scheduler object, which is why that class is registered below although it lists
    // no methods there.
    return callMethod(L, {"cc.Director", "cc.Director:getScheduler", __func__}, &Director::getScheduler);
}

int lua_cocos2dx_Director_getRunningScene(lua_State* L)
{
    return callMethod(L, {"cc.Director", "cc.Director:getRunningScene", __func__}, &Director::getRunningScene);
}

int lua_cocos2dx_Director_runWithScene(lua_State* L)
{
    // For the first scene only, as the engine asserts that none is running yet; later changes go
    // through replaceScene.
    return callMethod(L, {"cc.Director", "cc.Director:runWithScene", __func__}, &Director::runWithScene);
}

int lua_cocos2dx_Director_replaceScene(lua_State* L)
{
    // Only queues the scene. The swap takes place in the Director's frame step, so the rest of the
    // calling script still runs under the old scene.
    return callMethod(L, {"cc.Director", "cc.Director:replaceScene", __func__}, &Director::replaceScene);
}

int lua_cocos2dx_Director_getWinSize(lua_State* L)
{
    return callMethod(L, {"cc.Director", "cc.Director:getWinSize", __func__}, &Director::getWinSize);
}

int lua_cocos2dx_Director_getVisibleSize(lua_State* L)
{
    return callMethod(L, {"cc.Director", "cc.Director:getVisibleSize", __func__}, &Director::getVisibleSize);
}

int lua_cocos2dx_Director_setAnimationInterval(lua_State* L)
{
    // The interval is in seconds per frame: 1/60 asks for 60 frames a second, and a larger value
    // lowers the rate.
    return callMethod(L, {"cc.Director", "cc.Director:setAnimationInterval", __func__}, &Director::setAnimationInterval);
}

int lua_cocos2dx_Director_getAnimationInterval(lua_State* L)
{
    return callMethod(L, {"cc.Director", "cc.Director:getAnimationInterval", __func__}, &Director::getAnimationInterval);
}

int lua_cocos2dx_Director_getTotalFrames(lua_State* L)
{
    return callMethod(L, {"cc.Director", "cc.Director:getTotalFrames", __func__}, &Director::getTotalFrames);
}

int lua_cocos2dx_Director_startAnimation(lua_State* L)
{
    return callMethod(L, {"cc.Director", "cc.Director:startAnimation", __func__}, &Director::startAnimation);
}

int lua_cocos2dx_Director_stopAnimation(lua_State* L)
{
    // While stopped, no frames are drawn and the scheduler is not updated. Timers and running
    // actions wait too, so a scheduled callback cannot be what calls startAnimation again.
    return callMethod(L, {"cc.Director", "cc.Director:stopAnimation", __func__}, &Director::stopAnimation);
}

// ---- cc.FileUtils (no engine object: a plain tolua++ value) ---------------------------------

int lua_cocos2dx_FileUtils_getInstance(lua_State* L)
{
    return callStatic(L, {"cc.FileUtils", "cc.FileUtils:getInstance", __func__}, &FileUtils::getInstance);
}

int lua_cocos2dx_FileUtils_fullPathForFilename(lua_State* L)
{
    // Tries the search paths in order and gives an empty string when none of them has the file.
    return callMethod(L, {"cc.FileUtils", "cc.FileUtils:fullPathForFilename", __func__}, &FileUtils::fullPathForFilename);
}

int lua_cocos2dx_FileUtils_isFileExist(lua_State* L)
{
    // A relative name is looked up through the search paths, an absolute one is tested as it
    // stands.
    return callMethod(L, {"cc.FileUtils", "cc.FileUtils:isFileExist", __func__}, &FileUtils::isFileExist);
}

int lua_cocos2dx_FileUtils_isAbsolutePath(lua_State* L)
{
    return callMethod(L, {"cc.FileUtils", "cc.FileUtils:isAbsolutePath", __func__}, &FileUtils::isAbsolutePath);
}

int lua_cocos2dx_FileUtils_getStringFromFile(lua_State* L)
{
    // A missing file and an empty file both give an empty string; isFileExist tells them apart.
    return callMethod(L, {"cc.FileUtils", "cc.FileUtils:getStringFromFile", __func__}, &FileUtils::getStringFromFile);
}

// fileUtils:addSearchPath(path [, front])
int lua_cocos2dx_FileUtils_addSearchPath(lua_State* L)
{
    const Method method{"cc.FileUtils", "cc.FileUtils:addSearchPath", __func__};
    FileUtils* self = receiver<FileUtils>(L, method);
    const int argc = checkArgumentRange(L, kInstanceArity, method, 1, 2);
    Arguments arguments(L, method);
    const std::string path = arguments.take<std::string>(2);
    // Search paths are tried from the front. With a and b set, adding c gives a, b, c, while front
    // = true gives c, a, b and lets files in c hide those of the same name.
    const bool front = argc >= 2 ? arguments.take<bool>(3) : false;
    arguments.check();
    self->addSearchPath(path, front);
    return returnFirst(L);
}

int lua_cocos2dx_FileUtils_getSearchPaths(lua_State* L)
{
    return callMethod(L, {"cc.FileUtils", "cc.FileUtils:getSearchPaths", __func__}, &FileUtils::getSearchPaths);
}

int lua_cocos2dx_FileUtils_setSearchPaths(lua_State* L)
{
    // Replaces the whole list. To drop one path, a script takes the result of getSearchPaths,
    // edits it and sets it again.
    return callMethod(L, {"cc.FileUtils", "cc.FileUtils:setSearchPaths", __func__}, &FileUtils::setSearchPaths);
}

int lua_cocos2dx_FileUtils_getWritablePath(lua_State* L)
{
    return callMethod(L, {"cc.FileUtils", "cc.FileUtils:getWritablePath", __func__}, &FileUtils::getWritablePath);
}

// ---- class registrations --------------------------------------------------------------------

int lua_register_cocos2dx_Ref(lua_State* L)
{
    // In these registrations the first string is the class's name in cc, the second its Lua type,
    // and the third the base type whose methods it inherits. The Lua type must match the one in
    // the Method values above, or calls would fail their receiver test.
    return registerClass<Ref>(L, {"Ref", "cc.Ref", ""}, {
        {"retain", lua_cocos2dx_Ref_retain},
        {"release", lua_cocos2dx_Ref_release},
        {"getReferenceCount", lua_cocos2dx_Ref_getReferenceCount},
    });
}

int lua_register_cocos2dx_Node(lua_State* L)
{
    // A binding becomes callable only through its row here, and the row's name is what scripts
    // write. retain and release are not repeated, since they come from cc.Ref.
    return registerClass<Node>(L, {"Node", "cc.Node", "cc.Ref"}, {
        {"create", lua_cocos2dx_Node_create},
        {"addChild", lua_cocos2dx_Node_addChild},
        {"removeFromParent", lua_cocos2dx_Node_removeFromParent},
        {"removeChild", lua_cocos2dx_Node_removeChild},
        {"removeAllChildren", lua_cocos2dx_Node_removeAllChildren},
        {"getChildrenCount", lua_cocos2dx_Node_getChildrenCount},
        {"getChildByTag", lua_cocos2dx_Node_getChildByTag},
        {"getChildByName", lua_cocos2dx_Node_getChildByName},
        {"getParent", lua_cocos2dx_Node_getParent},
        {"setPosition", lua_cocos2dx_Node_setPosition},
        {"getPosition", lua_cocos2dx_Node_getPosition},
        {"setContentSize", lua_cocos2dx_Node_setContentSize},
        {"getContentSize", lua_cocos2dx_Node_getContentSize},
        {"setAnchorPoint", lua_cocos2dx_Node_setAnchorPoint},
        {"setTag", lua_cocos2dx_Node_setTag},
        {"getTag", lua_cocos2dx_Node_getTag},
        {"setName", lua_cocos2dx_Node_setName},
        {"getName", lua_cocos2dx_Node_getName},
        {"setVisible", lua_cocos2dx_Node_setVisible},
        {"isVisible", lua_cocos2dx_Node_isVisible},
        {"setLocalZOrder", lua_cocos2dx_Node_setLocalZOrder},
        {"getLocalZOrder", lua_cocos2dx_Node_getLocalZOrder},
        {"isRunning", lua_cocos2dx_Node_isRunning},
    });
}

int lua_register_cocos2dx_Scene(lua_State* L)
{
    // Lists its own create, as a look-up on cc.Scene would otherwise fall through to Node's, which
    // builds a plain node.
    return registerClass<Scene>(L, {"Scene", "cc.Scene", "cc.Node"}, {
        {"create", lua_cocos2dx_Scene_create},
    });
}

int lua_register_cocos2dx_DrawNode(lua_State* L)
{
    return registerClass<DrawNode>(L, {"DrawNode", "cc.DrawNode", "cc.Node"}, {
        {"create", lua_cocos2dx_DrawNode_create},
        {"drawSolidRect", lua_cocos2dx_DrawNode_drawSolidRect},
        {"clear", lua_cocos2dx_DrawNode_clear},
    });
}

int lua_register_cocos2dx_Action(lua_State* L)
{
    // Has no methods of its own but is a link in the chain CallFunc, ActionInstant,
    // FiniteTimeAction, Action, Ref. Through that chain a cc.CallFunc value is accepted as a
    // cc.Ref and gets retain and release.
    return registerClass<Action>(L, {"Action", "cc.Action", "cc.Ref"}, {});
}

int lua_register_cocos2dx_FiniteTimeAction(lua_State* L)
{
    return registerClass<FiniteTimeAction>(L, {"FiniteTimeAction", "cc.FiniteTimeAction", "cc.Action"}, {});
}

int lua_register_cocos2dx_ActionInstant(lua_State* L)
{
    return registerClass<ActionInstant>(L, {"ActionInstant", "cc.ActionInstant", "cc.FiniteTimeAction"}, {});
}

int lua_register_cocos2dx_CallFunc(lua_State* L)
{
    return registerClass<CallFunc>(L, {"CallFunc", "cc.CallFunc", "cc.ActionInstant"}, {
        {"execute", lua_cocos2dx_CallFunc_execute},
    });
}

int lua_register_cocos2dx_Event(lua_State* L)
{
    return registerClass<Event>(L, {"Event", "cc.Event", "cc.Ref"}, {
        {"stopPropagation", lua_cocos2dx_Event_stopPropagation},
        {"isStopped", lua_cocos2dx_Event_isStopped},
    });
}

int lua_register_cocos2dx_EventCustom(lua_State* L)
{
    return registerClass<EventCustom>(L, {"EventCustom", "cc.EventCustom", "cc.Event"}, {
        {"getEventName", lua_cocos2dx_EventCustom_getEventName},
    });
}

int lua_register_cocos2dx_EventListener(lua_State* L)
{
    return registerClass<EventListener>(L, {"EventListener", "cc.EventListener", "cc.Ref"}, {
        {"setEnabled", lua_cocos2dx_EventListener_setEnabled},
        {"isEnabled", lua_cocos2dx_EventListener_isEnabled},
    });
}

int lua_register_cocos2dx_EventListenerCustom(lua_State* L)
{
    // Registered without methods so that objects of this class have a Lua type; setEnabled and
    // isEnabled come from cc.EventListener.
    return registerClass<EventListenerCustom>(L, {"EventListenerCustom", "cc.EventListenerCustom", "cc.EventListener"},
                                              {});
}

int lua_register_cocos2dx_EventDispatcher(lua_State* L)
{
    return registerClass<EventDispatcher>(L, {"EventDispatcher", "cc.EventDispatcher", "cc.Ref"}, {
        {"addEventListenerWithFixedPriority", lua_cocos2dx_EventDispatcher_addEventListenerWithFixedPriority},
        {"removeEventListener", lua_cocos2dx_EventDispatcher_removeEventListener},
        {"removeCustomEventListeners", lua_cocos2dx_EventDispatcher_removeCustomEventListeners},
        {"dispatchCustomEvent", lua_cocos2dx_EventDispatcher_dispatchCustomEvent},
    });
}

int lua_register_cocos2dx_Scheduler(lua_State* L)
{
    return registerClass<Scheduler>(L, {"Scheduler", "cc.Scheduler", "cc.Ref"}, {});
}

int lua_register_cocos2dx_Director(lua_State* L)
{
    return registerClass<Director>(L, {"Director", "cc.Director", "cc.Ref"}, {
        {"getInstance", lua_cocos2dx_Director_getInstance},
        {"getEventDispatcher", lua_cocos2dx_Director_getEventDispatcher},
        {"getScheduler", lua_cocos2dx_Director_getScheduler},
        {"getRunningScene", lua_cocos2dx_Director_getRunningScene},
        {"runWithScene", lua_cocos2dx_Director_runWithScene},
        {"replaceScene", lua_cocos2dx_Director_replaceScene},
        {"getWinSize", lua_cocos2dx_Director_getWinSize},
        {"getVisibleSize", lua_cocos2dx_Director_getVisibleSize},
        {"setAnimationInterval", lua_cocos2dx_Director_setAnimationInterval},
        {"getAnimationInterval", lua_cocos2dx_Director_getAnimationInterval},
        {"getTotalFrames", lua_cocos2dx_Director_getTotalFrames},
        {"startAnimation", lua_cocos2dx_Director_startAnimation},
        {"stopAnimation", lua_cocos2dx_Director_stopAnimation},
    });
}

int lua_register_cocos2dx_FileUtils(lua_State* L)
{
    return registerClass<FileUtils>(L, {"FileUtils", "cc.FileUtils", ""}, {
        {"getInstance", lua_cocos2dx_FileUtils_getInstance},
        {"fullPathForFilename", lua_cocos2dx_FileUtils_fullPathForFilename},
        {"isFileExist", lua_cocos2dx_FileUtils_isFileExist},
        {"isAbsolutePath", lua_cocos2dx_FileUtils_isAbsolutePath},
        {"getStringFromFile", lua_cocos2dx_FileUtils_getStringFromFile},
        {"addSearchPath", lua_cocos2dx_FileUtils_addSearchPath},
        {"getSearchPaths", lua_cocos2dx_FileUtils_getSearchPaths},
        {"setSearchPaths", lua_cocos2dx_FileUtils_setSearchPaths},
        {"getWritablePath", lua_cocos2dx_FileUtils_getWritablePath},
    });
}

}  // namespace

int register_all_cocos2dx(lua_State* L)
{
    // A base class stands before the classes that name it: Ref, then Node, then Scene and
    // DrawNode. tolua++ copies the base's own ancestors when a class is registered, so a class put
    // ahead of its base would miss the types further up.
    registerModule(L, "cc", {
        lua_register_cocos2dx_Ref,
        lua_register_cocos2dx_Node,
        lua_register_cocos2dx_Scene,
        lua_register_cocos2dx_DrawNode,
        lua_register_cocos2dx_Action,
        lua_register_cocos2dx_FiniteTimeAction,
        lua_register_cocos2dx_ActionInstant,
        lua_register_cocos2dx_CallFunc,
        lua_register_cocos2dx_Event,
        lua_register_cocos2dx_EventCustom,
        lua_register_cocos2dx_EventListener,
        lua_register_cocos2dx_EventListenerCustom,
        lua_register_cocos2dx_EventDispatcher,
        lua_register_cocos2dx_Scheduler,
        lua_register_cocos2dx_Director,
        lua_register_cocos2dx_FileUtils,
    });
    // Comes after the list, so cc.Ref and cc.Node are already registered when the renderer's
    // classes are added.
    return register_all_cocos2dx_renderer(L);
}
