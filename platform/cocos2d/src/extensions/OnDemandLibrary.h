#pragma once
// Libraries loaded when first called rather than at start-up. Every library in the program's
// global scope lengthens each symbol look-up that the GL driver makes while it loads; the large
// ones that only some scripts need (FFmpeg for the video layer, libcurl for asset updates, with
// a hundred libraries behind them) put a sixth on the time to the first frame. Their functions
// are defined in the *OnDemand.cpp files and forward to the library's own, found in that library
// alone.

namespace cocos2d::ondemand {

// The library by its file name; a library that is missing ends the process with a log line, as
// a missing link would have kept it from starting.
void* openLibrary(const char* soname);
void* findSymbol(void* library, const char* name);

template <class Function>
Function find(void* library, const char* name)
{
    return reinterpret_cast<Function>(findSymbol(library, name));
}

}  // namespace cocos2d::ondemand

// `real`: the library's own function of this name, looked up once (thread-safe: callers may run
// off the main thread).
#define SW_ON_DEMAND(library, name) \
    static const auto real = ::cocos2d::ondemand::find<decltype(&name)>(library(), #name)
