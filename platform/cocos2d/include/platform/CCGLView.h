#pragma once
#include <string>
#include "base/CCRef.h"
#include "math/CCGeometry.h"

NS_CC_BEGIN

// Bit depths of the GL context the window is made with.
struct GLContextAttrs {
    int redBits;
    int greenBits;
    int blueBits;
    int alphaBits;
    int depthBits;
    int stencilBits;
    int multisamplingCount;
};

// The surface the director draws on. The frame size is in points; the window is
// frame size x zoom pixels.
class GLView : public Ref {
public:
    static void setGLContextAttrs(GLContextAttrs& glContextAttrs);
    static GLContextAttrs getGLContextAttrs();

    ~GLView() override;

    virtual void end() = 0;
    virtual bool isOpenGLReady() = 0;
    virtual void swapBuffers() = 0;
    virtual bool windowShouldClose() { return false; }
    virtual void pollEvents() {}

    virtual const Size& getFrameSize() const { return _screenSize; }
    virtual void setFrameSize(float width, float height);
    virtual void setFrameZoomFactor(float /*zoomFactor*/) {}
    virtual float getFrameZoomFactor() const { return 1.0f; }

    virtual Size getVisibleSize() const { return _screenSize; }
    virtual Size getDesignResolutionSize() const { return _screenSize; }

    void setViewName(const std::string& viewname) { _viewName = viewname; }
    const std::string& getViewName() const { return _viewName; }

protected:
    GLView() = default;

    static GLContextAttrs _glContextAttrs;
    Size _screenSize;
    std::string _viewName;
};

NS_CC_END
