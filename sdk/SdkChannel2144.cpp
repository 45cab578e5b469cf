/*
 * Serves the 2144 channel from four launch parameters read once, at construction. init and quit
 * send the launcher a message before they complete; login, logout and pay only run the callback.
 * getInitResult hands the stored parameters to the caller as JSON text.
 */
#include "SdkChannel2144.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "ChannelCallback.h"
#include "LauncherMessage.h"
#include "TextConversion.h"

SdkChannel2144::SdkChannel2144()
{
    // The order of the keys fixes the indices used below; change both together.
    const std::vector<WideString> values = readLaunchParameters({u"--winid", u"--token", u"--source", u"--serverid"});
    winid = wideToAnsi(values[0]);
    token = wideToAnsi(values[1]);
    source = wideToAnsi(values[2]);
    serverid = wideToAnsi(values[3]);
    launcherToken = values[1];
}

void SdkChannel2144::tellLauncher(int kind)
{
    // The result is dropped on purpose of flow: a message that was ruled out is logged by the
    // sender, and init and quit still complete.
    sendLauncherMessage(winid, kind, launcherToken);
}

void SdkChannel2144::init(cocos2d::CallFunc* callback)
{
    // The send waits for the launcher's window, so the callback runs only after the launcher has
    // handled the message.
    tellLauncher(kLauncherInit);
    completeAction(callback);
}

void SdkChannel2144::login(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannel2144::logout(cocos2d::CallFunc* callback) { completeAction(callback); }
void SdkChannel2144::pay(cocos2d::CallFunc* callback) { completeAction(callback); }

void SdkChannel2144::quit(cocos2d::CallFunc* callback)
{
    tellLauncher(kLauncherQuit);
    completeAction(callback);
}

std::string SdkChannel2144::getInitResult()
{
    rapidjson::Document document;
    document.SetObject();
    auto& allocator = document.GetAllocator();
    // Copies each value with its explicit length into the document's allocator, so the JSON values
    // do not point into the members.
    const auto text = [&allocator](const std::string& value) {
        return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator);
    };
    document.AddMember("winid", text(winid), allocator);
    document.AddMember("token", text(token), allocator);
    document.AddMember("source", text(source), allocator);
    document.AddMember("serverid", text(serverid), allocator);

    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 4);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// This channel has no instance parameters; its values go out through getInitResult.
std::string SdkChannel2144::getSDKInstanceParams() { return std::string(); }
bool SdkChannel2144::isInitSdk() { return true; }
