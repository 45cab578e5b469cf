// luaopen_cocos2dx_extra_luabinding: cc.Crypto with the script cipher. decryptXXTEA also unpacks a
// "zipzip48" container, as every reader of encrypted data does.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "LuaEngineModules.h"
#include "modules/LuaBindingSupport.h"
#include "xxtea.h"

using cocos2d::luabinding::BindingCall;

namespace {

using Cipher = unsigned char* (*)(const unsigned char*, uint32_t, const unsigned char*, uint32_t, uint32_t*);

// cc.Crypto:xxxXXTEA(data, dataLength, key, keyLength): the lengths never reach past the strings.
int runCipher(lua_State* L, const char* bindingName, const char* methodText, Cipher cipher)
{
    BindingCall call(L, bindingName, methodText, true);
    call.classTable("cc.Crypto");
    call.argc(4);
    const std::string data = call.toString(2);
    const int dataLength = call.toInt(3);
    const std::string key = call.toString(4);
    const int keyLength = call.toInt(5);
    call.finish();

    const auto usable = [](const std::string& text, int length) {
        return static_cast<uint32_t>(std::min<size_t>(text.size(), length > 0 ? static_cast<size_t>(length) : 0));
    };
    uint32_t resultLength = 0;
    std::unique_ptr<unsigned char, decltype(&std::free)> result(
        cipher(reinterpret_cast<const unsigned char*>(data.data()), usable(data, dataLength),
               reinterpret_cast<const unsigned char*>(key.data()), usable(key, keyLength), &resultLength),
        &std::free);
    if (result) {
        lua_pushlstring(L, reinterpret_cast<const char*>(result.get()), resultLength);
    } else {
        lua_pushnil(L);
    }
    return 1;
}

int lua_cocos2dx_extra_Crypto_encryptXXTEA(lua_State* L)
{
    return runCipher(L, "lua_cocos2dx_extra_Crypto_encryptXXTEA", "cc.Crypto:encryptXXTEA", xxtea_encrypt);
}

int lua_cocos2dx_extra_Crypto_decryptXXTEA(lua_State* L)
{
    return runCipher(L, "lua_cocos2dx_extra_Crypto_decryptXXTEA", "cc.Crypto:decryptXXTEA", xxtea_decrypt);
}

}  // namespace

int luaopen_cocos2dx_extra_luabinding(lua_State* L)
{
    tolua_open(L);
    tolua_module(L, "cc", 0);
    tolua_beginmodule(L, "cc");
    tolua_usertype(L, "cc.Crypto");
    tolua_cclass(L, "Crypto", "cc.Crypto", "", nullptr);
    tolua_beginmodule(L, "Crypto");
    tolua_function(L, "encryptXXTEA", lua_cocos2dx_extra_Crypto_encryptXXTEA);
    tolua_function(L, "decryptXXTEA", lua_cocos2dx_extra_Crypto_decryptXXTEA);
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}
