#pragma once
#include "platform/CCGLView.h"

struct GLFWwindow;
struct HWND__;
typedef HWND__* HWND;

NS_CC_BEGIN

// A GL view in a GLFW window that the Win32 layer knows by a handle.
class GLViewImpl : public GLView {
public:
    // Null (with a log line) when no window can be made: no display, or a width or height
    // that, alone or times the zoom, is not finite, not positive or above 16384.
    static GLViewImpl* createWithRect(const std::string& viewName, Rect rect, float frameZoomFactor = 1.0f,
                                      bool resizable = false);

    void end() override;                 // closes the window (hidden at once, destroyed with the view)
    bool isOpenGLReady() override;
    void swapBuffers() override;
    bool windowShouldClose() override;
    void pollEvents() override;

    void setFrameZoomFactor(float zoomFactor) override;  // resizes the window to frame size x zoom
    float getFrameZoomFactor() const override { return _frameZoomFactor; }
    void setFrameSize(float width, float height) override;

    GLFWwindow* getWindow() const { return _mainWindow; }
    HWND getWin32Window() const { return _hwnd; }

protected:
    GLViewImpl() = default;
    ~GLViewImpl() override;

    bool initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor, bool resizable);
    void resizeWindowToFrame();

    GLFWwindow* _mainWindow = nullptr;
    HWND _hwnd = nullptr;
    float _frameZoomFactor = 1.0f;
};

NS_CC_END
