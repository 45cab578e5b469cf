// register_all_cocos2dx: the engine classes the scripts and tests use, with the methods they call.
#include "LuaEngineModules.h"
#include "cocos2d.h"
#include "modules/LuaBindingSupport.h"

USING_NS_CC;
using cocos2d::luabinding::BindingCall;
using cocos2d::luabinding::registerClass;

namespace {

// ---- cc.Ref ---------------------------------------------------------------------------------

int lua_cocos2dx_Ref_retain(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Ref_retain", "cc.Ref:retain");
    Ref* cobj = call.self<Ref>("cc.Ref");
    call.argc(0);
    cobj->retain();
    return call.returnFirst();
}

int lua_cocos2dx_Ref_release(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Ref_release", "cc.Ref:release");
    Ref* cobj = call.self<Ref>("cc.Ref");
    call.argc(0);
    cobj->release();
    return call.returnFirst();
}

int lua_cocos2dx_Ref_getReferenceCount(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Ref_getReferenceCount", "cc.Ref:getReferenceCount");
    Ref* cobj = call.self<Ref>("cc.Ref");
    call.argc(0);
    lua_pushnumber(L, cobj->getReferenceCount());
    return 1;
}

// ---- cc.Node --------------------------------------------------------------------------------

int lua_cocos2dx_Node_create(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_create", "cc.Node:create", true);
    call.classTable("cc.Node");
    call.argc(0);
    object_to_luaval<Node>(L, "cc.Node", Node::create());
    return 1;
}

// node:addChild(child [, localZOrder [, tag]])
int lua_cocos2dx_Node_addChild(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_addChild", "cc.Node:addChild");
    Node* cobj = call.self<Node>("cc.Node");
    const int argc = call.argc(1, 3);
    Node* child = call.toObject<Node>(2, "cc.Node");
    const int z = argc >= 2 ? call.toInt(3) : 0;
    const int tag = argc >= 3 ? call.toInt(4) : Node::INVALID_TAG;
    call.finish();
    if (child == nullptr) return call.returnFirst();
    if (argc >= 3) {
        cobj->addChild(child, z, tag);
    } else {
        cobj->addChild(child, z);
    }
    return call.returnFirst();
}

int lua_cocos2dx_Node_removeFromParent(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_removeFromParent", "cc.Node:removeFromParent");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(0);
    cobj->removeFromParent();
    return call.returnFirst();
}

// node:removeChild(child [, cleanup])
int lua_cocos2dx_Node_removeChild(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_removeChild", "cc.Node:removeChild");
    Node* cobj = call.self<Node>("cc.Node");
    const int argc = call.argc(1, 2);
    Node* child = call.toObject<Node>(2, "cc.Node");
    const bool cleanup = argc >= 2 ? call.toBoolean(3) : true;
    call.finish();
    if (child) cobj->removeChild(child, cleanup);
    return call.returnFirst();
}

int lua_cocos2dx_Node_removeAllChildren(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_removeAllChildren", "cc.Node:removeAllChildren");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(0);
    cobj->removeAllChildren();
    return call.returnFirst();
}

int lua_cocos2dx_Node_getChildrenCount(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_getChildrenCount", "cc.Node:getChildrenCount");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(0);
    lua_pushnumber(L, static_cast<lua_Number>(cobj->getChildrenCount()));
    return 1;
}

int lua_cocos2dx_Node_getChildByTag(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_getChildByTag", "cc.Node:getChildByTag");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(1);
    const int tag = call.toInt(2);
    call.finish();
    object_to_luaval<Node>(L, "cc.Node", cobj->getChildByTag(tag));
    return 1;
}

int lua_cocos2dx_Node_getChildByName(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_getChildByName", "cc.Node:getChildByName");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(1);
    const std::string name = call.toString(2);
    call.finish();
    object_to_luaval<Node>(L, "cc.Node", cobj->getChildByName(name));
    return 1;
}

int lua_cocos2dx_Node_getParent(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_getParent", "cc.Node:getParent");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(0);
    object_to_luaval<Node>(L, "cc.Node", cobj->getParent());
    return 1;
}

// node:setPosition(x, y) or node:setPosition({x = .., y = ..})
int lua_cocos2dx_Node_setPosition(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_setPosition", "cc.Node:setPosition");
    Node* cobj = call.self<Node>("cc.Node");
    const int argc = call.argc(1, 2);
    Vec2 position = argc == 1 ? call.toVec2(2) : Vec2(call.toFloat(2), call.toFloat(3));
    call.finish();
    cobj->setPosition(position);
    return call.returnFirst();
}

// x, y = node:getPosition()
int lua_cocos2dx_Node_getPosition(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_getPosition", "cc.Node:getPosition");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(0);
    lua_pushnumber(L, cobj->getPosition().x);
    lua_pushnumber(L, cobj->getPosition().y);
    return 2;
}

// node:setContentSize({width = .., height = ..}) or node:setContentSize(width, height)
int lua_cocos2dx_Node_setContentSize(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_setContentSize", "cc.Node:setContentSize");
    Node* cobj = call.self<Node>("cc.Node");
    const int argc = call.argc(1, 2);
    Size size = argc == 1 ? call.toSize(2) : Size(call.toFloat(2), call.toFloat(3));
    call.finish();
    cobj->setContentSize(size);
    return call.returnFirst();
}

int lua_cocos2dx_Node_getContentSize(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_getContentSize", "cc.Node:getContentSize");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(0);
    size_to_luaval(L, cobj->getContentSize());
    return 1;
}

int lua_cocos2dx_Node_setAnchorPoint(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_setAnchorPoint", "cc.Node:setAnchorPoint");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(1);
    const Vec2 anchor = call.toVec2(2);
    call.finish();
    cobj->setAnchorPoint(anchor);
    return call.returnFirst();
}

int lua_cocos2dx_Node_setTag(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_setTag", "cc.Node:setTag");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(1);
    const int tag = call.toInt(2);
    call.finish();
    cobj->setTag(tag);
    return call.returnFirst();
}

int lua_cocos2dx_Node_getTag(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_getTag", "cc.Node:getTag");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(0);
    lua_pushnumber(L, cobj->getTag());
    return 1;
}

int lua_cocos2dx_Node_setName(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_setName", "cc.Node:setName");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(1);
    const std::string name = call.toString(2);
    call.finish();
    cobj->setName(name);
    return call.returnFirst();
}

int lua_cocos2dx_Node_getName(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_getName", "cc.Node:getName");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(0);
    lua_pushlstring(L, cobj->getName().data(), cobj->getName().size());
    return 1;
}

int lua_cocos2dx_Node_setVisible(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_setVisible", "cc.Node:setVisible");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(1);
    const bool visible = call.toBoolean(2);
    call.finish();
    cobj->setVisible(visible);
    return call.returnFirst();
}

int lua_cocos2dx_Node_isVisible(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_isVisible", "cc.Node:isVisible");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(0);
    lua_pushboolean(L, cobj->isVisible());
    return 1;
}

int lua_cocos2dx_Node_setLocalZOrder(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_setLocalZOrder", "cc.Node:setLocalZOrder");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(1);
    const int z = call.toInt(2);
    call.finish();
    cobj->setLocalZOrder(z);
    return call.returnFirst();
}

int lua_cocos2dx_Node_getLocalZOrder(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_getLocalZOrder", "cc.Node:getLocalZOrder");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(0);
    lua_pushnumber(L, cobj->getLocalZOrder());
    return 1;
}

int lua_cocos2dx_Node_isRunning(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Node_isRunning", "cc.Node:isRunning");
    Node* cobj = call.self<Node>("cc.Node");
    call.argc(0);
    lua_pushboolean(L, cobj->isRunning());
    return 1;
}

// ---- cc.Scene, cc.DrawNode -----------------------------------------------------------------

int lua_cocos2dx_Scene_create(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Scene_create", "cc.Scene:create", true);
    call.classTable("cc.Scene");
    call.argc(0);
    object_to_luaval<Scene>(L, "cc.Scene", Scene::create());
    return 1;
}

int lua_cocos2dx_DrawNode_create(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_DrawNode_create", "cc.DrawNode:create", true);
    call.classTable("cc.DrawNode");
    call.argc(0);
    object_to_luaval<DrawNode>(L, "cc.DrawNode", DrawNode::create());
    return 1;
}

// drawNode:drawSolidRect(origin, destination, color4f)
int lua_cocos2dx_DrawNode_drawSolidRect(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_DrawNode_drawSolidRect", "cc.DrawNode:drawSolidRect");
    DrawNode* cobj = call.self<DrawNode>("cc.DrawNode");
    call.argc(3);
    const Vec2 origin = call.toVec2(2);
    const Vec2 destination = call.toVec2(3);
    const Color4F color = call.toColor4F(4);
    call.finish();
    cobj->drawSolidRect(origin, destination, color);
    return call.returnFirst();
}

int lua_cocos2dx_DrawNode_clear(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_DrawNode_clear", "cc.DrawNode:clear");
    DrawNode* cobj = call.self<DrawNode>("cc.DrawNode");
    call.argc(0);
    cobj->clear();
    return call.returnFirst();
}

// ---- cc.CallFunc (create with a Lua function: register_all_cocos2dx_manual) ----------------

int lua_cocos2dx_CallFunc_execute(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_CallFunc_execute", "cc.CallFunc:execute");
    CallFunc* cobj = call.self<CallFunc>("cc.CallFunc");
    call.argc(0);
    cobj->execute();
    return call.returnFirst();
}

// ---- events --------------------------------------------------------------------------------

int lua_cocos2dx_Event_stopPropagation(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Event_stopPropagation", "cc.Event:stopPropagation");
    Event* cobj = call.self<Event>("cc.Event");
    call.argc(0);
    cobj->stopPropagation();
    return call.returnFirst();
}

int lua_cocos2dx_Event_isStopped(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Event_isStopped", "cc.Event:isStopped");
    Event* cobj = call.self<Event>("cc.Event");
    call.argc(0);
    lua_pushboolean(L, cobj->isStopped());
    return 1;
}

int lua_cocos2dx_EventCustom_getEventName(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_EventCustom_getEventName", "cc.EventCustom:getEventName");
    EventCustom* cobj = call.self<EventCustom>("cc.EventCustom");
    call.argc(0);
    lua_pushlstring(L, cobj->getEventName().data(), cobj->getEventName().size());
    return 1;
}

int lua_cocos2dx_EventListener_setEnabled(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_EventListener_setEnabled", "cc.EventListener:setEnabled");
    EventListener* cobj = call.self<EventListener>("cc.EventListener");
    call.argc(1);
    const bool enabled = call.toBoolean(2);
    call.finish();
    cobj->setEnabled(enabled);
    return call.returnFirst();
}

int lua_cocos2dx_EventListener_isEnabled(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_EventListener_isEnabled", "cc.EventListener:isEnabled");
    EventListener* cobj = call.self<EventListener>("cc.EventListener");
    call.argc(0);
    lua_pushboolean(L, cobj->isEnabled());
    return 1;
}

int lua_cocos2dx_EventDispatcher_addEventListenerWithFixedPriority(lua_State* L)
{
    const char* name = "lua_cocos2dx_EventDispatcher_addEventListenerWithFixedPriority";
    BindingCall call(L, name, "cc.EventDispatcher:addEventListenerWithFixedPriority");
    EventDispatcher* cobj = call.self<EventDispatcher>("cc.EventDispatcher");
    call.argc(2);
    EventListener* listener = call.toObject<EventListener>(2, "cc.EventListener");
    const int priority = call.toInt(3);
    call.finish();
    if (listener) cobj->addEventListenerWithFixedPriority(listener, priority);
    return call.returnFirst();
}

int lua_cocos2dx_EventDispatcher_removeEventListener(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_EventDispatcher_removeEventListener",
                     "cc.EventDispatcher:removeEventListener");
    EventDispatcher* cobj = call.self<EventDispatcher>("cc.EventDispatcher");
    call.argc(1);
    EventListener* listener = call.toObject<EventListener>(2, "cc.EventListener");
    call.finish();
    if (listener) cobj->removeEventListener(listener);
    return call.returnFirst();
}

