#pragma once
// What a binding module includes: the checks and texts, the conversions, the result pushes,
// the whole-function forms and the registration.

#include "binding/LuaBindingCall.h"
#include "binding/LuaBindingChecks.h"
#include "binding/LuaBindingConvert.h"
#include "binding/LuaBindingPush.h"
#include "binding/LuaBindingRegister.h"
