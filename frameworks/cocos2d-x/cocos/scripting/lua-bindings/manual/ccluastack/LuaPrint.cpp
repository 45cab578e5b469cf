#include "ccluastack/LuaPrint.h"

#include <windows.h>

#include "base/CCConsole.h"

namespace {

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The arguments through the global tostring, separated by tabs.
std::string joinArguments(lua_State* L)
{
    const int count = lua_gettop(L);
    std::string text;
    lua_getglobal(L, "tostring");
    for (int i = 1; i <= count; ++i) {
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        size_t size = 0;
        const char* part = lua_tolstring(L, -1, &size);
        if (part == nullptr) luaL_error(L, "'tostring' must return a string to 'print'");
        if (i > 1) text += '\t';
        text.append(part, size);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return text;
}

}  // namespace

uint16_t printColourFor(const std::string& text)
{
    const WORD red = FOREGROUND_RED;
    const WORD green = FOREGROUND_GREEN;
    const WORD brightMagenta = FOREGROUND_RED | FOREGROUND_BLUE | FOREGROUND_INTENSITY;
    const WORD brightYellow = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_INTENSITY;
    const WORD brightWhite = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE | FOREGROUND_INTENSITY;

    if (contains(text, "[INFO]")) return contains(text, "LUA ERROR") ? red : green;
    if (contains(text, "dump from")) return brightMagenta;
    if (contains(text, "[LUA ERROR]") || contains(text, "stack traceback:") || contains(text, "ERR")) return red;
    if (contains(text, "Warning:")) return brightYellow;
    return brightWhite;
}

int lua_print(lua_State* L)
{
    const std::string text = joinArguments(L);
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), printColourFor(text));
    cocos2d::log("[LUA-print] %s", text.c_str());
    return 0;
}

int lua_release_print(lua_State* L)
{
    const std::string text = joinArguments(L);
    cocos2d::log("[LUA-print] %s", text.c_str());
    return 0;
}
