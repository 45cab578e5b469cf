/*
 * Reads files through the engine's FileUtils, decrypting those that begin with the installed sign,
 * and computes MD5 text of stored files. Raw reads are C-heap buffers, so each path either frees
 * its buffer or hands it to the caller.
 */
#include "HelperFunc.h"

#include <cstdint>
#include <cstdlib>

#include <openssl/evp.h>

#include "CCLuaEngine.h"
#include "platform/CCFileUtils.h"
#include "signed_content.h"

unsigned char* HelperFunc::getFileData(const char* pPathFile, const char* pszMode, ssize_t* pSize)
{
    // Set first, so that the early null returns below leave the size at 0.
    if (pSize) *pSize = 0;
    if (pPathFile == nullptr || pszMode == nullptr) return nullptr;

    ssize_t size = 0;
    unsigned char* raw = cocos2d::FileUtils::getInstance()->getFileData(pPathFile, pszMode, &size);
    if (raw == nullptr || size < 1) {
        // An empty file may still come with a buffer; freeing null does nothing.
        std::free(raw);
        return nullptr;
    }

    // Never created here: this runs on the engine's loading threads too.
    cocos2d::LuaEngine* engine = cocos2d::LuaEngine::getExistingInstance();
    // Without an engine even a plain file gives null, since the sign to compare it with is
    // unknown.
    cocos2d::LuaStack* stack = engine ? engine->getLuaStack() : nullptr;
    if (stack == nullptr) {
        std::free(raw);
        return nullptr;
    }

    // One immutable copy of key and sign for the whole read.
    const auto secret = stack->getXXTEAKeyAndSign();
    // With no key installed, or no sign at the start, the raw buffer itself goes to the caller.
    if (!secret ||
        !stonewake::beginsWithSign(raw, static_cast<size_t>(size), secret->sign.data(), secret->sign.size())) {
        if (pSize) *pSize = size;
        return raw;
    }

    uint32_t resultLength = 0;
    // release() gives up ownership, so the caller must free the result; the raw bytes are freed
    // only after decryption has read them.
    unsigned char* result = stonewake::decryptSigned(raw, static_cast<size_t>(size), secret->sign.size(),
                                                     secret->key.data(), secret->key.size(), &resultLength)
                                .release();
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
    // Takes the buffer over without copying, so it must not be freed here.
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
            // High half first: the byte 0x3A becomes "3a", and MD5's 16 bytes become 32 digits.
            sign += kHex[digest[i] >> 4];
            sign += kHex[digest[i] & 0x0F];
        }
    }
    std::free(raw);
    return sign;
}
