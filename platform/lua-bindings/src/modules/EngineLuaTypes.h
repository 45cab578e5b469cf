#pragma once
// The Lua type names of the engine classes that the stand-in binding modules take or push as
// pointers.

#include "binding/LuaBinding.h"
#include "cocos2d.h"

SW_BINDING_LUA_TYPE(cocos2d::Ref, "cc.Ref");
SW_BINDING_LUA_TYPE(cocos2d::Node, "cc.Node");
SW_BINDING_LUA_TYPE(cocos2d::Scene, "cc.Scene");
SW_BINDING_LUA_TYPE(cocos2d::DrawNode, "cc.DrawNode");
SW_BINDING_LUA_TYPE(cocos2d::CallFunc, "cc.CallFunc");
SW_BINDING_LUA_TYPE(cocos2d::Event, "cc.Event");
SW_BINDING_LUA_TYPE(cocos2d::EventCustom, "cc.EventCustom");
SW_BINDING_LUA_TYPE(cocos2d::EventListener, "cc.EventListener");
SW_BINDING_LUA_TYPE(cocos2d::EventListenerCustom, "cc.EventListenerCustom");
SW_BINDING_LUA_TYPE(cocos2d::EventDispatcher, "cc.EventDispatcher");
SW_BINDING_LUA_TYPE(cocos2d::Scheduler, "cc.Scheduler");
SW_BINDING_LUA_TYPE(cocos2d::Director, "cc.Director");
SW_BINDING_LUA_TYPE(cocos2d::FileUtils, "cc.FileUtils");
SW_BINDING_LUA_TYPE(cocos2d::Texture2D, "cc.Texture2D");
SW_BINDING_LUA_TYPE(cocos2d::Image, "cc.Image");
SW_BINDING_LUA_TYPE(cocos2d::SpriteFrame, "cc.SpriteFrame");
SW_BINDING_LUA_TYPE(cocos2d::Sprite, "cc.Sprite");
SW_BINDING_LUA_TYPE(cocos2d::RenderTexture, "cc.RenderTexture");

// The renderer's classes (lua_cocos2dx_renderer_auto.cpp), registered at the end of
// register_all_cocos2dx, inside its "cc" module table.
int register_all_cocos2dx_renderer(lua_State* L);
