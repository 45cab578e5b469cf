/*
 * Outside code obtains instances through create, as the constructor and init are protected; a
 * callback taking EventCustom* has its own field beside the base class's Event* one.
 */
#pragma once
#include "base/CCEventListener.h"

NS_CC_BEGIN

class EventCustom;

// Listens for custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       const std::function<void(EventCustom*)>& callback);

    bool checkAvailable() override;

protected:
    EventListenerCustom() = default;
    bool init(const ListenerID& listenerId, const std::function<void(EventCustom*)>& callback);

    std::function<void(EventCustom*)> _onCustomEvent;
};

NS_CC_END
