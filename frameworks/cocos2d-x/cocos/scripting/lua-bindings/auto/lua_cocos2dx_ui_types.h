/*
 * Ties each native class to the Lua type name that the binding templates read through LuaTypeName,
 * so a pointer to one of these classes can be matched with its type in scripts.
 */
#pragma once
// The Lua type names of the layout-loader and widget classes.

#include "binding/LuaBinding.h"
#include "cocostudio/ActionTimeline/CSLoader.h"
#include "ui/UIEditBox/UIEditBox.h"
#include "ui/UIRichText.h"

SW_BINDING_LUA_TYPE(cocos2d::CSLoader, "cc.CSLoader");
SW_BINDING_LUA_TYPE(cocos2d::ui::Widget, "ccui.Widget");
SW_BINDING_LUA_TYPE(cocos2d::ui::RichElement, "ccui.RichElement");
SW_BINDING_LUA_TYPE(cocos2d::ui::RichElementText, "ccui.RichElementText");
SW_BINDING_LUA_TYPE(cocos2d::ui::RichElementNewLine, "ccui.RichElementNewLine");
SW_BINDING_LUA_TYPE(cocos2d::ui::RichText, "ccui.RichText");
SW_BINDING_LUA_TYPE(cocos2d::ui::EditBox, "ccui.EditBox");
