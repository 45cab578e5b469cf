/*
 * The abstract interface between engine and program. Application implements the platform queries
 * and the frame interval, but leaves the three launch and background methods pure, so a program's
 * own subclass must supply them.
 */
#pragma once
#include <string>
#include "platform/CCCommon.h"

NS_CC_BEGIN

// What the engine calls on the program's application object.
class ApplicationProtocol {
public:
    enum class Platform { OS_WINDOWS, OS_LINUX, OS_MAC, OS_ANDROID, OS_IPHONE, OS_IPAD };

    virtual ~ApplicationProtocol() = default;

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void setAnimationInterval(float interval) = 0;
    enum class SetIntervalReason : char { BY_GAME = 0, BY_ENGINE, BY_SYSTEM, BY_SCENE_CHANGE, BY_DIRECTOR_PAUSE };
    // A subclass that overrides just one of the two overloads hides the other from calls made
    // through the subclass type.
    virtual void setAnimationInterval(float interval, SetIntervalReason reason) = 0;
    virtual void initGLContextAttrs() {}
    virtual LanguageType getCurrentLanguage() = 0;
    virtual const char* getCurrentLanguageCode() = 0;
    virtual Platform getTargetPlatform() = 0;
    virtual std::string getVersion() = 0;
    virtual bool openURL(const std::string& url) = 0;
};

NS_CC_END
