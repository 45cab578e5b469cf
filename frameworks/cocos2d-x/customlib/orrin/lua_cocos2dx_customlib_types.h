#pragma once
// The Lua types of the engine classes the toolkit binding takes and returns.
#include "binding/LuaBinding.h"
#include "cocos2d.h"

SW_BINDING_LUA_TYPE(cocos2d::Ref, "cc.Ref");
SW_BINDING_LUA_TYPE(cocos2d::Image, "cc.Image");
SW_BINDING_LUA_TYPE(cocos2d::Sprite, "cc.Sprite");
SW_BINDING_LUA_TYPE(cocos2d::SpriteFrame, "cc.SpriteFrame");

namespace orrin_binding {

// The module's object and point conversions log without a method name: a binding's Method ends
// with this conversion text.
inline constexpr char kNoMethodText[] = "";

// An address as a Lua number: the whole of it (exact below 2^53, as user-space addresses are).
inline double addressNumber(long address) { return static_cast<double>(address); }

}  // namespace orrin_binding
