/*
 * Keeps one list of listeners sorted by fixed priority and delivers custom events to those whose
 * ID equals the event's name. Registration retains a listener and removal releases it, with
 * _isRegistered telling whether it is in the list. Dispatch walks a retained snapshot and checks
 * each listener's state right before its call, so callbacks may add or remove listeners meanwhile.
 */
#include "base/CCEventDispatcher.h"

#include <algorithm>

#include "base/CCEventCustom.h"
#include "base/CCEventListenerCustom.h"
#include "base/ccMacros.h"

namespace cocos2d {

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    CCASSERT(listener, "Invalid parameters.");
    CCASSERT(fixedPriority != 0, "0 priority is forbidden for fixed priority since it's used for scene graph based priority.");
    if (!listener || fixedPriority == 0) return;
    CCASSERT(!listener->isRegistered(), "The listener has been registered.");
    if (listener->isRegistered() || !listener->checkAvailable()) return;

    listener->_fixedPriority = fixedPriority;
    listener->_isRegistered = true;
    listener->retain();
    // Lower numbers run first. upper_bound places a listener behind those of equal priority, which
    // keeps registration order: a new 1 in [-1, 1, 5] goes just before the 5.
    auto pos = std::upper_bound(_listeners.begin(), _listeners.end(), fixedPriority,
                                [](int p, const EventListener* l) { return p < l->_fixedPriority; });
    _listeners.insert(pos, listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    if (listener) addEventListenerWithFixedPriority(listener, 1);
    // The list holds its own reference, so the autoreleased pointer stays usable for removal while
    // registered. An empty callback is not registered, yet the listener is still returned.
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (!listener) return;
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    _listeners.erase(it);
    listener->_isRegistered = false;
    // Comes last, because it may delete the listener.
    listener->release();
}

void EventDispatcher::removeCustomEventListeners(const std::string& customEventName)
{
    // Matches are collected first, since removeEventListener() erases from _listeners and would
    // invalidate the loop's iterators.
    std::vector<EventListener*> matching;
    for (EventListener* l : _listeners) {
        if (l->_type == EventListener::Type::CUSTOM && l->_listenerID == customEventName) matching.push_back(l);
    }
    for (EventListener* l : matching) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener*> all;
    // Emptying the list before releasing means that code triggered by a release finds no
    // half-removed entries.
    all.swap(_listeners);
    for (EventListener* l : all) {
        l->_isRegistered = false;
        l->release();
    }
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!event || !_isEnabled) return;
    if (event->getType() != Event::Type::CUSTOM) return;  // only custom events come from this engine
    const std::string& id = static_cast<EventCustom*>(event)->getEventName();

    // Listeners are kept alive for the walk: one may remove itself or others while it runs.
    std::vector<EventListener*> targets;
    // A listener added by a callback is not in this snapshot and first hears the next event.
    for (EventListener* l : _listeners) {
        if (l->_listenerID == id) {
            l->retain();
            targets.push_back(l);
        }
    }
    for (EventListener* l : targets) {
        if (!event->isStopped() && l->_isRegistered && l->_isEnabled && l->_onEvent) {
            event->setCurrentTarget(nullptr);
            l->_onEvent(event);
        }
        // Runs even when the callback was skipped or the event stopped, to balance the retain
        // above.
        l->release();
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* optionalUserData)
{
    // The event lives on the stack and is delivered before this returns, so listeners must not
    // keep its pointer.
    EventCustom ev(eventName);
    ev.setUserData(optionalUserData);
    dispatchEvent(&ev);
}

bool EventDispatcher::hasEventListener(const EventListener::ListenerID& listenerID) const
{
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [&](const EventListener* l) { return l->_listenerID == listenerID; });
}

}  // namespace cocos2d
