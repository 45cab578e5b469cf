// Started without DISPLAY by the window tests: the host's start-up order with no display.
#include <cstdio>
#include <cstring>

#include "cocos2d.h"
#include "cocos2d/test_seams.h"

// Tries to open a window without a display, then runs the application, and reports through the
// exit code. 10, 11 and 12 name the check that failed; otherwise the code is the one from run,
// which the parent test compares with 2.
USING_NS_CC;

namespace {
class ChildApp : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        std::puts("child: launch must not be called without a window");
        launched = true;
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    bool launched = false;
};
}  // namespace

int main()
{
    ChildApp app;
    seams::LogCapture capture;
    GLViewImpl* view = GLViewImpl::createWithRect("no display", Rect(0, 0, 320, 240), 1.0f, false);
    if (view) {
        std::puts("child: a view was made without a display");
        return 10;
    }
    if (!capture.contains("no display")) {
        std::puts("child: no log line about the display");
        return 11;
    }
    int code = app.run();
    // A launch outranks run's own code, which could otherwise hide it behind the expected value.
    return app.launched ? 12 : code;
}
