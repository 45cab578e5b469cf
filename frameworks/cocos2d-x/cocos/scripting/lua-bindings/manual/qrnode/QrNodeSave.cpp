#include "QrNode.h"

#include "2d/CCDrawNode.h"
#include "2d/CCRenderTexture.h"
#include "CCLuaEngine.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "renderer/CCRenderer.h"
#include "tolua_fix.h"

// Saving a node's code as an image: a second drawing rendered into a render texture, written by
// the engine's deferred save, and the written path handed to a Lua function.

using namespace cocos2d;

namespace {

// A content edge in whole pixels; 0 for what is under one pixel, not a number, or past an int.
int pixelEdge(float edge)
{
    return edge >= 1.0f && edge < 2147483648.0f ? static_cast<int>(edge) : 0;
}

void releaseHandler(int handler)
{
    if (handler != 0) LuaEngine::getInstance()->removeScriptHandler(handler);
}

// The save's completion: hands the written path to the Lua function, which is not called again.
void onQrSaved(int handler, RenderTexture* renderTexture, const std::string& path)
{
    LuaStack* stack = LuaEngine::getInstance()->getLuaStack();
    lua_State* L = stack->getLuaState();
    toluafix_get_function_by_refid(L, handler);
    const bool isFunction = lua_isfunction(L, -1);
    lua_pop(L, 1);
    int result = 0;
    if (isFunction) {
        stack->pushString(path.c_str(), static_cast<int>(path.size()));
        result = stack->executeFunctionByHandler(handler, 1);
    }
    if (result != 0) log("saveQrToFile-luacallback-handler-false:%d", handler);
    releaseHandler(handler);
    renderTexture->release();
}

}  // namespace

bool QrNode::saveQrToFile(const std::string& filename, const int& handler)
{
    if (handler == 0) return false;
    // Refused before any drawing; saveToFile would refuse it too.
    if (!RenderTexture::isSavableName(filename)) {
        releaseHandler(handler);
        return false;
    }
    const Size size = getContentSize();

    DrawNode* drawing = drawQrCode();
    Node* holder = Node::create();
    if (drawing == nullptr || holder == nullptr) {
        releaseHandler(handler);
        return false;
    }
    holder->addChild(drawing);
    drawing->setPositionY(static_cast<float>(_drawSize));
    holder->setScale(_qrScale);

    const int width = pixelEdge(size.width);
    const int height = pixelEdge(size.height);
    RenderTexture* renderTexture = width > 0 && height > 0 ? RenderTexture::create(width, height) : nullptr;
    if (renderTexture == nullptr) {
        releaseHandler(handler);
        return false;
    }
    renderTexture->retain();
    renderTexture->beginWithClear(0, 0, 0, 0);
    holder->visit();
    renderTexture->end();
    Director::getInstance()->getRenderer()->render();

    const int id = handler;
    const bool started = renderTexture->saveToFile(
        filename, true, [id](RenderTexture* texture, const std::string& path) { onQrSaved(id, texture, path); });
    if (!started) {
        // No completion follows a save that did not start.
        renderTexture->release();
        releaseHandler(handler);
    }
    return started;
}
