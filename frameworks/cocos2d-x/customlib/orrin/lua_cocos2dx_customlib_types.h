#pragma once
// The Lua types of the engine classes the toolkit binding takes and returns.
#include "binding/LuaBinding.h"
#include "cocos2d.h"

SW_BINDING_LUA_TYPE(cocos2d::Ref, "cc.Ref");
SW_BINDING_LUA_TYPE(cocos2d::Image, "cc.Image");
SW_BINDING_LUA_TYPE(cocos2d::Sprite, "cc.Sprite");
SW_BINDING_LUA_TYPE(cocos2d::SpriteFrame, "cc.SpriteFrame");

namespace orrin_binding {

// The module's object and point conversions log without a method name.
inline constexpr char kNoMethodText[] = "";

}  // namespace orrin_binding
