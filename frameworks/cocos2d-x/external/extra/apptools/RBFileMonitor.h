#pragma once
// The file monitor: while it is on, the engine's contents hook notes the path of every file whose
// contents are read, on whatever thread reads it; once a frame the main thread hands each noted
// path whose extension is watched to the Lua handler, in the order the files were read.

#include <string>

#include "base/CCData.h"
#include "base/CCRef.h"

class RBFileMonitor : public cocos2d::Ref {
public:
    ~RBFileMonitor() override;
    // The per-frame callback, scheduled while monitoring is on.
    void update(float dt);
};

// The contents hook (FileUtils::registFileUtilsGetContentsFunc): notes the path while a handler
// is set and returns an empty Data. Safe on any thread.
cocos2d::Data fileMonitorGetContentsHook(const std::string& path);