int lua_cocos2dx_EventDispatcher_removeCustomEventListeners(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_EventDispatcher_removeCustomEventListeners",
                     "cc.EventDispatcher:removeCustomEventListeners");
    EventDispatcher* cobj = call.self<EventDispatcher>("cc.EventDispatcher");
    call.argc(1);
    const std::string eventName = call.toString(2);
    call.finish();
    cobj->removeCustomEventListeners(eventName);
    return call.returnFirst();
}

int lua_cocos2dx_EventDispatcher_dispatchCustomEvent(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_EventDispatcher_dispatchCustomEvent",
                     "cc.EventDispatcher:dispatchCustomEvent");
    EventDispatcher* cobj = call.self<EventDispatcher>("cc.EventDispatcher");
    call.argc(1);
    const std::string eventName = call.toString(2);
    call.finish();
    cobj->dispatchCustomEvent(eventName);
    return call.returnFirst();
}

// ---- cc.Director ---------------------------------------------------------------------------

int lua_cocos2dx_Director_getInstance(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_getInstance", "cc.Director:getInstance", true);
    call.classTable("cc.Director");
    call.argc(0);
    object_to_luaval<Director>(L, "cc.Director", Director::getInstance());
    return 1;
}

int lua_cocos2dx_Director_getEventDispatcher(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_getEventDispatcher", "cc.Director:getEventDispatcher");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(0);
    object_to_luaval<EventDispatcher>(L, "cc.EventDispatcher", cobj->getEventDispatcher());
    return 1;
}

