#pragma once
// Small helpers shared by the engine tests.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/CCScriptSupport.h"

namespace engine_test {

// A fresh directory under TMPDIR, removed with everything in it.
class TempDir {
public:
    TempDir()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/sw-engine-XXXXXX";
        char* made = mkdtemp(&pattern[0]);
        _path = made ? made : "";
    }
    ~TempDir()
    {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    const std::string& path() const { return _path; }
    // Writes a file (parents made as needed) and returns its full path.
    std::string write(const std::string& relative, const std::string& content) const
    {
        std::string full = _path + "/" + relative;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full;
    }

private:
    std::string _path;
};

// A script engine that records what the engine core tells it.
class RecordingScriptEngine : public cocos2d::ScriptEngineProtocol {
public:
    explicit RecordingScriptEngine(bool takeAsserts = false) : _takeAsserts(takeAsserts) {}
    void removeScriptObjectByObject(cocos2d::Ref* object) override { removed.push_back(object); }
    int executeString(const char*) override { return 0; }
    int executeScriptFile(const char*) override { return 0; }
    int executeGlobalFunction(const char*) override { return 0; }
    bool handleAssert(const char* msg) override
    {
        asserts.push_back(msg ? msg : "");
        return _takeAsserts;
    }
    std::vector<cocos2d::Ref*> removed;
    std::vector<std::string> asserts;

private:
    bool _takeAsserts;
};

}  // namespace engine_test
