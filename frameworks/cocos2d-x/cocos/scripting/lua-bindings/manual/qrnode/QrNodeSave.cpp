#include "QrNode.h"

#include <memory>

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
    // The engine may be gone when the director drops a save at the end of the program.
    LuaEngine* engine = LuaEngine::getExistingInstance();
    if (handler != 0 && engine) engine->removeScriptHandler(handler);
}

// What a started save holds until the engine lets go of its completion: the render texture and
// the Lua function. The engine calls the completion only for a written file, and destroys it
// uncalled when the write failed or the director ended first; either way these go with it.
class PendingSave {
public:
    PendingSave(RenderTexture* renderTexture, int handler) : _renderTexture(renderTexture), _handler(handler) {}
    ~PendingSave()
    {
        releaseHandler(_handler);
        _renderTexture->release();
    }
    PendingSave(const PendingSave&) = delete;
    PendingSave& operator=(const PendingSave&) = delete;

    // Hands the written path to the Lua function.
    void onQrSaved(const std::string& path) const
    {
        LuaStack* stack = LuaEngine::getInstance()->getLuaStack();
        lua_State* L = stack->getLuaState();
        toluafix_get_function_by_refid(L, _handler);
        const bool isFunction = lua_isfunction(L, -1);
        lua_pop(L, 1);
        int result = 0;
        if (isFunction) {
            stack->pushString(path.c_str(), static_cast<int>(path.size()));
            result = stack->executeFunctionByHandler(_handler, 1);
        }
        if (result != 0) log("saveQrToFile-luacallback-handler-false:%d", _handler);
    }

private:
    RenderTexture* _renderTexture;
    int _handler;
};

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

    // A save that does not start destroys the completion at once, and the pending save with it.
    auto pending = std::make_shared<const PendingSave>(renderTexture, handler);
    return renderTexture->saveToFile(filename, true,
                                     [pending](RenderTexture*, const std::string& path) { pending->onQrSaved(path); });
}