int lua_cocos2dx_Director_getScheduler(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_getScheduler", "cc.Director:getScheduler");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(0);
    object_to_luaval<Scheduler>(L, "cc.Scheduler", cobj->getScheduler());
    return 1;
}

int lua_cocos2dx_Director_getRunningScene(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_getRunningScene", "cc.Director:getRunningScene");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(0);
    object_to_luaval<Scene>(L, "cc.Scene", cobj->getRunningScene());
    return 1;
}

int lua_cocos2dx_Director_runWithScene(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_runWithScene", "cc.Director:runWithScene");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(1);
    Scene* scene = call.toObject<Scene>(2, "cc.Scene");
    call.finish();
    if (scene) cobj->runWithScene(scene);
    return call.returnFirst();
}

int lua_cocos2dx_Director_replaceScene(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_replaceScene", "cc.Director:replaceScene");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(1);
    Scene* scene = call.toObject<Scene>(2, "cc.Scene");
    call.finish();
    if (scene) cobj->replaceScene(scene);
    return call.returnFirst();
}

int lua_cocos2dx_Director_getWinSize(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_getWinSize", "cc.Director:getWinSize");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(0);
    size_to_luaval(L, cobj->getWinSize());
    return 1;
}

int lua_cocos2dx_Director_getVisibleSize(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_getVisibleSize", "cc.Director:getVisibleSize");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(0);
    size_to_luaval(L, cobj->getVisibleSize());
    return 1;
}

