#pragma once
// Which platform channel this installation serves, and that channel once it is built.

#include <string>

#include "ISdkChannel.h"

class SdkHelper
{
public:
    // Created on first use, never destroyed.
    static SdkHelper* getInstance();

    // Public for the reflection registration only; the program uses getInstance.
    SdkHelper() = default;

    // Reads "winSdkChannel" from <projectDir>/version.json.
    void initVersionChannelId(std::string projectDir);
    int getWinSdkChannelId();

    // Builds the channel of the id unless one is held already; null when the id names none.
    ISdkChannel* buildSdk(int channelId);
    ISdkChannel* getSdkChannel();

    static void testRTTR(std::string text);

private:
    ISdkChannel* channel = nullptr;
    int winSdkChannelId = 0;
};
