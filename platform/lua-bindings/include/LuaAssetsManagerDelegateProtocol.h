#pragma once
// The Lua side of an asset manager's delegate: each notification runs the Lua function that
// setDelegate recorded for its kind under this adapter, through the Lua engine's event entry.
// The manager's user-object slot owns the adapter, so it and its handler records go with the
// manager (or with the next object put in that slot).

#include <new>

#include "base/CCRef.h"
#include "extensions/assets-manager/AssetsManager.h"

NS_CC_BEGIN

class LuaAssetsManagerDelegateProtocol : public Ref, public extension::AssetsManagerDelegateProtocol {
public:
    ~LuaAssetsManagerDelegateProtocol() override;

    void onError(int errorCode) override;
    void onProgress(int percent) override;
    void onSuccess() override;
    void onProgressFloat(float percent) override;

    // Puts an adapter into the manager's user-object slot and makes it the manager's delegate,
    // unless the delegate is one already; the adapter in use, null when none could be made.
    template <class Manager>
    static LuaAssetsManagerDelegateProtocol* attachTo(Manager* manager);

private:
    explicit LuaAssetsManagerDelegateProtocol(extension::AssetsManager* manager) : _manager(manager) {}
    void raise(int handlerType, int value);

    extension::AssetsManager* _manager;  // owns this adapter through its user-object slot
};

template <class Manager>
LuaAssetsManagerDelegateProtocol* LuaAssetsManagerDelegateProtocol::attachTo(Manager* manager)
{
    if (auto* adapter = dynamic_cast<LuaAssetsManagerDelegateProtocol*>(manager->getDelegate())) return adapter;
    auto* adapter = new (std::nothrow) LuaAssetsManagerDelegateProtocol(manager);
    if (adapter == nullptr) return nullptr;
    manager->setUserObject(adapter);
    manager->setDelegate(adapter);
    adapter->release();
    return adapter;
}

NS_CC_END