int lua_cocos2dx_Director_setAnimationInterval(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_setAnimationInterval", "cc.Director:setAnimationInterval");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(1);
    const float interval = call.toFloat(2);
    call.finish();
    cobj->setAnimationInterval(interval);
    return call.returnFirst();
}

int lua_cocos2dx_Director_getAnimationInterval(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_getAnimationInterval", "cc.Director:getAnimationInterval");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(0);
    lua_pushnumber(L, cobj->getAnimationInterval());
    return 1;
}

int lua_cocos2dx_Director_getTotalFrames(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_getTotalFrames", "cc.Director:getTotalFrames");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(0);
    lua_pushnumber(L, cobj->getTotalFrames());
    return 1;
}

int lua_cocos2dx_Director_startAnimation(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_startAnimation", "cc.Director:startAnimation");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(0);
    cobj->startAnimation();
    return call.returnFirst();
}

int lua_cocos2dx_Director_stopAnimation(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_Director_stopAnimation", "cc.Director:stopAnimation");
    Director* cobj = call.self<Director>("cc.Director");
    call.argc(0);
    cobj->stopAnimation();
    return call.returnFirst();
}

// ---- cc.FileUtils (no engine object: a plain tolua++ value) ---------------------------------

int lua_cocos2dx_FileUtils_getInstance(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_FileUtils_getInstance", "cc.FileUtils:getInstance", true);
    call.classTable("cc.FileUtils");
    call.argc(0);
    object_to_luaval<FileUtils>(L, "cc.FileUtils", FileUtils::getInstance());
    return 1;
}

