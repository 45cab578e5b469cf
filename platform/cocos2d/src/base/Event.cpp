/*
 * Implements events and their listeners. A custom listener keeps two callbacks: the typed one from
 * its creator, and a lambda in the base class that casts the event and forwards to it. The
 * dispatcher thus needs only the base callback and the listener ID, which create() sets to the
 * event name.
 */
#include <new>

#include "base/CCEvent.h"
#include "base/CCEventCustom.h"
#include "base/CCEventListener.h"
#include "base/CCEventListenerCustom.h"

namespace cocos2d {

Event::Event(Type type) : _type(type) {}
Event::~Event() = default;

EventCustom::EventCustom(const std::string& eventName) : Event(Type::CUSTOM), _eventName(eventName) {}

EventListener::EventListener() = default;
EventListener::~EventListener() = default;

bool EventListener::init(Type t, const ListenerID& listenerID, const std::function<void(Event*)>& callback)
{
    _onEvent = callback;
    _type = t;
    _listenerID = listenerID;
    _isRegistered = false;
    return true;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback)
{
    auto* ret = new (std::nothrow) EventListenerCustom();
    if (ret && ret->init(eventName, callback)) {
        ret->autorelease();
        return ret;
    }
    delete ret;
    return nullptr;
}

bool EventListenerCustom::init(const ListenerID& listenerId, const std::function<void(EventCustom*)>& callback)
{
    _onCustomEvent = callback;
    // The raw this is enough, because the lambda is stored in the listener itself; a retain here
    // would keep the listener alive for good.
    auto listener = [this](Event* event) {
        if (_onCustomEvent) _onCustomEvent(static_cast<EventCustom*>(event));
    };
    return EventListener::init(Type::CUSTOM, listenerId, listener);
}

// With an empty callback, addEventListenerWithFixedPriority() ignores the listener.
bool EventListenerCustom::checkAvailable() { return static_cast<bool>(_onCustomEvent); }

}  // namespace cocos2d
