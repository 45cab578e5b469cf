#include "LuaAssetsManagerDelegateProtocol.h"

#include "CCLuaEngine.h"

NS_CC_BEGIN

using HandlerType = ScriptHandlerMgr::HandlerType;

LuaAssetsManagerDelegateProtocol::~LuaAssetsManagerDelegateProtocol()
{
    // Replaced in the user-object slot while the manager lives on: it must not keep calling us.
    if (_manager && _manager->getDelegate() == this) _manager->setDelegate(nullptr);
}

void LuaAssetsManagerDelegateProtocol::raise(int handlerType, int value)
{
    Ref* self = this;
    const auto type = static_cast<HandlerType>(handlerType);
    // The engine looks the handler up itself and does nothing without one.
    LuaEngine* engine = LuaEngine::getExistingInstance();
    if (engine == nullptr) return;
    LuaAssetsManagerEventData eventData{value};
    BasicScriptData data{self, &eventData};
    engine->handleEvent(type, &data);
}

void LuaAssetsManagerDelegateProtocol::onError(int errorCode)
{
    raise(static_cast<int>(HandlerType::ASSETSMANAGER_ERROR), errorCode);
}

void LuaAssetsManagerDelegateProtocol::onProgress(int percent)
{
    raise(static_cast<int>(HandlerType::ASSETSMANAGER_PROGRESS), percent);
}

void LuaAssetsManagerDelegateProtocol::onSuccess()
{
    raise(static_cast<int>(HandlerType::ASSETSMANAGER_SUCCESS), 0);
}

void LuaAssetsManagerDelegateProtocol::onProgressFloat(float percent)
{
    // Cut toward zero, as the script receives every value: an integer.
    raise(static_cast<int>(HandlerType::ASSETSMANAGER_PROGRESS_FLOAT), static_cast<int>(percent));
}

NS_CC_END
