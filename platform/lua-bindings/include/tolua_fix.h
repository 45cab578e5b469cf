#pragma once
// The engine's additions to tolua++: a registry of the engine objects pushed to Lua (so that the
// Lua value of a destroyed object stops pointing at it) and references to Lua functions by id
// (the handler ids that native code keeps and calls back later).

#include <tolua++.h>

#ifdef __cplusplus
extern "C" {
#endif

// Creates the registry tables in the state and adds tolua.isnull(value).
void toluafix_open(lua_State* L);

// Pushes an engine object as a tolua++ user value of the given type. The first push records the
// object under its unique id (written to *p_refid, the object's Lua id); a null pointer pushes nil.
// Returns 0, or -1 when nil was pushed.
int toluafix_pushusertype_ccobject(lua_State* L, int uid, int* p_refid, void* ptr, const char* type);

// Forgets a recorded object: its Lua value (if still alive) no longer points at it, so it converts
// to a null pointer, and a later push of a new object at the same address makes a new value.
// Returns 0, or -1 when nothing was recorded under the id.
int toluafix_remove_ccobject_by_refid(lua_State* L, int refid);

// Keeps the function at stack index lo and returns its handler id (above 0); 0 when the value is
// no function.
int toluafix_ref_function(lua_State* L, int lo, int def);
// Pushes the function of a handler id, or nil when the id names none.
void toluafix_get_function_by_refid(lua_State* L, int refid);
// Lets the function of a handler id go.
void toluafix_remove_function_by_refid(lua_State* L, int refid);

// tolua++-style test: the value at lo is a function (or absent, with def set).
int toluafix_isfunction(lua_State* L, int lo, const char* type, int def, tolua_Error* err);

#ifdef __cplusplus
}
#endif