int lua_cocos2dx_FileUtils_fullPathForFilename(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_FileUtils_fullPathForFilename", "cc.FileUtils:fullPathForFilename");
    FileUtils* cobj = call.self<FileUtils>("cc.FileUtils");
    call.argc(1);
    const std::string name = call.toString(2);
    call.finish();
    const std::string path = cobj->fullPathForFilename(name);
    lua_pushlstring(L, path.data(), path.size());
    return 1;
}

int lua_cocos2dx_FileUtils_isFileExist(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_FileUtils_isFileExist", "cc.FileUtils:isFileExist");
    FileUtils* cobj = call.self<FileUtils>("cc.FileUtils");
    call.argc(1);
    const std::string name = call.toString(2);
    call.finish();
    lua_pushboolean(L, cobj->isFileExist(name));
    return 1;
}

int lua_cocos2dx_FileUtils_isAbsolutePath(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_FileUtils_isAbsolutePath", "cc.FileUtils:isAbsolutePath");
    FileUtils* cobj = call.self<FileUtils>("cc.FileUtils");
    call.argc(1);
    const std::string path = call.toString(2);
    call.finish();
    lua_pushboolean(L, cobj->isAbsolutePath(path));
    return 1;
}

int lua_cocos2dx_FileUtils_getStringFromFile(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_FileUtils_getStringFromFile", "cc.FileUtils:getStringFromFile");
    FileUtils* cobj = call.self<FileUtils>("cc.FileUtils");
    call.argc(1);
    const std::string name = call.toString(2);
    call.finish();
    const std::string text = cobj->getStringFromFile(name);
    lua_pushlstring(L, text.data(), text.size());
    return 1;
}

// fileUtils:addSearchPath(path [, front])
int lua_cocos2dx_FileUtils_addSearchPath(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_FileUtils_addSearchPath", "cc.FileUtils:addSearchPath");
    FileUtils* cobj = call.self<FileUtils>("cc.FileUtils");
    const int argc = call.argc(1, 2);
    const std::string path = call.toString(2);
    const bool front = argc >= 2 ? call.toBoolean(3) : false;
    call.finish();
    cobj->addSearchPath(path, front);
    return call.returnFirst();
}

int lua_cocos2dx_FileUtils_getSearchPaths(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_FileUtils_getSearchPaths", "cc.FileUtils:getSearchPaths");
    FileUtils* cobj = call.self<FileUtils>("cc.FileUtils");
    call.argc(0);
    std_vector_string_to_luaval(L, cobj->getSearchPaths());
    return 1;
}

int lua_cocos2dx_FileUtils_setSearchPaths(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_FileUtils_setSearchPaths", "cc.FileUtils:setSearchPaths");
    FileUtils* cobj = call.self<FileUtils>("cc.FileUtils");
    call.argc(1);
    const std::vector<std::string> paths = call.toStrings(2);
    call.finish();
    cobj->setSearchPaths(paths);
    return call.returnFirst();
}

int lua_cocos2dx_FileUtils_getWritablePath(lua_State* L)
{
    BindingCall call(L, "lua_cocos2dx_FileUtils_getWritablePath", "cc.FileUtils:getWritablePath");
    FileUtils* cobj = call.self<FileUtils>("cc.FileUtils");
    call.argc(0);
    const std::string path = cobj->getWritablePath();
    lua_pushlstring(L, path.data(), path.size());
    return 1;
}

}  // namespace

