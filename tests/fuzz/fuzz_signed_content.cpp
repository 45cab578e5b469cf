// Signed files read through HelperFunc::getFileData, as the engine's file data hook reads every
// resource: a file is its own content unless it begins with the sign, and the sign followed by
// the ciphertext of some bytes gives those bytes back (inflated when they are a container).
#include <cstdlib>
#include <cstring>
#include <string>

#include "CCLuaEngine.h"
#include "HelperFunc.h"
#include "fuzz_support.h"
#include "signed_content.h"
#include "zip_container.h"

namespace {

const std::string kKey = "0123456789abcdef";
const std::string kSign = "TESTSIGN";

cocos2d::LuaStack* stack()
{
    static cocos2d::LuaStack* s = [] {
        cocos2d::LuaStack* created = cocos2d::LuaEngine::getInstance()->getLuaStack();
        created->setXXTEAKeyAndSign(kKey.data(), static_cast<int>(kKey.size()), kSign.data(),
                                    static_cast<int>(kSign.size()), ".lua");
        return created;
    }();
    return s;
}

std::string readThroughHelper(const std::string& path, bool* ok)
{
    ssize_t size = 0;
    unsigned char* bytes = HelperFunc::getFileData(path.c_str(), "rb", &size);
    *ok = bytes != nullptr;
    std::string content = bytes ? std::string(reinterpret_cast<char*>(bytes), static_cast<size_t>(size)) : "";
    std::free(bytes);
    return content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    stack();
    const std::string input(reinterpret_cast<const char*>(data), size);
    bool ok = false;
    const std::string raw = readThroughHelper(fuzz::writeScratch("file.bin", data, size), &ok);
    if (ok && input.compare(0, kSign.size(), kSign) != 0) fuzz::require(raw == input, "an unsigned file is its content");
    if (size == 0) return 0;

    const std::string sealed = stonewake::encryptSigned(input, kKey, kSign, false).value();
    const std::string opened = readThroughHelper(
        fuzz::writeScratch("sealed.bin", reinterpret_cast<const uint8_t*>(sealed.data()), sealed.size()), &ok);
    uint32_t unpackedLength = 0;
    stonewake::CBuffer unpacked(zip_container_unpack(data, static_cast<uint32_t>(size), &unpackedLength));
    const std::string expected = unpacked ? std::string(reinterpret_cast<char*>(unpacked.get()), unpackedLength) : input;
    fuzz::require(ok && opened == expected, "a signed file gives back what was sealed");
    return 0;
}
