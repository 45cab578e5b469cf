#include "HelperFunc.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <openssl/evp.h>

#include "CCLuaEngine.h"
#include "platform/CCFileUtils.h"
#include "xxtea.h"

unsigned char* HelperFunc::getFileData(const char* pPathFile, const char* pszMode, ssize_t* pSize)
{
    if (pSize) *pSize = 0;
    if (pPathFile == nullptr || pszMode == nullptr) return nullptr;

    ssize_t size = 0;
    unsigned char* raw = cocos2d::FileUtils::getInstance()->getFileData(pPathFile, pszMode, &size);
    if (raw == nullptr || size < 1) {
        std::free(raw);
        return nullptr;
    }

    // Never created here: this runs on the engine's loading threads too.
    cocos2d::LuaEngine* engine = cocos2d::LuaEngine::getExistingInstance();
    cocos2d::LuaStack* stack = engine ? engine->getLuaStack() : nullptr;
    if (stack == nullptr) {
        std::free(raw);
        return nullptr;
    }

    // One immutable copy of key and sign for the whole read.
    const auto secret = stack->getXXTEAKeyAndSign();
    const size_t signLength = secret ? secret->sign.size() : 0;
    const bool isSigned = signLength > 0 && static_cast<size_t>(size) >= signLength &&
                          std::memcmp(raw, secret->sign.data(), signLength) == 0;
    if (!isSigned) {
        if (pSize) *pSize = size;
        return raw;
    }

    unsigned char* result = nullptr;
    uint32_t resultLength = 0;
    const size_t cipherLength = static_cast<size_t>(size) - signLength;
    if (cipherLength <= UINT32_MAX) {
        result = xxtea_decrypt(raw + signLength, static_cast<uint32_t>(cipherLength),
                               reinterpret_cast<const unsigned char*>(secret->key.data()),
                               static_cast<uint32_t>(secret->key.size()), &resultLength);
    }
    std::free(raw);
    if (pSize) *pSize = result ? static_cast<ssize_t>(resultLength) : 0;
    return result;
}

cocos2d::Data HelperFunc::getFileData(const std::string& path)
{
    ssize_t size = 0;
    unsigned char* buffer = getFileData(path.c_str(), "rb", &size);
    if (buffer == nullptr) return cocos2d::Data::Null;
    cocos2d::Data data;
    data.fastSet(buffer, size);
    return data;
}

std::string HelperFunc::getFileSign(const std::string& path)
{
    ssize_t size = 0;
    unsigned char* raw = cocos2d::FileUtils::getInstance()->getFileData(path, "rb", &size);
    std::string sign;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (raw != nullptr && size >= 1 &&
        EVP_Digest(raw, static_cast<size_t>(size), digest, &digestLength, EVP_md5(), nullptr) == 1) {
        static const char kHex[] = "0123456789abcdef";
        for (unsigned int i = 0; i < digestLength; ++i) {
            sign += kHex[digest[i] >> 4];
            sign += kHex[digest[i] & 0x0F];
        }
    }
    std::free(raw);
    return sign;
}
