#include "SdkChannelQQ.h"

#include "ChannelCallback.h"
#include "CommandLineParser.h"
#include "TextConversion.h"

SdkChannelQQ::SdkChannelQQ()
{
    const std::vector<WideString> values = readLaunchParameters({u"id", u"key", u"pfkey", u"port"});
    id = wideToMultiByte(values[0].c_str(), -1, CP_UTF8);
    key = wideToMultiByte(values[1].c_str(), -1, CP_UTF8);
    pfkey = wideToMultiByte(values[2].c_str(), -1, CP_UTF8);
    port = wideToMultiByte(values[3].c_str(), -1, CP_UTF8);
}

void SdkChannelQQ::init(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQ::login(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQ::logout(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQ::pay(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQ::quit(cocos2d::CallFunc*) {}

std::string SdkChannelQQ::getInitResult() { return std::string(); }
std::string SdkChannelQQ::getSDKInstanceParams() { return std::string(); }
bool SdkChannelQQ::isInitSdk() { return !id.empty(); }
