#ifndef QRNODE_LUA_QRNODE_H
#define QRNODE_LUA_QRNODE_H

#include <lua.hpp>

// cc.QrNode (base cc.Node): createQrNode(content [, size, pointSize, level, version, autoExtent,
// maskingNo]) and node:saveQrToFile(filename, function).
int lua_register_cocos2dx_QrNode(lua_State* tolua_S);
int register_qrnode_module(lua_State* tolua_S);

#endif
