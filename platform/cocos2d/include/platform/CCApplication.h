#pragma once
#include "platform/CCApplicationProtocol.h"

NS_CC_BEGIN

// The desktop application: one per process. run() owns the frame loop.
class Application : public ApplicationProtocol {
public:
    Application();
    ~Application() override;

    static Application* getInstance();

    // initGLContextAttrs, then (once the director has a GL view) applicationDidFinishLaunching,
    // then the frame loop until the window closes or the director ends. Returns 0;
    // kExitLaunchFailed when the launch reported failure (no frame runs); kExitNoDisplay when
    // there is no GL view to run in.
    virtual int run();

    void setAnimationInterval(float interval) override;
    void setAnimationInterval(float interval, SetIntervalReason reason) override;
    float getAnimationInterval() const { return _animationInterval; }

    LanguageType getCurrentLanguage() override;
    const char* getCurrentLanguageCode() override;
    Platform getTargetPlatform() override { return Platform::OS_LINUX; }
    std::string getVersion() override { return std::string(); }
    bool openURL(const std::string& url) override;

    // The window was iconified (true) or restored (false).
    void onWindowIconify(bool iconified);

    static constexpr int kExitLaunchFailed = 3;  // 1 stays the channel gate's refusal
    static constexpr int kExitNoDisplay = 2;

protected:
    float _animationInterval = 1.0f / 60.0f;
    bool _inBackground = false;

    static Application* sm_pSharedApplication;
};

NS_CC_END
