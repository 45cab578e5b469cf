#pragma once
// The 2144 platform (channel 102): its launcher passes the handle of its window, a token, a
// source and a server id, and hears from the game when the scripts init the channel and when
// the game quits.

#include <string>

#include "CommandLineParser.h"
#include "ISdkChannel.h"

class SdkChannel2144 final : public ISdkChannel
{
public:
    // Reads the launcher's parameters from the command line.
    SdkChannel2144();

    // Tells the launcher (kind 2), then calls back.
    void init(cocos2d::CallFunc* callback) override;
    void login(cocos2d::CallFunc* callback) override;
    void logout(cocos2d::CallFunc* callback) override;
    void pay(cocos2d::CallFunc* callback) override;
    // Tells the launcher (kind 1), then calls back.
    void quit(cocos2d::CallFunc* callback) override;
    // The four parameters as pretty-printed JSON strings: "winid", "token", "source", "serverid".
    std::string getInitResult() override;
    std::string getSDKInstanceParams() override;
    // A 2144 launch always starts, whatever the launcher passed.
    bool isInitSdk() override;

private:
    void tellLauncher(int kind);

    // In the ANSI code page; empty when the launcher did not pass them.
    std::string winid;
    std::string token;
    std::string source;
    std::string serverid;
    // The token as the launcher gave it: the narrow copy loses what the ANSI page cannot hold,
    // and the launcher must get its own token back.
    WideString launcherToken;
};