int register_all_cocos2dx(lua_State* L)
{
    tolua_open(L);
    tolua_module(L, "cc", 0);
    tolua_beginmodule(L, "cc");

    registerClass(L, "Ref", "cc.Ref", "", typeid(Ref).name(),
                  {{"retain", lua_cocos2dx_Ref_retain},
                   {"release", lua_cocos2dx_Ref_release},
                   {"getReferenceCount", lua_cocos2dx_Ref_getReferenceCount}});
    registerClass(L, "Node", "cc.Node", "cc.Ref", typeid(Node).name(),
                  {{"create", lua_cocos2dx_Node_create},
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
                   {"isRunning", lua_cocos2dx_Node_isRunning}});
    registerClass(L, "Scene", "cc.Scene", "cc.Node", typeid(Scene).name(),
                  {{"create", lua_cocos2dx_Scene_create}});
    registerClass(L, "DrawNode", "cc.DrawNode", "cc.Node", typeid(DrawNode).name(),
                  {{"create", lua_cocos2dx_DrawNode_create},
                   {"drawSolidRect", lua_cocos2dx_DrawNode_drawSolidRect},
                   {"clear", lua_cocos2dx_DrawNode_clear}});
    registerClass(L, "Action", "cc.Action", "cc.Ref", typeid(Action).name(), {});
    registerClass(L, "FiniteTimeAction", "cc.FiniteTimeAction", "cc.Action", typeid(FiniteTimeAction).name(), {});
    registerClass(L, "ActionInstant", "cc.ActionInstant", "cc.FiniteTimeAction", typeid(ActionInstant).name(), {});
    registerClass(L, "CallFunc", "cc.CallFunc", "cc.ActionInstant", typeid(CallFunc).name(),
                  {{"execute", lua_cocos2dx_CallFunc_execute}});
    registerClass(L, "Event", "cc.Event", "cc.Ref", typeid(Event).name(),
                  {{"stopPropagation", lua_cocos2dx_Event_stopPropagation},
                   {"isStopped", lua_cocos2dx_Event_isStopped}});
    registerClass(L, "EventCustom", "cc.EventCustom", "cc.Event", typeid(EventCustom).name(),
                  {{"getEventName", lua_cocos2dx_EventCustom_getEventName}});
    registerClass(L, "EventListener", "cc.EventListener", "cc.Ref", typeid(EventListener).name(),
                  {{"setEnabled", lua_cocos2dx_EventListener_setEnabled},
                   {"isEnabled", lua_cocos2dx_EventListener_isEnabled}});
    registerClass(L, "EventListenerCustom", "cc.EventListenerCustom", "cc.EventListener",
                  typeid(EventListenerCustom).name(), {});
    registerClass(L, "EventDispatcher", "cc.EventDispatcher", "cc.Ref", typeid(EventDispatcher).name(),
                  {{"addEventListenerWithFixedPriority", lua_cocos2dx_EventDispatcher_addEventListenerWithFixedPriority},
                   {"removeEventListener", lua_cocos2dx_EventDispatcher_removeEventListener},
                   {"removeCustomEventListeners", lua_cocos2dx_EventDispatcher_removeCustomEventListeners},
                   {"dispatchCustomEvent", lua_cocos2dx_EventDispatcher_dispatchCustomEvent}});
    registerClass(L, "Scheduler", "cc.Scheduler", "cc.Ref", typeid(Scheduler).name(), {});
    registerClass(L, "Director", "cc.Director", "cc.Ref", typeid(Director).name(),
                  {{"getInstance", lua_cocos2dx_Director_getInstance},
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
                   {"stopAnimation", lua_cocos2dx_Director_stopAnimation}});
    registerClass(L, "FileUtils", "cc.FileUtils", "", typeid(FileUtils).name(),
                  {{"getInstance", lua_cocos2dx_FileUtils_getInstance},
                   {"fullPathForFilename", lua_cocos2dx_FileUtils_fullPathForFilename},
                   {"isFileExist", lua_cocos2dx_FileUtils_isFileExist},
                   {"isAbsolutePath", lua_cocos2dx_FileUtils_isAbsolutePath},
                   {"getStringFromFile", lua_cocos2dx_FileUtils_getStringFromFile},
                   {"addSearchPath", lua_cocos2dx_FileUtils_addSearchPath},
                   {"getSearchPaths", lua_cocos2dx_FileUtils_getSearchPaths},
                   {"setSearchPaths", lua_cocos2dx_FileUtils_setSearchPaths},
                   {"getWritablePath", lua_cocos2dx_FileUtils_getWritablePath}});

    tolua_endmodule(L);
    return 1;
}
