#pragma once
#include <functional>
#include <string>
#include <vector>
#include "base/CCEventListener.h"

NS_CC_BEGIN

class Event;
class EventCustom;
class EventListenerCustom;

// Dispatches events to listeners by listener id (a custom event's name) in fixed-priority
// order: lower priority first, equal priorities in the order they were added. Listeners are
// retained while registered. A listener may add or remove listeners (itself included) while an
// event is dispatched; one added then first hears the next event.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    // fixedPriority must not be 0 (reserved for the scene graph, which this engine leaves out).
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // Fixed priority 1, as the engine does.
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeCustomEventListeners(const std::string& customEventName);
    void removeAllEventListeners();

    void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    bool isEnabled() const { return _isEnabled; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* optionalUserData = nullptr);

    bool hasEventListener(const EventListener::ListenerID& listenerID) const;

private:
    std::vector<EventListener*> _listeners;  // sorted by fixed priority, stable
    bool _isEnabled = true;
};

NS_CC_END
