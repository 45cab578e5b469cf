#pragma once
// Lets the scripts call a registered static method by its class and method names, with one text.

#include <string>

class SdkHelper;

class LuaCppBridge
{
public:
    LuaCppBridge() = delete;

    // Calls the method when the reflection registry knows it as a static method taking one
    // std::string; anything else does nothing, silently.
    static void callStaticMethod(std::string className, std::string methodName, std::string argument);

    static SdkHelper* getSdkHelper();
};
