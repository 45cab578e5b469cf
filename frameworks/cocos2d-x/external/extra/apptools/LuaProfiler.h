#pragma once
// Per-function Lua profiler: call counts and wall-clock milliseconds of every Lua function called
// on the profiled Lua state, from a call and return hook, and a sorted tab-separated report.
// Main thread only.

#include <lua.hpp>

// Lua C functions; the value after the first (the class table) is the argument.
int luaprofiler_enable(lua_State* L);     // flag: true starts from zero, false stops and keeps
int luaprofiler_isEnabled(lua_State* L);  // pushes the last flag given
int luaprofiler_dump(lua_State* L);       // report path; true when written, else no result

// Milliseconds of the platform's monotonic millisecond clock (timeGetTime), or of the clock a
// test has set.
int luaprofiler_getTime();
// Replaces the clock (tests); null restores the platform's.
void luaprofiler_setClock(int (*clock)());
