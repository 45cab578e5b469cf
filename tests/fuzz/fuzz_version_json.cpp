// A project's version.json through SdkHelper::initVersionChannelId.
#include "SdkHelper.h"
#include "fuzz_support.h"

// GoogleTest plays no part here: libFuzzer calls this for one input, and the crash is the failure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The bytes go to disk first, because the helper is handed a folder and not a buffer.
    fuzz::writeScratch("version.json", data, size);
    SdkHelper helper;
    helper.initVersionChannelId(fuzz::scratchFolder());
    helper.getWinSdkChannelId();
    return 0;
}
