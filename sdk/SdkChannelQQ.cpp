/*
 * Serves the QQ channel from four launch parameters read once, at construction; the actions never
 * contact the launcher, and all but quit run their callback at once.
 */
#include "SdkChannelQQ.h"

#include "ChannelCallback.h"
#include "CommandLineParser.h"
#include "TextConversion.h"

SdkChannelQQ::SdkChannelQQ()
{
    // "key" cannot pick up the "pfkey=" word, because a key must match from the word's first
    // character.
    const std::vector<WideString> values = readLaunchParameters({u"id", u"key", u"pfkey", u"port"});
    id = wideToUtf8(values[0]);
    key = wideToUtf8(values[1]);
    pfkey = wideToUtf8(values[2]);
    port = wideToUtf8(values[3]);
}

void SdkChannelQQ::init(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQ::login(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQ::logout(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQ::pay(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannelQQ::quit(cocos2d::CallFunc*) {}

std::string SdkChannelQQ::getInitResult() { return std::string(); }
std::string SdkChannelQQ::getSDKInstanceParams() { return std::string(); }
// Only id decides; the other three may be empty.
bool SdkChannelQQ::isInitSdk() { return !id.empty(); }
