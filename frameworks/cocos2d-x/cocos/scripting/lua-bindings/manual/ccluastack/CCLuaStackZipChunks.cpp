// cc.LuaLoadChunksFromZIP: every Lua entry of a ZIP archive compiled into package.preload.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ZipFile.h"
#include "base/CCConsole.h"
#include "ccluastack/CCLuaStack.h"
#include "platform/CCFileUtils.h"
#include "xxtea.h"

NS_CC_BEGIN

namespace {

struct FreeDeleter {
    void operator()(unsigned char* p) const { std::free(p); }
};

// a/b/c.lua -> a.b.c: ".lua" or ".luac" from the last dot on is cut, both slashes become dots.
std::string moduleNameOfEntry(const std::string& entryName)
{
    std::string name = entryName;
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        const std::string extension = name.substr(dot);
        if (extension == ".lua" || extension == ".luac") name.erase(dot);
    }
    for (char& c : name) {
        if (c == '/' || c == '\\') c = '.';
    }
    return name;
}

}  // namespace

int LuaStack::luaLoadChunksFromZIP(lua_State* L)
{
    if (lua_gettop(L) < 1) {
        log("luaLoadChunksFromZIP() - invalid arguments");
        return 0;
    }
    const char* path = lua_tostring(L, -1);
    const std::string zipFilePath = path ? path : "";
    lua_settop(L, 0);

    FileUtils* utils = FileUtils::getInstance();
    const std::string fullPath = zipFilePath.empty() ? std::string() : utils->fullPathForFilename(zipFilePath);
    Data data = fullPath.empty() ? Data() : utils->getDataFromFile(fullPath);
    const auto* bytes = data.getBytes();
    const ssize_t size = data.isNull() ? 0 : data.getSize();

    bool encrypted = false;
    std::unique_ptr<unsigned char, FreeDeleter> decrypted;
    std::unique_ptr<ZipFile> zip;
    if (_xxteaEnabled && size >= _xxteaSignLen && std::memcmp(bytes, _xxteaSign, static_cast<size_t>(_xxteaSignLen)) == 0) {
        encrypted = true;
        uint32_t plainSize = 0;
        if (size - _xxteaSignLen <= static_cast<ssize_t>(UINT32_MAX)) {
            decrypted.reset(xxtea_decrypt(bytes + _xxteaSignLen, static_cast<uint32_t>(size - _xxteaSignLen),
                                          reinterpret_cast<const unsigned char*>(_xxteaKey),
                                          static_cast<uint32_t>(_xxteaKeyLen), &plainSize));
        }
        if (decrypted) zip.reset(ZipFile::createWithBuffer(decrypted.get(), plainSize));
    } else if (size > 0) {
        zip.reset(ZipFile::createWithBuffer(bytes, static_cast<unsigned long>(size)));
    }

    if (!zip) {
        log("lua_loadChunksFromZIP() - not found or invalid zip file: %s",
            fullPath.empty() ? zipFilePath.c_str() : fullPath.c_str());
        lua_pushboolean(L, 0);
        return 1;
    }

    log("lua_loadChunksFromZIP() - load zip file: %s%s", fullPath.c_str(), encrypted ? "*" : "");
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");

    int count = 0;
    for (std::string entry = zip->getFirstFilename(); !entry.empty(); entry = zip->getNextFilename()) {
        ssize_t entrySize = 0;
        std::unique_ptr<unsigned char, FreeDeleter> entryBytes(zip->getFileData(entry, &entrySize));
        if (!entryBytes || entrySize <= 0 || entrySize > INT_MAX) continue;

        const std::string moduleName = moduleNameOfEntry(entry);
        log("[luaLoadChunksFromZIP] add %s to preload", moduleName.c_str());
        const int top = lua_gettop(L);
        if (luaLoadBuffer(L, reinterpret_cast<const char*>(entryBytes.get()), static_cast<int>(entrySize),
                          moduleName.c_str()) == 0) {
            lua_setfield(L, -2, moduleName.c_str());
            ++count;
        } else {
            lua_settop(L, top);
        }
    }
    log("lua_loadChunksFromZIP() - loaded chunks count: %d", count);
    lua_pop(L, 2);
    lua_pushboolean(L, 1);
    return 1;
}

NS_CC_END
