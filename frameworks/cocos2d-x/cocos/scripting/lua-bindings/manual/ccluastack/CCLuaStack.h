#pragma once
// The holder of the process's one Lua state, as this program changes it: besides running
// scripts and calling Lua functions by handler id, it keeps the script key, the sign and the
// script extension, and its chunk loader decrypts chunks that begin with the sign.

#include <functional>
#include <memory>
#include <string>

#include <lua.hpp>

#include "CCLuaValue.h"
#include "base/CCRef.h"

NS_CC_BEGIN

class __Array;

// The key and sign as installed: immutable once made, so a loading thread can keep using the
// copy it took while the main thread installs another.
struct XXTEAKeyAndSign {
    std::string key;
    std::string sign;
};

class LuaStack : public Ref {
public:
    static LuaStack* create();

    ~LuaStack() override;

    // Opens the libraries and every binding module in their fixed order and installs the module
    // loader. Called by create().
    virtual bool init();

    lua_State* getLuaState() { return _state; }

    // package.path = old .. ";" .. path .. "/?.lua"
    virtual void addSearchPath(const char* path);
    // Inserts a loader into package.loaders at index 2 (after the preload loader).
    virtual void addLuaLoader(lua_CFunction func);
    // Forgets package.loaded[name] and requires the module again (an error is logged); 0, or 1
    // for a null or empty name.
    virtual int reload(const char* moduleFileName);

    virtual void removeScriptObjectByObject(Ref* object);
    virtual void removeScriptHandler(int handler);
    // A new handler id for the same function; -1 when the handler names no function.
    virtual int reallocateScriptHandler(int handler);

    virtual int executeString(const char* codes);
    // Reads the file through the file utility (found along the search paths), compiles it and
    // runs it; the chunk's result as executeFunction reports it, 0 when it could not run.
    virtual int executeScriptFile(const char* filename);
    virtual int executeGlobalFunction(const char* functionName);
    virtual void clean();  // empties the Lua stack

    virtual void pushInt(int intValue);
    virtual void pushFloat(float floatValue);
    virtual void pushLong(long longValue);
    virtual void pushBoolean(bool boolValue);
    virtual void pushString(const char* stringValue, int length);
    virtual void pushString(const char* stringValue);
    virtual void pushNil();
    virtual void pushObject(Ref* objectValue, const char* typeName);
    virtual void pushLuaValue(const LuaValue& value);
    virtual void pushLuaValueDict(const LuaValueDict& dict);
    virtual void pushLuaValueArray(const LuaValueArray& array);
    virtual bool pushFunctionByHandler(int handler);

    // Calls the handler's function with the numArgs values on top and hands its numResults results
    // to func; the arguments and results are gone afterwards. False when the call failed.
    virtual bool executeFunction(int handler, int numArgs, int numResults,
                                 const std::function<void(lua_State*, int)>& func);
    // Calls the function below the numArgs values on top with one result: a number gives its
    // integer value, a boolean 1 or 0, anything else (and any failure) 0.
    virtual int executeFunction(int numArgs);
    // As executeFunction(numArgs) for the handler's function; removes what it used (the
    // arguments, the function, the result) and nothing below.
    virtual int executeFunctionByHandler(int handler, int numArgs);
    // Calls the handler's function and collects its results into the array (booleans, numbers and
    // strings boxed, objects as they are), topmost first.
    virtual bool executeFunctionReturnArray(int handler, int numArgs, int numResults, __Array& resultArray);

    // While a Lua function called from native code runs: raises the Lua error
    // "ASSERT FAILED ON LUA EXECUTE: <msg>". Otherwise returns false.
    virtual bool handleAssert(const char* msg);

    // Key and sign are copied; encryption is on only when both are non-empty (then the extension
    // is kept too). Call before any script or resource loads.
    virtual void setXXTEAKeyAndSign(const char* key, int keyLen, const char* sign, int signLen,
                                    std::string scriptExtension);
    // Forgets key and sign and turns encryption off; the extension stays.
    virtual void cleanupXXTEAKeyAndSign();
    // Null (and *len 0) while encryption is off.
    virtual const char* getXXTEAKey(int* len);
    virtual const char* getXXTEASign(int* len);
    virtual std::string getScriptExtension();

    // The key and sign for code on other threads (the file data hook); null while encryption is off.
    std::shared_ptr<const XXTEAKeyAndSign> getXXTEAKeyAndSign() const;

    // Compiles one chunk onto L's stack (the function, or one error message): a chunk that begins
    // with the sign is decrypted first; a leading UTF-8 byte-order mark is skipped. 0 on success.
    int luaLoadBuffer(lua_State* L, const char* chunk, int chunkSize, const char* chunkName);
    // cc.LuaLoadChunksFromZIP(path): compiles every Lua entry of a ZIP archive into package.preload.
    int luaLoadChunksFromZIP(lua_State* L);

protected:
    LuaStack() = default;

    // Protected call of the function below numArgs values with the traceback handler when there
    // is one. On success leaves the results; either way returns the call status and stores where
    // the first slot it used was.
    int callFunction(int numArgs, int numResults, int* base);

    lua_State* _state = nullptr;
    int _callFromLua = 0;
    bool _xxteaEnabled = false;
    const char* _xxteaKey = nullptr;   // bytes of _xxtea, not terminated
    int _xxteaKeyLen = 0;
    const char* _xxteaSign = nullptr;  // bytes of _xxtea, not terminated
    int _xxteaSignLen = 0;
    std::string _scriptExtension;
    std::shared_ptr<const XXTEAKeyAndSign> _xxtea;  // read with atomic loads from other threads
};

NS_CC_END
