#pragma once
// The QQ-DWK platform (channel 103): its launcher passes id, key, pfkey and port on the command line.

#include <string>

#include "ISdkChannel.h"

class SdkChannelQQDWK final : public ISdkChannel
{
public:
    // Reads the launcher's parameters from the command line.
    SdkChannelQQDWK();

    void init(cocos2d::CallFunc* callback) override;
    void login(cocos2d::CallFunc* callback) override;
    void logout(cocos2d::CallFunc* callback) override;
    void pay(cocos2d::CallFunc* callback) override;
    // Nothing to tell the launcher; the callback is not called.
    void quit(cocos2d::CallFunc* callback) override;
    std::string getInitResult() override;
    // id, key, pfkey and port joined by "_", empty ones included.
    std::string getSDKInstanceParams() override;
    // The game cannot run without the launcher's id.
    bool isInitSdk() override;

private:
    // UTF-8; empty when the launcher did not pass them.
    std::string id;
    std::string key;
    std::string pfkey;
    std::string port;
};
