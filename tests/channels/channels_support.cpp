/*
 * Sets the process command line for a test and makes and releases the counting callbacks that the
 * tests hand to the channels.
 */
#include "channels_support.h"

#include <win32/command_line.h>

#include "base/CCAutoreleasePool.h"
#include "cocos2d.h"

namespace channels_test {

void launchWith(const std::vector<std::string>& words)
{
    // The blank in the path means the command line cannot do without quoting.
    std::vector<const char*> argv = {"/opt/stone wake/stonewake"};
    for (const std::string& word : words) argv.push_back(word.c_str());
    win32::setCommandLineFromArgv(static_cast<int>(argv.size()), argv.data());
}

cocos2d::CallFunc* countingCallback(int& runs)
{
    // `runs` is captured by reference, so it must live as long as the callback can still run.
    return cocos2d::CallFunc::create([&runs]() { ++runs; });
}

void drainPool()
{
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

}  // namespace channels_test
