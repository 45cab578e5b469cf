#pragma once
#include <string>
#include "base/CCEventCustom.h"

// A custom event of the simulator with a data string and a type (1 menu, 2 drop).
class AppEvent : public cocos2d::EventCustom {
public:
    AppEvent(const std::string& eventName, int type);

    void setEventName(const std::string& eventName) { _eventName = eventName; }
    void setDataString(const std::string& data) { _dataString = data; }
    const std::string& getDataString() const { return _dataString; }
    void setType(int type) { _type = type; }
    int getType() const { return _type; }

protected:
    std::string _dataString;
    int _type;
};
