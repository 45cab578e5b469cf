#pragma once
// The Lua type names of the extension classes that the bindings take or push as pointers.

#include "binding/LuaBinding.h"
#include "extensions/assets-manager/AssetsManager.h"
#include "extensions/assets-manager/AssetsManagerIncrement.h"
#include "extensions/CCVideoLayer.h"

SW_BINDING_LUA_TYPE(cocos2d::extension::AssetsManager, "cc.AssetsManager");
SW_BINDING_LUA_TYPE(cocos2d::extension::AssetsManagerIncrement, "cc.AssetsManagerIncrement");
SW_BINDING_LUA_TYPE(cocos2d::extension::CCVideoLayer, "cc.CCVideoLayer");
