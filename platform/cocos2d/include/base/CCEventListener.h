/*
 * A listener joins a type and an id to a callback; init is protected and checkAvailable is pure
 * virtual, so usable listeners come from subclasses. Registration state and priority have public
 * getters but no setters, which leaves changing them to subclasses and the befriended
 * EventDispatcher.
 */
#pragma once
#include <functional>
#include <string>
#include "base/CCRef.h"

NS_CC_BEGIN

class Event;
class Node;

class EventListener : public Ref {
public:
    enum class Type { UNKNOWN, TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD, MOUSE, ACCELERATION, FOCUS, GAME_CONTROLLER, CUSTOM };
    typedef std::string ListenerID;

    EventListener();
    ~EventListener() override;

    virtual bool checkAvailable() = 0;

    /* Touches the flag alone; registration and priority stay as they are. */
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }
    Type getType() const { return _type; }
    const ListenerID& getListenerID() const { return _listenerID; }
    int getFixedPriority() const { return _fixedPriority; }
    bool isRegistered() const { return _isRegistered; }

protected:
    bool init(Type t, const ListenerID& listenerID, const std::function<void(Event*)>& callback);

    std::function<void(Event*)> _onEvent;
    Type _type = Type::UNKNOWN;
    ListenerID _listenerID;
    bool _isRegistered = false;
    int _fixedPriority = 0;
    bool _isEnabled = true;

    friend class EventDispatcher;
};

NS_CC_END
