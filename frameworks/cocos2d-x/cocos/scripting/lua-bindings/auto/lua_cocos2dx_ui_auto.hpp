#pragma once
// The methods that this game's engine build adds to engine classes the scripts already know:
// "cc.CSLoader" (preLoadCsb), "ccui.RichText" (getRealSize, enableOutline, enableShadow) and
// "ccui.EditBox" (forceEndEditing). The engine's cocostudio and ui modules add them to their
// classes right after registering those.

#include <lua.hpp>

void lua_add_cocos2dx_csloader_CSLoader_methods(lua_State* L);
void lua_add_cocos2dx_ui_RichText_methods(lua_State* L);
void lua_add_cocos2dx_ui_EditBox_methods(lua_State* L);
