/*
 * Owns one Lua state and carries calls from native code into it. init builds the state with its
 * globals, binding modules and module loader; callers then push arguments and run a chunk, a
 * global function or a handler id. Those paths meet in callFunction, which needs the function
 * directly below its arguments and takes both off the stack. Script files are compiled by
 * luaLoadBuffer, which first decrypts chunks that begin with the installed sign. The count of
 * running calls, together with the calling state, lets handleAssert turn a native assertion into a
 * Lua error.
 */
#include "ccluastack/CCLuaStack.h"

#include <cmath>
#include <climits>
#include <cstring>
#include <new>

#include "LuaEngineModules.h"
#include "LuaScriptHandlerMgr.h"
#include "LuaBasicConversions.h"
#include "base/CCConsole.h"
#include "base/ccMacros.h"
#include "binding/LuaCallingState.h"
#include "ccluastack/LuaPrint.h"
#include "ccluastack/LuaRegistrations.h"
#include "deprecated/CCArray.h"
#include "deprecated/CCBool.h"
#include "deprecated/CCDouble.h"
#include "deprecated/CCString.h"
#include "lua_module_loader.h"
#include "lua_AppHepler_auto.hpp"
#include "lua_BuglyUtil_auto.hpp"
#include "lua_LuaCppBridge_auto.hpp"
#include "lua_ThinkingAnalyticsUtil_auto.hpp"
#include "platform/CCFileUtils.h"
#include "signed_content.h"
#include "tolua_fix.h"

NS_CC_BEGIN

