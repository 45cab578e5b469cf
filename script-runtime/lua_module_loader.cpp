#include "lua_module_loader.h"

#include <algorithm>
#include <climits>
#include <string>

#include "CCLuaEngine.h"
#include "base/CCConsole.h"
#include "platform/CCFileUtils.h"

int cocos2dx_lua_loader(lua_State* L)
{
    cocos2d::LuaStack* stack = cocos2d::LuaEngine::getInstance()->getLuaStack();
    // Read once: the extension the stack had at the first require holds for the process.
    static const std::string scriptExtension = stack->getScriptExtension();
    static const std::string sourceExtension = ".lua";

    std::string modulePath = luaL_checkstring(L, 1);
    if (modulePath.size() >= sourceExtension.size() &&
        modulePath.compare(modulePath.size() - sourceExtension.size(), sourceExtension.size(), sourceExtension) == 0) {
        modulePath.resize(modulePath.size() - sourceExtension.size());
    }
    std::replace(modulePath.begin(), modulePath.end(), '.', '/');

    lua_getglobal(L, "package");
    lua_getfield(L, -1, "path");
    const char* rawPath = lua_tostring(L, -1);
    const std::string searchPath = rawPath ? rawPath : "";
    lua_pop(L, 2);

    cocos2d::FileUtils* utils = cocos2d::FileUtils::getInstance();
    std::string chunkName;
    cocos2d::Data chunk;
    size_t begin = 0;
    for (;;) {
        size_t end = searchPath.find(';', begin);
        if (end == std::string::npos) end = searchPath.size();
        std::string prefix = searchPath.substr(begin, end - begin);
        if (prefix.compare(0, 2, "./") == 0) prefix.erase(0, 2);
        const size_t mark = prefix.find("?.lua");
        if (mark != std::string::npos) prefix.resize(mark);

        chunkName = prefix + modulePath + sourceExtension;
        if (utils->isFileExist(chunkName)) {
            cocos2d::log("bingo file type  -----> lua");
            chunk = utils->getDataFromFile(chunkName);
            break;
        }
        chunkName = prefix + modulePath + scriptExtension;
        if (utils->isFileExist(chunkName)) {
            cocos2d::log("bingo file type  -----> %s", scriptExtension.c_str());
            chunk = utils->getDataFromFile(chunkName);
            break;
        }
        begin = end + 1;
        if (begin >= searchPath.size()) break;
    }

    if (!chunk.isNull() && chunk.getSize() > 0 && chunk.getSize() <= INT_MAX) {
        stack->luaLoadBuffer(L, reinterpret_cast<const char*>(chunk.getBytes()),
                             static_cast<int>(chunk.getSize()), chunkName.c_str());
        return 1;
    }
    cocos2d::log("can not get file data of %s", chunkName.c_str());
    return 0;
}
