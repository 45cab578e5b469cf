#pragma once
#include <chrono>
#include "base/CCRef.h"
#include "math/CCGeometry.h"

NS_CC_BEGIN

class GLView;
class Scene;
class Scheduler;
class EventDispatcher;
class Renderer;
class TextureCache;

// The frame driver. mainLoop() runs one frame: scheduler update with the time since the last
// frame, the running scene drawn with GL, buffers swapped, the autorelease pool drained.
class Director : public Ref {
public:
    static Director* getInstance();
    static void destroyInstance();

    void setOpenGLView(GLView* openGLView);  // retained
    GLView* getOpenGLView() { return _openGLView; }

    void setAnimationInterval(float interval);
    float getAnimationInterval() const { return _animationInterval; }
    // While stopped, mainLoop neither updates nor draws (the pool is still drained).
    void startAnimation();
    void stopAnimation();
    bool isAnimationStopped() const { return _invalid; }

    // Ends after the current frame: the next mainLoop releases the running scene and closes
    // the GL view's window instead of drawing.
    void end();
    bool isEnding() const { return _purgeDirectorInNextLoop; }

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() { return _runningScene; }

    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }

    // Points to pixels: a texture of N pixels is N / factor points wide.
    float getContentScaleFactor() const { return _contentScaleFactor; }
    void setContentScaleFactor(float scaleFactor);

    Renderer* getRenderer() const { return _renderer; }
    TextureCache* getTextureCache();  // created on first use

    Scheduler* getScheduler() const { return _scheduler; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    void mainLoop();
    unsigned int getTotalFrames() const { return _totalFrames; }
    float getDeltaTime() const { return _deltaTime; }

private:
    Director();
    ~Director() override;

    void calculateDeltaTime();
    void drawScene();
    void setNextScene();
    void purgeDirector();

    GLView* _openGLView = nullptr;
    Scheduler* _scheduler = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    Renderer* _renderer = nullptr;
    TextureCache* _textureCache = nullptr;
    float _contentScaleFactor = 1.0f;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    float _animationInterval = 1.0f / 60.0f;
    float _deltaTime = 0.0f;
    bool _invalid = false;
    bool _purgeDirectorInNextLoop = false;
    bool _nextDeltaTimeZero = true;
    unsigned int _totalFrames = 0;
    std::chrono::steady_clock::time_point _lastUpdate;
};

NS_CC_END
