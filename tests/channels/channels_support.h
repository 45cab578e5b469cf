#pragma once
// What the channel tests share: a launch with given words, callbacks that count.

#include <string>
#include <vector>

namespace cocos2d {
class CallFunc;
}

namespace channels_test {

// The program's command line becomes the program path followed by these words.
void launchWith(const std::vector<std::string>& words);

// A callback that counts its runs in `runs`; released with the autorelease pool.
cocos2d::CallFunc* countingCallback(int& runs);
// Empties the autorelease pool, as a frame end does.
void drainPool();

}  // namespace channels_test
