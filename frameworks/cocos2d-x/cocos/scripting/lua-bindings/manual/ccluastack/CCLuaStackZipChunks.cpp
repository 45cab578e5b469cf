// cc.LuaLoadChunksFromZIP: every Lua entry of a ZIP archive compiled into package.preload.
#include <climits>
#include <memory>

#include "ZipFile.h"
#include "base/CCConsole.h"
#include "ccluastack/CCLuaStack.h"
#include "platform/CCFileUtils.h"
#include "signed_content.h"

NS_CC_BEGIN

namespace {

// Far above any real chunk archive: an archive bomb is refused entry by entry before inflating.
constexpr long long kMaxEntryBytes = 64LL << 20;
constexpr long long kMaxArchiveBytes = 256LL << 20;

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
    stonewake::CBuffer decrypted;
    std::unique_ptr<ZipFile> zip;
    if (_xxteaEnabled && stonewake::beginsWithSign(bytes, static_cast<size_t>(size), _xxteaSign,
                                                   static_cast<size_t>(_xxteaSignLen))) {
        encrypted = true;
        uint32_t plainSize = 0;
        decrypted = stonewake::decryptSigned(bytes, static_cast<size_t>(size), static_cast<size_t>(_xxteaSignLen),
                                             _xxteaKey, static_cast<size_t>(_xxteaKeyLen), &plainSize);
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
    long long inflated = 0;
    for (std::string entry = zip->getFirstFilename(); !entry.empty(); entry = zip->getNextFilename()) {
        const long long stated = zip->getFileSize(entry);
        if (stated > kMaxEntryBytes) {
            log("[luaLoadChunksFromZIP] skip %s: it inflates to %lld bytes, more than %lld", entry.c_str(), stated,
                kMaxEntryBytes);
            continue;
        }
        if (stated > kMaxArchiveBytes - inflated) {
            log("[luaLoadChunksFromZIP] skip %s: the archive inflates to more than %lld bytes", entry.c_str(),
                kMaxArchiveBytes);
            continue;
        }
        inflated += stated < 0 ? 0 : stated;
        ssize_t entrySize = 0;
        stonewake::CBuffer entryBytes(zip->getFileData(entry, &entrySize));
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
