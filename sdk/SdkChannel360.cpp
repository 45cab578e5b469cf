#include "SdkChannel360.h"

#include "ChannelCallback.h"
#include "CommandLineParser.h"
#include "TextConversion.h"

SdkChannel360::SdkChannel360()
{
    const std::vector<WideString> values = readLaunchParameters({u"uid", u"auth_key", u"extraInfo"});
    uid = wideToMultiByte(values[0].c_str(), -1, CP_UTF8);
    auth_key = wideToMultiByte(values[1].c_str(), -1, CP_UTF8);
    extraInfo = wideToMultiByte(values[2].c_str(), -1, CP_UTF8);
}

void SdkChannel360::init(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannel360::login(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannel360::logout(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannel360::pay(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannel360::quit(cocos2d::CallFunc*) {}

std::string SdkChannel360::getInitResult() { return std::string(); }
std::string SdkChannel360::getSDKInstanceParams() { return std::string(); }
bool SdkChannel360::isInitSdk() { return !uid.empty(); }
