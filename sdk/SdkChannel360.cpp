/*
 * Serves the 360 channel from three launch parameters read once, at construction; the actions
 * never contact the launcher, and all but quit run their callback at once.
 */
#include "SdkChannel360.h"

#include "ChannelCallback.h"
#include "CommandLineParser.h"
#include "TextConversion.h"

SdkChannel360::SdkChannel360()
{
    // values follows the order of these keys, so the indices below depend on it.
    const std::vector<WideString> values = readLaunchParameters({u"uid", u"auth_key", u"extraInfo"});
    uid = wideToUtf8(values[0]);
    auth_key = wideToUtf8(values[1]);
    extraInfo = wideToUtf8(values[2]);
}

void SdkChannel360::init(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannel360::login(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannel360::logout(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannel360::pay(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannel360::quit(cocos2d::CallFunc*) {}

std::string SdkChannel360::getInitResult() { return std::string(); }
std::string SdkChannel360::getSDKInstanceParams() { return std::string(); }
// A bare "uid=" counts as missing too, since its value is empty.
bool SdkChannel360::isInitSdk() { return !uid.empty(); }
