/*
 * Exposes QrNode to Lua as cc.QrNode, with one function that makes a node and one that saves it to
 * a file. register_qrnode_module runs the class registration for the cc table, and that
 * registration ties the Lua names to the functions here. Creation converts its arguments one by
 * one and gives up at the first bad one, while saving checks the Lua stack itself and answers
 * false.
 */
#include "lua_qrnode.h"

#include <string>

#include "QrNode.h"
#include "binding/LuaBinding.h"
#include "tolua_fix.h"

SW_BINDING_LUA_TYPE(QrNode, "cc.QrNode");

using stonewake::binding::Convert;

namespace {

constexpr char kConversionText[] = "cc.QrNode:createQrNode => content";

// Converts the argument at `index` when the call has it; a missing one keeps its default.
template <class T>
bool takeIfGiven(lua_State* L, int argc, int index, T* value)
{
    // Index 1 is the receiver, so argument `index` was given only when argc is at least index - 1:
    // with argc 2, indexes 2 and 3 are converted and 4 to 8 keep their defaults.
    return argc < index - 1 || Convert<T>::from(L, index, value, kConversionText);
}

}  // namespace

int lua_cocos2dx_QrNode_createQrNode(lua_State* tolua_S)
{
    const int argc = lua_gettop(tolua_S) - 1;
    if (argc == 0) {
        stonewake::binding::raiseWrongCount(tolua_S, stonewake::binding::kAtLeastArity,
                                            {"cc.QrNode", "cc.QrNode:createQrNode", __func__}, 0, 1);
    }
    std::string content;
    int size = 200;
    int pointSize = 5;
    int level = 0;
    int version = 0;
    bool autoExtent = true;
    int maskingNo = -1;
    // In argument order; the first that fails ends the call without a result.
    const bool converted = takeIfGiven(tolua_S, argc, 2, &content) && takeIfGiven(tolua_S, argc, 3, &size) &&
                           takeIfGiven(tolua_S, argc, 4, &pointSize) && takeIfGiven(tolua_S, argc, 5, &level) &&
                           takeIfGiven(tolua_S, argc, 6, &version) && takeIfGiven(tolua_S, argc, 7, &autoExtent) &&
                           takeIfGiven(tolua_S, argc, 8, &maskingNo);
    if (!converted) return 0;
    return stonewake::binding::pushResult(
        tolua_S, QrNode::createQrNode(content, size, pointSize, level, version, autoExtent, maskingNo));
}

int lua_cocos2dx_QrNode_saveQrToFile(lua_State* tolua_S)
{
    bool result = false;
    tolua_Error err;
    // Only a QR node, a name (string or number) and a function reach the node; nothing raises.
    if (lua_gettop(tolua_S) == 3 && tolua_isusertype(tolua_S, 1, "cc.QrNode", 0, &err) &&
        lua_isstring(tolua_S, 2) && lua_isfunction(tolua_S, 3)) {
        auto* node = static_cast<QrNode*>(tolua_tousertype(tolua_S, 1, nullptr));
        // The userdata of an object already destroyed can still pass the type check while holding
        // a null pointer.
        if (node != nullptr) {
            // A number becomes its string on the stack; without a length the copy ends at the
            // first zero byte.
            const std::string filename = lua_tolstring(tolua_S, 2, nullptr);
            // The reference keeps the function alive after this call, and the node gets only its
            // id. It is taken last, so a rejected call leaves no reference behind.
            const int handler = toluafix_ref_function(tolua_S, 3, 0);
            result = node->saveQrToFile(filename, handler);
        }
    }
    lua_pushboolean(tolua_S, result);
    return 1;
}

int lua_register_cocos2dx_QrNode(lua_State* tolua_S)
{
    return stonewake::binding::registerClass<QrNode>(tolua_S, {"QrNode", "cc.QrNode", "cc.Node"}, {
        {"createQrNode", lua_cocos2dx_QrNode_createQrNode},
        {"saveQrToFile", lua_cocos2dx_QrNode_saveQrToFile},
    });
}

int register_qrnode_module(lua_State* tolua_S)
{
    return stonewake::binding::registerModule(tolua_S, "cc", {lua_register_cocos2dx_QrNode});
}
