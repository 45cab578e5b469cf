#pragma once
// The tests every binding function starts with, and the failure texts they raise. Every raise
// is a Lua error: it never returns to the binding.

#include <tolua++.h>

namespace stonewake::binding {

// A bound method, as its failure texts name it. Binding functions pass their own __func__ as the
// function name, so that the texts always name the function that raised them.
struct Method {
    const char* luaType;   // class table (static) or receiver type (instance): "AppHepler", "cc.ZBMapLoader"
    const char* text;      // in the arity message and the conversion log lines: "AppHepler:base_decode"
    const char* function;  // in the argument-error texts: "lua_AppHepler_AppHepler_base_decode"
    // In the conversion log lines when it differs from `text` (some generated modules give "").
    const char* conversionText = nullptr;

    const char* logText() const { return conversionText ? conversionText : text; }
};

// Wrong-count formats, each formatted with the method text, the count given and the count expected.
inline constexpr char kStaticArity[] = "%s has wrong number of arguments: %d, was expecting %d\n ";
inline constexpr char kInstanceArity[] = "%s has wrong number of arguments: %d, was expecting %d \n";
inline constexpr char kAtLeastArity[] = "%s has wrong number of arguments: %d, was expecting %d at least \n";
inline constexpr char kBareArity[] = "%s has wrong number of arguments: %d, was expecting %d";

// tolua++'s argument error for the value that err describes:
// "error in function '<function>'.\n     argument #<i> is '<given>'; '<expected>' expected.\n".
[[noreturn]] void raiseArgumentError(lua_State* L, const Method& method, tolua_Error* err);
// "invalid arguments in function '<function>'".
[[noreturn]] void raiseInvalidArguments(lua_State* L, const Method& method);
// "invalid 'cobj' in function '<function>'".
[[noreturn]] void raiseInvalidCobj(lua_State* L, const Method& method);
[[noreturn]] void raiseWrongCount(lua_State* L, const char* format, const Method& method, int given,
                                  int expected);

// The values after the first (the class table or the object).
int argumentCount(lua_State* L);

// Static method: value 1 must be the class table of the method's Lua type.
void checkClassTable(lua_State* L, const Method& method);

// Instance method: value 1 must be nil or an object of the method's Lua type (or a derived one),
// and its native object must exist; a nil value, or one whose object was destroyed, raises the
// 'cobj' text.
void* receiverPointer(lua_State* L, const Method& method);

template <class T>
T* receiver(lua_State* L, const Method& method)
{
    return static_cast<T*>(receiverPointer(L, method));
}

// Raises the wrong-count text unless exactly `expected` values follow the first.
void checkArgumentCount(lua_State* L, const char* format, const Method& method, int expected);

// A method whose last arguments may be left out: raises the wrong-count text (naming `min` as the
// count expected) unless `min` to `max` values follow the first; returns the count given.
int checkArgumentRange(lua_State* L, const char* format, const Method& method, int min, int max);

}  // namespace stonewake::binding
