#pragma once
// What the analytics SDK received, call by call, for tests of the code that calls it.

#include <string>
#include <vector>

namespace thinkingdata::seams {

struct ApiCall {
    std::string operation;               // "track", "user_set", "init", ...
    std::vector<std::string> arguments;  // every other argument as text, the trailing string included
    std::string properties;              // toJson of the property object it received; "" for none
};

inline bool operator==(const ApiCall& a, const ApiCall& b)
{
    return a.operation == b.operation && a.arguments == b.arguments && a.properties == b.properties;
}

// A track with an event object records the event's kind as its first argument ("FirstEvent",
// "UpdatableEvent", "OverwritableEvent"), then the event name, the first-check id or event id,
// and the trailing string. init records the two configuration strings and the mode.
// Calls are recorded only while a recorder lives, so a game that tracks events for hours keeps
// no growing list.
class CallRecorder {
public:
    CallRecorder();  // starts from an empty record
    ~CallRecorder();
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;
};

std::vector<ApiCall> calls();
void clearCalls();

}  // namespace thinkingdata::seams
