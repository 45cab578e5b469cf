/*
 * Reads the channel id from version.json and holds the single channel object built for an id. The
 * two steps are separate: buildSdk uses the id it is passed, not the stored one, so a caller reads
 * the id first and passes it on. Until buildSdk succeeds, getSdkChannel returns null. The
 * registration at the end makes some methods callable by name.
 */
#include "SdkHelper.h"

#include <rapidjson/document.h>
#include <rttr/registration>

#include "JsonText.h"
#include "SdkChannel2144.h"
#include "SdkChannel360.h"
#include "SdkChannelQQ.h"
#include "SdkChannelQQDWK.h"
#include "cocos2d.h"

namespace {

// "version.json 缺少 winSdkChannel 字段" and "错误提示" in the GBK code page.
const char kMissingChannelText[] = "version.json \xc8\xb1\xc9\xd9 winSdkChannel \xd7\xd6\xb6\xce";
const char kMissingChannelTitle[] = "\xb4\xed\xce\xf3\xcc\xe1\xca\xbe";

// The one place where an id turns into its channel object.
ISdkChannel* createChannel(int channelId)
{
    switch (channelId)
    {
    case kSdkChannelQQ:
        return new SdkChannelQQ();
    case kSdkChannel360:
        return new SdkChannel360();
    case kSdkChannel2144:
        return new SdkChannel2144();
    case kSdkChannelQQDWK:
        return new SdkChannelQQDWK();
    default:
        return nullptr;
    }
}

}  // namespace

SdkHelper* SdkHelper::getInstance()
{
    static SdkHelper* instance = nullptr;
    if (!instance) instance = new SdkHelper();
    return instance;
}

void SdkHelper::initVersionChannelId(std::string projectDir)
{
    const std::string path = projectDir + "/" + "version.json";
    const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(path);

    rapidjson::Document document;
    // Empty text fails to parse as well, so it also ends with id 0 and a log line, without the
    // message box.
    if (!parseJsonText(path, text, document))
    {
        winSdkChannelId = 0;
        return;
    }

    // A root that is no object, or an id that is no 32-bit integer, counts as a missing id.
    if (document.IsObject() && document.HasMember("winSdkChannel") && document["winSdkChannel"].IsInt())
    {
        winSdkChannelId = document["winSdkChannel"].GetInt();
        return;
    }
    // The stored id stays as it was, 0 on a first call, which names no channel.
    cocos2d::MessageBox(kMissingChannelText, kMissingChannelTitle);
}

int SdkHelper::getWinSdkChannelId() { return winSdkChannelId; }

ISdkChannel* SdkHelper::buildSdk(int channelId)
{
    // The first channel built wins: after buildSdk(100), buildSdk(101) still returns the QQ
    // channel. An unknown id leaves null behind, so a later call can still build one.
    if (!channel) channel = createChannel(channelId);
    return channel;
}

ISdkChannel* SdkHelper::getSdkChannel() { return channel; }

void SdkHelper::testRTTR(std::string text) { cocos2d::MessageBox(text.c_str(), "testRTTR"); }

// Runs during static initialisation. Lookups use these strings, so renaming one breaks callers by
// name. Of these methods, testRTTR is the one LuaCppBridge::callStaticMethod can run: it is static
// and takes one string.
RTTR_REGISTRATION
{
    rttr::registration::class_<SdkHelper>("SdkHelper")
        .constructor<>()(rttr::policy::ctor::as_std_shared_ptr)
        .method("testRTTR", &SdkHelper::testRTTR)
        .method("getInstance", &SdkHelper::getInstance)
        .method("getSdkChannel", &SdkHelper::getSdkChannel);
}
