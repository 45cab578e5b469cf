#pragma once
// The Lua globals print and release_print: both join their arguments with tabs (through
// tostring) and log them with the prefix "[LUA-print] "; print also colours the console by what
// the text says.

#include <cstdint>
#include <string>

#include <lua.hpp>

int lua_print(lua_State* L);
int lua_release_print(lua_State* L);

// Console text attribute for a printed text: green for "[INFO]" (red when it also says
// "LUA ERROR"), bright magenta for "dump from", red for "[LUA ERROR]", "stack traceback:" or
// "ERR", bright yellow for "Warning:", else bright white.
uint16_t printColourFor(const std::string& text);
