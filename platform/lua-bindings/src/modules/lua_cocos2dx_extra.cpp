// luaopen_cocos2dx_extra_luabinding: cc.Crypto with the script cipher. decryptXXTEA also unpacks a
// "zipzip48" container, as every reader of encrypted data does.
#include <algorithm>

#include "LuaEngineModules.h"
#include "binding/LuaBinding.h"
#include "signed_content.h"
#include "xxtea.h"

using namespace stonewake::binding;

namespace {

using Cipher = unsigned char* (*)(const unsigned char*, uint32_t, const unsigned char*, uint32_t, uint32_t*);

// cc.Crypto:xxxXXTEA(data, dataLength, key, keyLength) -> the result, or nil when the cipher gives
// none; the lengths never reach past the strings.
int runCipher(lua_State* L, const Method& method, Cipher cipher)
{
    checkClassTable(L, method);
    checkArgumentCount(L, kStaticArity, method, 4);
    Arguments arguments(L, method);
    const std::string data = arguments.take<std::string>(2);
    const int dataLength = arguments.take<int>(3);
    const std::string key = arguments.take<std::string>(4);
    const int keyLength = arguments.take<int>(5);
    arguments.check();

    const auto usable = [](const std::string& text, int length) {
        return static_cast<uint32_t>(std::min<size_t>(text.size(), length > 0 ? static_cast<size_t>(length) : 0));
    };
    uint32_t resultLength = 0;
    const stonewake::CBuffer result(
        cipher(reinterpret_cast<const unsigned char*>(data.data()), usable(data, dataLength),
               reinterpret_cast<const unsigned char*>(key.data()), usable(key, keyLength), &resultLength));
    if (result) {
        lua_pushlstring(L, reinterpret_cast<const char*>(result.get()), resultLength);
    } else {
        lua_pushnil(L);
    }
    return 1;
}

int lua_cocos2dx_extra_Crypto_encryptXXTEA(lua_State* L)
{
    return runCipher(L, {"cc.Crypto", "cc.Crypto:encryptXXTEA", __func__}, xxtea_encrypt);
}

int lua_cocos2dx_extra_Crypto_decryptXXTEA(lua_State* L)
{
    return runCipher(L, {"cc.Crypto", "cc.Crypto:decryptXXTEA", __func__}, xxtea_decrypt);
}

// A hand-written binding: its class records no type-map entries.
int lua_register_cocos2dx_extra_Crypto(lua_State* L)
{
    return registerClassTable(L, {"Crypto", "cc.Crypto", ""}, {
        {"encryptXXTEA", lua_cocos2dx_extra_Crypto_encryptXXTEA},
        {"decryptXXTEA", lua_cocos2dx_extra_Crypto_decryptXXTEA},
    });
}

}  // namespace

int luaopen_cocos2dx_extra_luabinding(lua_State* L)
{
    return registerModule(L, "cc", {lua_register_cocos2dx_extra_Crypto});
}
