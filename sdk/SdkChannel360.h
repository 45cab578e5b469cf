#pragma once
// The 360 platform (channel 101): its launcher passes uid, auth_key and extraInfo on the command line.

#include <string>

#include "ISdkChannel.h"

class SdkChannel360 final : public ISdkChannel
{
public:
    // Reads the launcher's parameters from the command line.
    SdkChannel360();

    void init(cocos2d::CallFunc* callback) override;
    void login(cocos2d::CallFunc* callback) override;
    void logout(cocos2d::CallFunc* callback) override;
    void pay(cocos2d::CallFunc* callback) override;
    // Nothing to tell the launcher; the callback is not called.
    void quit(cocos2d::CallFunc* callback) override;
    std::string getInitResult() override;
    std::string getSDKInstanceParams() override;
    // The game cannot run without the launcher's uid.
    bool isInitSdk() override;

private:
    // UTF-8; empty when the launcher did not pass them.
    std::string uid;
    std::string auth_key;
    std::string extraInfo;
};