namespace {

// The binding modules the state gets at init, in this order.
const LuaRegistration kStackRegistrations[] = {
    {"register_all_cocos2dx", register_all_cocos2dx},
    {"tolua_opengl_open", tolua_opengl_open},
    {"register_all_cocos2dx_manual", register_all_cocos2dx_manual},
    {"register_all_cocos2dx_module_manual", register_all_cocos2dx_module_manual},
    {"register_all_cocos2dx_math_manual", register_all_cocos2dx_math_manual},
    {"register_all_cocos2dx_experimental", register_all_cocos2dx_experimental},
    {"register_all_cocos2dx_experimental_manual", register_all_cocos2dx_experimental_manual},
    {"register_glnode_manual", register_glnode_manual},
    {"register_all_cocos2dx_physics", register_all_cocos2dx_physics},
    {"register_all_cocos2dx_physics_manual", register_all_cocos2dx_physics_manual},
    {"register_all_cocos2dx_deprecated", register_all_cocos2dx_deprecated},
    {"register_all_cocos2dx_manual_deprecated", register_all_cocos2dx_manual_deprecated},
    {"register_all_AppHepler", register_all_AppHepler},
    {"register_all_LuaCppBridge", register_all_LuaCppBridge},
    {"register_all_BuglyUtil", register_all_BuglyUtil},
    {"tolua_script_handler_mgr_open", tolua_script_handler_mgr_open},
    {"register_all_ThinkingAnalyticsUtil", register_all_ThinkingAnalyticsUtil},
};

const unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

// Moves pointer and size together, so a 10-byte text with the mark becomes the 7 bytes after it.
// The size is tested first because memcmp would otherwise read past the end of a shorter text.
void skipByteOrderMark(const char*& text, size_t& size)
{
    if (size >= sizeof kByteOrderMark && std::memcmp(text, kByteOrderMark, sizeof kByteOrderMark) == 0) {
        text += sizeof kByteOrderMark;
        size -= sizeof kByteOrderMark;
    }
}

// Logs only the kind of failure. The detailed message stays on the Lua stack for the caller of
// luaLoadBuffer, which also reports a failed decryption here as LUA_ERRFILE.
void logLoadError(int status, const char* chunkName)
{
    switch (status) {
    case LUA_ERRSYNTAX:
        log("[LUA ERROR] load \"%s\", error: syntax error during pre-compilation.", chunkName);
        break;
    case LUA_ERRMEM:
        log("[LUA ERROR] load \"%s\", error: memory allocation error.", chunkName);
        break;
    case LUA_ERRFILE:
        log("[LUA ERROR] load \"%s\", error: cannot open/read file.", chunkName);
        break;
    default:
        log("[LUA ERROR] load \"%s\", error: unknown.", chunkName);
        break;
    }
}

// The handler's function goes below the numArgs values on top; when the handler names no
// function, those values are dropped instead and the result is false.
bool placeHandlerBelowArguments(LuaStack& stack, lua_State* L, int handler, int numArgs)
{
    // Height of the stack without the arguments: with 5 values and numArgs 2 it is 3, and the
    // function ends up at index 4 with its arguments at 5 and 6.
    const int below = lua_gettop(L) - numArgs;
    if (!stack.pushFunctionByHandler(handler)) {
        lua_settop(L, below > 0 ? below : 0);
        return false;
    }
    lua_insert(L, -(numArgs + 1));
    return true;
}

// A Lua number as the int the callers expect: truncated toward zero, saturated; NaN gives 0.
int numberToInt(lua_Number value)
{
    // NaN and the limits must be handled before the cast, since converting a double outside the
    // int range is undefined in C++. So 2.9 gives 2, -2.9 gives -2 and 3000000000 gives INT_MAX.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<lua_Number>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<lua_Number>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

// The returned stack is autoreleased, so a caller that keeps it must retain it. When init fails,
// the destructor closes whatever state was already made.
LuaStack* LuaStack::create()
{
    LuaStack* stack = new (std::nothrow) LuaStack();
    if (stack && stack->init()) {
        stack->autorelease();
        return stack;
    }
    delete stack;
    return nullptr;
}

LuaStack::~LuaStack()
{
    if (_state) lua_close(_state);
    _state = nullptr;
    cleanupXXTEAKeyAndSign();
}

bool LuaStack::init()
{
    _state = luaL_newstate();
    if (_state == nullptr) return false;
    // The standard libraries come first: the print entries below replace the library's own print,
    // and addLuaLoader needs the package table. toluafix_open likewise precedes any use of handler
    // or object ids.
    luaL_openlibs(_state);
    toluafix_open(_state);

    const luaL_Reg globals[] = {
        {"print", lua_print},
        {"release_print", lua_release_print},
        {nullptr, nullptr},
    };
    lua_pushvalue(_state, LUA_GLOBALSINDEX);
    luaL_register(_state, nullptr, globals);
    lua_pop(_state, 1);

    // This map is global, not part of the stack, so it is emptied before the registrations fill it
    // for the new state. Clearing it afterwards would lose the Lua types just recorded.
    g_luaType.clear();
    // The binding modules register into the module table on top: the globals.
    lua_pushvalue(_state, LUA_GLOBALSINDEX);
    runLuaRegistrations(_state, kStackRegistrations);
    lua_pop(_state, 1);

    addLuaLoader(cocos2dx_lua_loader);
    return true;
}

// Appends a pattern to package.path, so earlier entries keep precedence: adding "src" to "./?.lua"
// gives "./?.lua;src/?.lua".
void LuaStack::addSearchPath(const char* path)
{
    if (path == nullptr) return;
    lua_getglobal(_state, "package");
    lua_getfield(_state, -1, "path");
    const char* current = lua_tostring(_state, -1);
    lua_pushfstring(_state, "%s;%s/?.lua", current ? current : "", path);
    lua_setfield(_state, -3, "path");
    lua_pop(_state, 2);
}

// Inserts the loader at position 2 of package.loaders, right after the preload loader, so it is
// asked before the standard file loaders.
void LuaStack::addLuaLoader(lua_CFunction func)
{
    if (func == nullptr) return;
    lua_getglobal(_state, "package");
    lua_getfield(_state, -1, "loaders");
    lua_pushcfunction(_state, func);
    // Shifts from the end down so that no entry is overwritten before it is copied. With 4
    // loaders, 4 moves to 5, 3 to 4 and 2 to 3, which frees slot 2.
    for (int i = static_cast<int>(lua_objlen(_state, -2)) + 1; i > 2; --i) {
        lua_rawgeti(_state, -2, i - 1);
        lua_rawseti(_state, -3, i);
    }
    lua_rawseti(_state, -2, 2);
    lua_pop(_state, 2);
}

// Returns 1 only for a null or empty name. An error while the module runs is logged or given to
// the error handler by callFunction, and the result is still 0.
int LuaStack::reload(const char* moduleFileName)
{
    if (moduleFileName == nullptr || moduleFileName[0] == '\0') {
        log("moudulFileName is null");
        return 1;
    }
    // require returns the cached value while package.loaded has an entry for the name, so the
    // entry is cleared to make the module run again.
    lua_getglobal(_state, "package");
    lua_getfield(_state, -1, "loaded");
    lua_getfield(_state, -1, moduleFileName);
    if (!lua_isnil(_state, -1)) {
        lua_pushnil(_state);
        lua_setfield(_state, -3, moduleFileName);
    }
    lua_pop(_state, 3);

    // The name goes to require as a value, never into Lua source. What require returns is not
    // the result: as the statement "require '<name>'" run as a chunk, a reload reports 0.
    lua_getglobal(_state, "require");
    lua_pushstring(_state, moduleFileName);
    executeFunction(1);
    return 0;
}

void LuaStack::removeScriptObjectByObject(Ref* object)
{
    if (object && _state) toluafix_remove_ccobject_by_refid(_state, object->_luaID);
}

void LuaStack::removeScriptHandler(int handler)
{
    if (_state) toluafix_remove_function_by_refid(_state, handler);
}

// Gives the same Lua function a second, independent id, so that removing one handler leaves the
// other usable. The result is -1 when the old id names no function.
int LuaStack::reallocateScriptHandler(int handler)
{
    toluafix_get_function_by_refid(_state, handler);
    if (!lua_isfunction(_state, -1)) {
        lua_pop(_state, 1);
        return -1;
    }
    const int newHandler = toluafix_ref_function(_state, lua_gettop(_state), 0);
    lua_pop(_state, 1);
    return newHandler;
}

int LuaStack::executeString(const char* codes)
{
    if (codes == nullptr) return 0;
    // A compile error leaves its message where the function would be: executeFunction reports
    // it as no function and drops it.
    luaL_loadstring(_state, codes);
    return executeFunction(0);
}

// Returns the script's result as an int, or 0 when the file cannot be read, compiled or run; a
// script that returns nothing gives 0 as well.
int LuaStack::executeScriptFile(const char* filename)
{
    CCASSERT(filename != nullptr, "CCLuaStack::executeScriptFile() - invalid filename");
    // CCASSERT expands to nothing in builds without debug checks, so the null name is still turned
    // away here.
    if (filename == nullptr) return 0;

    log("  immediate load execute file ");
    FileUtils* utils = FileUtils::getInstance();
    const std::string fullPath = utils->fullPathForFilename(filename);
    Data data = utils->getDataFromFile(fullPath);
    // luaLoadBuffer takes its size as an int, so larger files are refused before the cast below.
    if (data.isNull() || data.getSize() > INT_MAX) {
        log("[LUA ERROR] cannot read script file \"%s\"", filename);
        return 0;
    }
    if (luaLoadBuffer(_state, reinterpret_cast<const char*>(data.getBytes()),
                      static_cast<int>(data.getSize()), fullPath.c_str()) != 0) {
        // A failed load leaves one message on the stack, which has to go to keep the stack level.
        lua_pop(_state, 1);
        return 0;
    }
    return executeFunction(0);
}

int LuaStack::executeGlobalFunction(const char* functionName)
{
    if (functionName == nullptr) return 0;
    lua_getglobal(_state, functionName);
    if (!lua_isfunction(_state, -1)) {
        log("[LUA ERROR] name '%s' does not represent a Lua function", functionName);
        lua_pop(_state, 1);
        return 0;
    }
    return executeFunction(0);
}

// Empties the whole stack, including arguments already pushed for a call not yet made.
void LuaStack::clean()
{
    lua_settop(_state, 0);
}

void LuaStack::pushInt(int intValue) { lua_pushinteger(_state, intValue); }
void LuaStack::pushFloat(float floatValue) { lua_pushnumber(_state, floatValue); }
// Travels as a Lua number, a double, which is exact for magnitudes up to 2^53.
void LuaStack::pushLong(long longValue) { lua_pushnumber(_state, static_cast<lua_Number>(longValue)); }
void LuaStack::pushBoolean(bool boolValue) { lua_pushboolean(_state, boolValue); }

// The explicit length lets the string contain zero bytes. A null pointer or a length of 0 or less
// pushes an empty string, not nil, so one value is pushed in every case.
void LuaStack::pushString(const char* stringValue, int length)
{
    lua_pushlstring(_state, stringValue ? stringValue : "", stringValue && length > 0 ? static_cast<size_t>(length) : 0);
}

void LuaStack::pushString(const char* stringValue)
{
    lua_pushstring(_state, stringValue ? stringValue : "");
}

void LuaStack::pushNil() { lua_pushnil(_state); }

void LuaStack::pushObject(Ref* objectValue, const char* typeName)
{
    if (objectValue == nullptr) {
        lua_pushnil(_state);
        return;
    }
    // The call gets the address of _luaID so that it can store the object's id for Lua there;
    // removeScriptObjectByObject later uses that id to drop the object.
    toluafix_pushusertype_ccobject(_state, static_cast<int>(objectValue->_ID), &objectValue->_luaID,
                                   objectValue, typeName);
}

// Pushes one value for each type handled here. Dictionaries and arrays come back to this method
// for their items, so nested containers become nested tables.
void LuaStack::pushLuaValue(const LuaValue& value)
{
    switch (value.getType()) {
    case LuaValueType::INT:
        pushInt(value.intValue());
        break;
    case LuaValueType::FLOAT:
        pushFloat(value.floatValue());
        break;
    case LuaValueType::BOOLEAN:
        pushBoolean(value.booleanValue());
        break;
    case LuaValueType::STRING:
        lua_pushlstring(_state, value.stringValue().data(), value.stringValue().size());
        break;
    case LuaValueType::DICT:
        pushLuaValueDict(value.dictValue());
        break;
    case LuaValueType::ARRAY:
        pushLuaValueArray(value.arrayValue());
        break;
    case LuaValueType::OBJECT:
        pushObject(value.ccobjectValue(), value.getObjectTypename().c_str());
        break;
    }
}

void LuaStack::pushLuaValueDict(const LuaValueDict& dict)
{
    lua_newtable(_state);
    for (const auto& entry : dict) {
        lua_pushlstring(_state, entry.first.data(), entry.first.size());
        pushLuaValue(entry.second);
        // The key and value lie above the table, hence -3. A null object was pushed as nil, and
        // storing nil leaves its key absent from the table.
        lua_rawset(_state, -3);
    }
}

void LuaStack::pushLuaValueArray(const LuaValueArray& array)
{
    lua_newtable(_state);
    int index = 1;
    for (const auto& item : array) {
        pushLuaValue(item);
        // The index advances for null objects too, so later items keep their positions: an array
        // of a, null, b fills slots 1 and 3 and leaves slot 2 nil.
        lua_rawseti(_state, -2, index++);
    }
}

// On true the function is on top of the stack; on false nothing has been added, which lets
// placeHandlerBelowArguments compute its cut from the old height.
bool LuaStack::pushFunctionByHandler(int handler)
{
    toluafix_get_function_by_refid(_state, handler);
    if (!lua_isfunction(_state, -1)) {
        log("[LUA ERROR] function refid '%d' does not reference a Lua function", handler);
        lua_pop(_state, 1);
        return false;
    }
    return true;
}

// Runs the function in protected mode and returns the Lua status. On success the results start at
// *base and the caller must remove them; on failure the function, arguments and message are all
// gone. With 3 values and numArgs 2, the function is at 1 and so is the first result afterwards.
int LuaStack::callFunction(int numArgs, int numResults, int* base)
{
    // Stack: ... function arg1 .. argN
    const int functionIndex = lua_gettop(_state) - numArgs;
    *base = functionIndex;
    // An index below 1 means the stack holds fewer values than numArgs plus the function.
    if (functionIndex < 1 || !lua_isfunction(_state, functionIndex)) {
        log("value at stack [%d] is not function", -(numArgs + 1));
        lua_settop(_state, functionIndex > 0 ? functionIndex - 1 : 0);
        *base = functionIndex > 0 ? functionIndex : 1;
        return LUA_ERRRUN;
    }

    int traceback = 0;
    // lua_pcall needs the error handler at a fixed index below the function. In the example above
    // it takes slot 1 and moves the function to 2 and the arguments to 3 and 4.
    lua_getglobal(_state, "__G__TRACKBACK__");
    if (lua_isfunction(_state, -1)) {
        lua_insert(_state, functionIndex);  // ... traceback function args
        traceback = functionIndex;
    } else {
        lua_pop(_state, 1);
    }

    // A count rather than a flag, because a native function called from Lua may call into Lua
    // again. lua_pcall returns even after a Lua error, so the decrement below is always reached.
    ++_callFromLua;
    int status = 0;
    {
        // Marks the main state as the calling one for this call; a binding called from a coroutine
        // opens its own scope on top.
        stonewake::binding::CallingStateScope calling(_state);
        status = lua_pcall(_state, numArgs, numResults, traceback);
    }
    --_callFromLua;

    if (status != 0) {
        // With a handler installed, lua_pcall has already passed it the message, so the message is
        // logged here only when there is none.
        if (traceback == 0) {
            const char* message = lua_tostring(_state, -1);
            log("[LUA ERROR] %s", message ? message : "(error object is not a string)");
        }
        lua_settop(_state, functionIndex - 1);  // the message and the handler
        return status;
    }
    // Taking the handler out moves the results down one slot, so that the first one lies at *base.
    if (traceback != 0) lua_remove(_state, traceback);
    return 0;
}

// Converts the single result to an int: 2.7 gives 2, true gives 1, and nil, a table or a failed
// call gives 0. A caller therefore cannot tell an error from a returned 0 or false.
int LuaStack::executeFunction(int numArgs)
{
    int base = 0;
    if (callFunction(numArgs, 1, &base) != 0) return 0;
    int ret = 0;
    // Only a real number counts: a string such as "1" is "anything else".
    if (lua_type(_state, -1) == LUA_TNUMBER) {
        ret = numberToInt(lua_tonumber(_state, -1));
    } else if (lua_isboolean(_state, -1)) {
        ret = lua_toboolean(_state, -1) ? 1 : 0;
    }
    lua_pop(_state, 1);
    return ret;
}

// Returns false only when the call itself fails; a handler that names no function has its
// arguments dropped and gives true.
bool LuaStack::executeFunction(int handler, int numArgs, int numResults,
                               const std::function<void(lua_State*, int)>& func)
{
    if (!placeHandlerBelowArguments(*this, _state, handler, numArgs)) return true;
    int base = 0;
    if (callFunction(numArgs, numResults, &base) != 0) return false;
    // The callback finds the results on top of the stack and may leave it at any height, since the
    // next line cuts it back to below the first result.
    if (numResults > 0 && func) func(_state, numResults);
    lua_settop(_state, base - 1);
    return true;
}

// On each path the stack ends at the height it had before the arguments were pushed.
int LuaStack::executeFunctionByHandler(int handler, int numArgs)
{
    const int below = lua_gettop(_state) - numArgs;
    int ret = 0;
    if (placeHandlerBelowArguments(*this, _state, handler, numArgs)) ret = executeFunction(numArgs);
    lua_settop(_state, below > 0 ? below : 0);
    return ret;
}

// Appends the results to resultArray from the top of the stack down, so returning 1, 2 adds 2
// first and then 1. Nil, tables and functions add nothing, so the array can grow by fewer than
// numResults items.
bool LuaStack::executeFunctionReturnArray(int handler, int numArgs, int numResults, __Array& resultArray)
{
    if (!placeHandlerBelowArguments(*this, _state, handler, numArgs)) return true;
    int base = 0;
    if (callFunction(numArgs, numResults, &base) != 0) return false;
    for (int i = 0; i < numResults; ++i) {
        if (lua_type(_state, -1) == LUA_TBOOLEAN) {
            resultArray.addObject(__Bool::create(lua_toboolean(_state, -1) != 0));
        } else if (lua_type(_state, -1) == LUA_TNUMBER) {
            resultArray.addObject(__Double::create(lua_tonumber(_state, -1)));
        } else if (lua_type(_state, -1) == LUA_TSTRING) {
            // The length is read along with the text so that zero bytes inside the string are
            // kept.
            size_t size = 0;
            const char* text = lua_tolstring(_state, -1, &size);
            resultArray.addObject(__String::create(std::string(text, size)));
        } else if (lua_isuserdata(_state, -1)) {
            resultArray.addObject(static_cast<Ref*>(tolua_tousertype(_state, -1, nullptr)));
        }
        lua_pop(_state, 1);
    }
    lua_settop(_state, base - 1);
    return numResults > 0;
}

// Returns false when no call made through callFunction is running, as there is then no protected
// call to catch an error. Otherwise luaL_error leaves this function by unwinding and does not
// return.
bool LuaStack::handleAssert(const char* msg)
{
    if (_callFromLua == 0) return false;
    // On the thread whose native call failed: raised on the main state while a coroutine runs,
    // the error would escape the coroutine's resume and fail the chunk that resumed it.
    lua_State* failing = stonewake::binding::callingState();
    luaL_error(failing ? failing : _state, "ASSERT FAILED ON LUA EXECUTE: %s", msg ? msg : "unknown");
    return true;
}

void LuaStack::setXXTEAKeyAndSign(const char* key, int keyLen, const char* sign, int signLen,
                                  std::string scriptExtension)
{
    // Turns encryption off before anything changes. With an empty or null key or sign it stays
    // off, and the script extension keeps its earlier value.
    cleanupXXTEAKeyAndSign();
    if (key == nullptr || keyLen <= 0 || sign == nullptr || signLen <= 0) {
        _xxteaEnabled = false;
        return;
    }
    auto installed = std::make_shared<const XXTEAKeyAndSign>(
        XXTEAKeyAndSign{std::string(key, static_cast<size_t>(keyLen)), std::string(sign, static_cast<size_t>(signLen))});
    // The raw pointers point into the strings of the shared object, so they hold only while _xxtea
    // keeps that object. Moving the shared pointer below transfers ownership without moving the
    // strings.
    _xxteaKey = installed->key.data();
    _xxteaKeyLen = keyLen;
    _xxteaSign = installed->sign.data();
    _xxteaSignLen = signLen;
    _scriptExtension = std::move(scriptExtension);
    // Publishes key and sign as one unit, so a thread that calls getXXTEAKeyAndSign gets either a
    // matching pair or null.
    std::atomic_store(&_xxtea, std::shared_ptr<const XXTEAKeyAndSign>(std::move(installed)));
    _xxteaEnabled = true;
}

void LuaStack::cleanupXXTEAKeyAndSign()
{
    // Encryption goes off with the key: with it left on, every chunk would "begin with" an
    // empty sign and fail to decrypt.
    _xxteaEnabled = false;
    _xxteaKey = nullptr;
    _xxteaKeyLen = 0;
    _xxteaSign = nullptr;
    _xxteaSignLen = 0;
    std::atomic_store(&_xxtea, std::shared_ptr<const XXTEAKeyAndSign>());
}

// The pointer belongs to the stack and is valid until the key is next set or cleaned up. len may
// be null.
const char* LuaStack::getXXTEAKey(int* len)
{
    if (!_xxteaEnabled || _xxteaKey == nullptr) {
        if (len) *len = 0;
        return nullptr;
    }
    if (len) *len = _xxteaKeyLen;
    return _xxteaKey;
}

const char* LuaStack::getXXTEASign(int* len)
{
    if (!_xxteaEnabled || _xxteaSign == nullptr) {
        if (len) *len = 0;
        return nullptr;
    }
    if (len) *len = _xxteaSignLen;
    return _xxteaSign;
}

std::string LuaStack::getScriptExtension()
{
    return _scriptExtension;
}

// The returned pointer shares ownership, so the pair outlives a later cleanup for as long as the
// caller holds it.
std::shared_ptr<const XXTEAKeyAndSign> LuaStack::getXXTEAKeyAndSign() const
{
    return std::atomic_load(&_xxtea);
}

// Leaves exactly one value on the stack: the compiled function when the status is 0, else an error
// message that the caller must pop. A chunk without the sign is compiled as it stands, even with
// encryption on.
int LuaStack::luaLoadBuffer(lua_State* L, const char* chunk, int chunkSize, const char* chunkName)
{
    // A null chunk or negative size becomes an empty text, which compiles to a function that does
    // nothing.
    if (chunk == nullptr || chunkSize < 0) chunkSize = 0;
    if (chunk == nullptr) chunk = "";
    const char* name = chunkName ? chunkName : "?";

    int status = 0;
    if (_xxteaEnabled && stonewake::beginsWithSign(chunk, static_cast<size_t>(chunkSize), _xxteaSign,
                                                   static_cast<size_t>(_xxteaSignLen))) {
        uint32_t plainSize = 0;
        const stonewake::CBuffer plain = stonewake::decryptSigned(chunk, static_cast<size_t>(chunkSize),
                                                                  static_cast<size_t>(_xxteaSignLen), _xxteaKey,
                                                                  static_cast<size_t>(_xxteaKeyLen), &plainSize);
        if (plain == nullptr) {
            // One message, as a failed compile leaves one.
            lua_pushfstring(L, "cannot decrypt \"%s\"", name);
            status = LUA_ERRFILE;
        } else {
            // text points into the decrypted buffer, so the compile has to happen in this block,
            // before plain releases it.
            const char* text = reinterpret_cast<const char*>(plain.get());
            size_t size = plainSize;
            skipByteOrderMark(text, size);
            status = luaL_loadbuffer(L, text, size, chunkName);
        }
    } else {
        const char* text = chunk;
        size_t size = static_cast<size_t>(chunkSize);
        skipByteOrderMark(text, size);
        status = luaL_loadbuffer(L, text, size, chunkName);
    }
    if (status != 0) logLoadError(status, name);
    return status;
}

NS_CC_END
