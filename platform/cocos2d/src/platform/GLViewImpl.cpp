/*
 * Opens a GLFW window with an OpenGL context and ties it to a Win32-style window handle.
 * createWithRect builds the object and initWithRect works in order: check the sizes, start GLFW,
 * create the window, make its context current, load GL through GLEW, attach the handle. Frame size
 * and zoom factor together give the window's size in pixels, which resizeWindowToFrame reapplies
 * after either changes. The destructor closes whatever part of this was reached, so the error
 * returns in initWithRect do no cleanup.
 */
#include "platform/desktop/CCGLViewImpl-desktop.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>
#include <win32/glfw_bridge.h>

#include <cmath>
#include <cstdlib>
#include <new>

#include "base/ccMacros.h"
#include "platform/CCApplication.h"

namespace cocos2d {

namespace {

constexpr float kMaxWindowSide = 16384.0f;

// The finite test rejects NaN and infinity, which multiplying by a zoom factor can yield. Together
// with the upper bound it keeps the later rounding and cast to int in range.
bool isSaneSide(float v) { return std::isfinite(v) && v > 0.0f && v <= kMaxWindowSide; }

void onGlfwError(int code, const char* description)
{
    log("GLFW error %d: %s", code, description ? description : "");
}

bool hasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

GLViewImpl* GLViewImpl::createWithRect(const std::string& viewName, Rect rect, float frameZoomFactor, bool resizable)
{
    auto* ret = new (std::nothrow) GLViewImpl();
    if (ret && ret->initWithRect(viewName, rect, frameZoomFactor, resizable)) {
        ret->autorelease();
        return ret;
    }
    // A plain delete is enough after a failed init: the destructor closes a window that
    // initWithRect had already opened.
    delete ret;
    return nullptr;
}

bool GLViewImpl::initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor, bool resizable)
{
    const float width = rect.size.width;
    const float height = rect.size.height;
    // Both the frame and its zoomed size must pass: 10000 x 600 is accepted at zoom 1 but refused
    // at zoom 2, where the width would be 20000.
    if (!isSaneSide(width) || !isSaneSide(height) || !isSaneSide(width * frameZoomFactor) ||
        !isSaneSide(height * frameZoomFactor)) {
        log("GLViewImpl: refusing a window of %g x %g at zoom %g", static_cast<double>(width),
            static_cast<double>(height), static_cast<double>(frameZoomFactor));
        return false;
    }
    if (!hasDisplay()) {
        log("GLViewImpl: no display to open a window on (DISPLAY is not set)");
        return false;
    }
    // Set ahead of glfwInit, which GLFW allows, so that a failing init is logged with its reason.
    glfwSetErrorCallback(onGlfwError);
    if (glfwInit() != GLFW_TRUE) {
        log("GLViewImpl: cannot initialise GLFW (no display?)");
        return false;
    }

    _viewName = viewName;
    _frameZoomFactor = frameZoomFactor;
    // No window exists yet, so this only stores the size; the window is created below at the
    // zoomed size.
    setFrameSize(width, height);

    const GLContextAttrs attrs = getGLContextAttrs();
    // GLFW keeps hints from one window to the next, so they are reset first. The attributes are
    // read once here; a later setGLContextAttrs does not alter this window.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_RESIZABLE, resizable ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_RED_BITS, attrs.redBits);
    glfwWindowHint(GLFW_GREEN_BITS, attrs.greenBits);
    glfwWindowHint(GLFW_BLUE_BITS, attrs.blueBits);
    glfwWindowHint(GLFW_ALPHA_BITS, attrs.alphaBits);
    glfwWindowHint(GLFW_DEPTH_BITS, attrs.depthBits);
    glfwWindowHint(GLFW_STENCIL_BITS, attrs.stencilBits);
    glfwWindowHint(GLFW_SAMPLES, attrs.multisamplingCount);

    const int pixelWidth = static_cast<int>(std::lround(width * frameZoomFactor));
    const int pixelHeight = static_cast<int>(std::lround(height * frameZoomFactor));
    // A side of 0.4 passes the checks yet rounds to 0, which GLFW rejects, hence the minimum of 1.
    _mainWindow = glfwCreateWindow(pixelWidth > 0 ? pixelWidth : 1, pixelHeight > 0 ? pixelHeight : 1,
                                   _viewName.c_str(), nullptr, nullptr);
    if (!_mainWindow) {
        log("GLViewImpl: cannot create a %d x %d window", pixelWidth, pixelHeight);
        return false;
    }
    glfwMakeContextCurrent(_mainWindow);

    // GLEW looks up entry points in the current context, so this has to follow
    // glfwMakeContextCurrent.
    glewExperimental = GL_TRUE;
    GLenum glewStatus = glewInit();
    if (glewStatus != GLEW_OK) {
        log("GLViewImpl: OpenGL entry points unavailable: %s",
            reinterpret_cast<const char*>(glewGetErrorString(glewStatus)));
        return false;
    }

    // Iconify/restore come back as WM_SIZE through the window's procedure chain.
    win32::GlfwWindowHooks hooks;
    hooks.onIconify = [](bool iconified) {
        if (Application* app = Application::getInstance()) app->onWindowIconify(iconified);
    };
    _hwnd = win32::attachGlfwWindow(_mainWindow, std::move(hooks));
    if (!_hwnd) {
        log("GLViewImpl: the window got no handle");
        return false;
    }
    return true;
}

GLViewImpl::~GLViewImpl()
{
    // The handle goes first (WM_DESTROY through the procedure chain), then the GLFW window.
    if (_hwnd && IsWindow(_hwnd)) DestroyWindow(_hwnd);
    _hwnd = nullptr;
    if (_mainWindow) {
        // Detaches the context from this thread before its window is destroyed, but leaves another
        // window's context current.
        if (glfwGetCurrentContext() == _mainWindow) glfwMakeContextCurrent(nullptr);
        glfwDestroyWindow(_mainWindow);
        _mainWindow = nullptr;
    }
}

// Only flags and hides the window, which stays alive until the destructor; windowShouldClose
// returns true from then on.
void GLViewImpl::end()
{
    if (!_mainWindow) return;
    glfwSetWindowShouldClose(_mainWindow, GLFW_TRUE);
    glfwHideWindow(_mainWindow);
}

bool GLViewImpl::isOpenGLReady() { return _mainWindow != nullptr; }

void GLViewImpl::swapBuffers()
{
    if (_mainWindow) glfwSwapBuffers(_mainWindow);
}

bool GLViewImpl::windowShouldClose() { return !_mainWindow || glfwWindowShouldClose(_mainWindow); }

void GLViewImpl::pollEvents() { glfwPollEvents(); }

void GLViewImpl::setFrameSize(float width, float height)
{
    GLView::setFrameSize(width, height);
    resizeWindowToFrame();
}

void GLViewImpl::setFrameZoomFactor(float zoomFactor)
{
    const Size frame = getFrameSize();
    if (!isSaneSide(frame.width * zoomFactor) || !isSaneSide(frame.height * zoomFactor)) {
        log("GLViewImpl: ignoring frame zoom factor %g", static_cast<double>(zoomFactor));
        return;
    }
    _frameZoomFactor = zoomFactor;
    resizeWindowToFrame();
}

void GLViewImpl::resizeWindowToFrame()
{
    if (!_mainWindow) return;
    const Size frame = getFrameSize();
    // A 960 x 640 frame at zoom 0.75 gives a 720 x 480 window.
    glfwSetWindowSize(_mainWindow, static_cast<int>(std::lround(frame.width * _frameZoomFactor)),
                      static_cast<int>(std::lround(frame.height * _frameZoomFactor)));
}

}  // namespace cocos2d
