#include "platform/CCApplication.h"

#include <GLFW/glfw3.h>
#include <win32/glfw_bridge.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "base/CCDirector.h"
#include "base/ccMacros.h"
#include "platform/CCGLView.h"

namespace cocos2d {

Application* Application::sm_pSharedApplication = nullptr;

Application::Application()
{
    CCASSERT(!sm_pSharedApplication, "only one application object may exist");
    sm_pSharedApplication = this;
}

Application::~Application()
{
    if (sm_pSharedApplication == this) sm_pSharedApplication = nullptr;
}

Application* Application::getInstance() { return sm_pSharedApplication; }

int Application::run()
{
    initGLContextAttrs();

    Director* director = Director::getInstance();
    GLView* glview = director->getOpenGLView();
    if (!glview) {
        // Nothing to draw in (no display, or the window could not be made): end cleanly.
        log("Application::run: no GL view to run in (is there a display?); exiting");
        return kExitNoDisplay;
    }

    if (!applicationDidFinishLaunching()) {
        // As the engine does: a launch that failed runs no frames.
        log("Application::run: applicationDidFinishLaunching reported failure");
        if (director->getOpenGLView()) {
            director->end();
            director->mainLoop();
        }
        return kExitLaunchFailed;
    }

    // The view may be replaced or released by the director while the loop runs.
    glview = director->getOpenGLView();
    if (!glview) return 0;
    glview->retain();

    auto nextFrame = std::chrono::steady_clock::now();
    while (!glview->windowShouldClose()) {
        glview->pollEvents();
        win32::pumpMessages();
        director->mainLoop();
        if (glview->windowShouldClose()) break;  // no frame's sleep after the last frame
        if (director->isEnding()) continue;      // nor before the frame that ends the director

        const auto interval = std::chrono::duration<double>(_animationInterval > 0.0f ? _animationInterval : 0.0f);
        nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval);
        const auto now = std::chrono::steady_clock::now();
        if (nextFrame > now) {
            std::this_thread::sleep_until(nextFrame);
        } else {
            nextFrame = now;  // late: no catching up with a burst of frames
        }
    }

    // The window was closed (or the director ended): let the director go down in order.
    if (director->getOpenGLView()) {
        director->end();
        director->mainLoop();
    }
    glview->release();
    return 0;
}

void Application::setAnimationInterval(float interval)
{
    setAnimationInterval(interval, SetIntervalReason::BY_GAME);
}

void Application::setAnimationInterval(float interval, SetIntervalReason)
{
    _animationInterval = interval;
}

void Application::onWindowIconify(bool iconified)
{
    if (iconified == _inBackground) return;
    _inBackground = iconified;
    if (iconified) applicationDidEnterBackground();
    else applicationWillEnterForeground();
}

LanguageType Application::getCurrentLanguage()
{
    const char* code = getCurrentLanguageCode();
    static const struct {
        const char* code;
        LanguageType type;
    } table[] = {
        {"zh", LanguageType::CHINESE}, {"fr", LanguageType::FRENCH}, {"it", LanguageType::ITALIAN},
        {"de", LanguageType::GERMAN}, {"es", LanguageType::SPANISH}, {"nl", LanguageType::DUTCH},
        {"ru", LanguageType::RUSSIAN}, {"ko", LanguageType::KOREAN}, {"ja", LanguageType::JAPANESE},
        {"hu", LanguageType::HUNGARIAN}, {"pt", LanguageType::PORTUGUESE}, {"ar", LanguageType::ARABIC},
        {"nb", LanguageType::NORWEGIAN}, {"pl", LanguageType::POLISH}, {"tr", LanguageType::TURKISH},
        {"uk", LanguageType::UKRAINIAN}, {"ro", LanguageType::ROMANIAN}, {"bg", LanguageType::BULGARIAN},
    };
    for (const auto& entry : table) {
        if (std::strcmp(code, entry.code) == 0) return entry.type;
    }
    return LanguageType::ENGLISH;
}

const char* Application::getCurrentLanguageCode()
{
    // The two-letter code of the user's locale (LC_ALL, LC_MESSAGES, LANG), "en" without one.
    static thread_local char code[3];
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* var : vars) {
        const char* value = std::getenv(var);
        if (value && std::strlen(value) >= 2 && value[0] >= 'a' && value[0] <= 'z' && value[1] >= 'a' &&
            value[1] <= 'z') {
            code[0] = value[0];
            code[1] = value[1];
            code[2] = '\0';
            return code;
        }
    }
    return "en";
}

bool Application::openURL(const std::string& url)
{
    log("Application::openURL: %s (not opened on this platform)", url.c_str());
    return false;
}

}  // namespace cocos2d
