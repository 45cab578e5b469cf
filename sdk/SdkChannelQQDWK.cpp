/*
 * Serves the QQDWK channel from the same four keys as the QQ channel, but also hands them out as
 * one joined string; all actions but quit run their callback at once.
 */
#include "SdkChannelQQDWK.h"

#include "ChannelCallback.h"
#include "CommandLineParser.h"
#include "TextConversion.h"

SdkChannelQQDWK::SdkChannelQQDWK()
{
    const std::vector<WideString> values = readLaunchParameters({u"id", u"key", u"pfkey", u"port"});
    id = wideToUtf8(values[0]);
    key = wideToUtf8(values[1]);
    pfkey = wideToUtf8(values[2]);
    port = wideToUtf8(values[3]);
}

void SdkChannelQQDWK::init(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQDWK::login(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQDWK::logout(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQDWK::pay(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQDWK::quit(cocos2d::CallFunc*) {}

std::string SdkChannelQQDWK::getInitResult() { return std::string(); }
// The three underscores are there whatever is missing: id 7, key a, no pfkey and port 80 give
// "7_a__80".
std::string SdkChannelQQDWK::getSDKInstanceParams() { return id + "_" + key + "_" + pfkey + "_" + port; }
bool SdkChannelQQDWK::isInitSdk() { return !id.empty(); }
