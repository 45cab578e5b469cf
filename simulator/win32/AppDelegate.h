#pragma once

#include "cocos2d.h"

// The program's application: starts the script runtime once the GL view exists.
class AppDelegate : public cocos2d::Application
{
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
};
