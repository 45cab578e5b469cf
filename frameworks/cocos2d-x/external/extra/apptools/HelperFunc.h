#pragma once
// Static helpers for the scripts and the engine: file data (decrypted when the file is stored
// encrypted), file sign (MD5 of the file as stored), the file monitor and the Lua profiler.

#include <sys/types.h>

#include <string>

#include <lua.hpp>

#include "base/CCData.h"

class HelperFunc {
public:
    HelperFunc() = delete;

    // The file's bytes as a C-heap buffer the caller frees (or hands to a Data with fastSet):
    // decrypted (and unpacked) when the file begins with the script sign, unchanged otherwise.
    // Null (and *size 0) when the file cannot be read, is empty or does not decrypt. Safe on
    // loading threads: it reads only the installed key and sign.
    static unsigned char* getFileData(const char* pPathFile, const char* pszMode, ssize_t* pSize);
    // The same as a Data ("rb"); Data::Null when there is no buffer.
    static cocos2d::Data getFileData(const std::string& path);

    // MD5 of the file as stored (signed files included, not decrypted) as 32 lowercase hex
    // digits; "" for a missing or empty file.
    static std::string getFileSign(const std::string& path);

    // The Lua profiler (LuaProfiler.h): each takes the Lua state of a call on cc.HelperFunc.
    static int enableProfiler(lua_State* L);
    static int isEnableProfiler(lua_State* L);
    static int profilerDump(lua_State* L);

    // The file monitor (RBFileMonitor.h), main thread only. Lua argument 2 is the extension
    // (the last four characters of a path, lower-cased, are looked up: ".png" or "json").
    static void addMonitorFile(lua_State* L);
    static void clearAllMonitorFiles();
    // Lua argument 2 switches monitoring on or off; argument 3 is the handler when on.
    static void enableFileMonitor(lua_State* L);
};
