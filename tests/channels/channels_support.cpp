#include "channels_support.h"

#include <iconv.h>

#include <stdexcept>

#include <win32/command_line.h>

#include "base/CCAutoreleasePool.h"
#include "cocos2d.h"

namespace channels_test {

void launchWith(const std::vector<std::string>& words)
{
    std::vector<const char*> argv = {"/opt/stone wake/stonewake"};
    for (const std::string& word : words) argv.push_back(word.c_str());
    win32::setCommandLineFromArgv(static_cast<int>(argv.size()), argv.data());
}

cocos2d::CallFunc* countingCallback(int& runs)
{
    return cocos2d::CallFunc::create([&runs]() { ++runs; });
}

void drainPool()
{
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

std::string gbk(const std::string& utf8)
{
    iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no GBK converter");
    std::string in = utf8;
    std::string out(utf8.size() * 2 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    const size_t result = iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(converter);
    if (result == static_cast<size_t>(-1)) throw std::runtime_error("not GBK: " + utf8);
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace channels_test
