#pragma once
// What the scripts and the window host ask of a game platform's channel.

#include <string>

namespace cocos2d {
class CallFunc;
}

// The "winSdkChannel" ids of version.json; any other id names no channel.
enum SdkChannelId : int
{
    kSdkChannelQQ = 100,
    kSdkChannel360 = 101,
    kSdkChannel2144 = 102,
    kSdkChannelQQDWK = 103,
};

// A channel that completes an action calls the callback's execute() before the action returns,
// at most once; it neither retains nor keeps the callback. A null callback is never called.
class ISdkChannel
{
public:
    virtual void init(cocos2d::CallFunc* callback) = 0;
    virtual void login(cocos2d::CallFunc* callback) = 0;
    virtual void logout(cocos2d::CallFunc* callback) = 0;
    virtual void pay(cocos2d::CallFunc* callback) = 0;
    virtual void quit(cocos2d::CallFunc* callback) = 0;
    virtual std::string getInitResult() = 0;
    virtual std::string getSDKInstanceParams() = 0;
    // Whether the launcher passed the parameters the channel needs to run.
    virtual bool isInitSdk() = 0;

protected:
    // Channels live until the process ends; nobody deletes one through the interface.
    ~ISdkChannel() = default;
};
