/*
 * Runs the frame loop and holds the scheduler, event dispatcher, renderer, texture cache, view and
 * scenes. mainLoop() purges, draws a frame or, when stopped, does neither, and then drains the
 * current autorelease pool. A frame measures its time, updates the scheduler, switches to a
 * pending scene and draws if the view's GL is ready. While a scene is running, its replacement
 * waits in _nextScene, with a reference of its own, until setNextScene() makes it current.
 */
#include "base/CCDirector.h"

#include <GL/glew.h>

#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCEventDispatcher.h"
#include "base/CCScheduler.h"
#include "platform/CCApplication.h"
#include "platform/CCGLView.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTextureCache.h"

namespace cocos2d {

namespace {
Director* s_sharedDirector = nullptr;
}

Director* Director::getInstance()
{
    if (!s_sharedDirector) s_sharedDirector = new Director();
    return s_sharedDirector;
}

void Director::destroyInstance()
{
    if (!s_sharedDirector) return;
    Director* director = s_sharedDirector;
    // Cleared before the release, so code run by the destructor does not get the dying director
    // from getInstance().
    s_sharedDirector = nullptr;
    director->release();
}

Director::Director()
    : _scheduler(new Scheduler()), _eventDispatcher(new EventDispatcher()), _renderer(new Renderer()),
      _lastUpdate(std::chrono::steady_clock::now())
{
}

Director::~Director()
{
    // The scene leaves first, while the renderer, dispatcher and scheduler still exist for its
    // onExit() and cleanup().
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
    }
    CC_SAFE_RELEASE(_runningScene);
    CC_SAFE_RELEASE(_nextScene);
    delete _renderer;
    CC_SAFE_RELEASE(_textureCache);
    CC_SAFE_RELEASE(_openGLView);
    CC_SAFE_RELEASE(_eventDispatcher);
    CC_SAFE_RELEASE(_scheduler);
}

void Director::setOpenGLView(GLView* openGLView)
{
    if (openGLView == _openGLView) return;
    CC_SAFE_RETAIN(openGLView);
    CC_SAFE_RELEASE(_openGLView);
    _openGLView = openGLView;
    if (_openGLView) startAnimation();  // a new surface: frames run again
}

void Director::setAnimationInterval(float interval)
{
    _animationInterval = interval;
    // While stopped the interval is only stored; startAnimation() hands it to the application
    // later.
    if (!_invalid) {
        if (Application* app = Application::getInstance()) {
            app->setAnimationInterval(interval, ApplicationProtocol::SetIntervalReason::BY_ENGINE);
        }
    }
}

void Director::startAnimation()
{
    _invalid = false;
    _nextDeltaTimeZero = true;  // the time spent stopped is no frame's delta
    if (Application* app = Application::getInstance()) {
        app->setAnimationInterval(_animationInterval, ApplicationProtocol::SetIntervalReason::BY_ENGINE);
    }
}

void Director::setContentScaleFactor(float scaleFactor)
{
    if (!(scaleFactor > 0.0f) || scaleFactor > 64.0f) return;  // also NaN
    _contentScaleFactor = scaleFactor;
}

TextureCache* Director::getTextureCache()
{
    if (!_textureCache) _textureCache = new TextureCache();
    return _textureCache;
}

void Director::stopAnimation() { _invalid = true; }

// Only sets a flag. The purge happens at the start of the next mainLoop(), so a caller inside a
// frame can finish it with scene and view intact.
void Director::end() { _purgeDirectorInNextLoop = true; }

void Director::runWithScene(Scene* scene)
{
    if (!scene || _runningScene) return;
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    // A second request before the switch replaces the first and releases it; asking again for the
    // pending scene changes nothing.
    if (!scene || scene == _nextScene) return;
    scene->retain();
    CC_SAFE_RELEASE(_nextScene);
    _nextScene = scene;
    // Without a frame loop yet the scene becomes current at once, as the first frame would do.
    if (!_runningScene) setNextScene();
}

void Director::setNextScene()
{
    if (!_nextScene) return;
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
    }
    // The reference taken in replaceScene() moves along with the pointer, so no retain is needed.
    // Both pointers are settled before onEnter(), so a replaceScene() made from there is queued
    // for a later frame.
    _runningScene = _nextScene;
    _nextScene = nullptr;
    _runningScene->onEnter();
}

Size Director::getWinSize() const
{
    return _openGLView ? _openGLView->getDesignResolutionSize() : Size::ZERO;
}

void Director::calculateDeltaTime()
{
    auto now = std::chrono::steady_clock::now();
    if (_nextDeltaTimeZero) {
        _deltaTime = 0.0f;
        _nextDeltaTimeZero = false;
    } else {
        _deltaTime = std::chrono::duration<float>(now - _lastUpdate).count();
        if (_deltaTime < 0.0f) _deltaTime = 0.0f;
    }
    // Refreshed in both branches: after a pause of 5 s the first frame gets a delta of 0, and the
    // next one measures from here, not from before the pause.
    _lastUpdate = now;
}

void Director::drawScene()
{
    calculateDeltaTime();
    _scheduler->update(_deltaTime);

    // Comes after the scheduler update, so a scene requested by a scheduled callback is already
    // drawn in this frame.
    if (_nextScene) setNextScene();

    if (_openGLView && _openGLView->isOpenGLReady()) {
        const Size frame = _openGLView->getFrameSize();
        const float zoom = _openGLView->getFrameZoomFactor();
        // The viewport uses the zoomed size while the projection below keeps unzoomed units: a
        // 960x640 frame at zoom 0.5 gets a 480x320 viewport, and x = 960 still falls on its right
        // edge.
        glViewport(0, 0, static_cast<GLsizei>(frame.width * zoom), static_cast<GLsizei>(frame.height * zoom));
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // Points map 1:1 to the frame, origin at the bottom left.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0.0, frame.width, 0.0, frame.height, -1024.0, 1024.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // The modelview was just set to identity: no need for visit() to read it back from GL.
        if (_runningScene) _runningScene->visit(_renderer, Mat4::IDENTITY, 0);
        // Placed between the visit and the swap, so the jobs run before this frame is presented.
        _renderer->runFrameJobs(_totalFrames);
        _openGLView->swapBuffers();
    }
    // Counts frames even when no view was ready to draw.
    ++_totalFrames;
}

// Unlike the destructor, this keeps the scheduler, dispatcher, renderer and texture cache, so a
// later setOpenGLView() can start frames again.
void Director::purgeDirector()
{
    _purgeDirectorInNextLoop = false;
    _scheduler->unscheduleAll();
    if (_runningScene) {
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = nullptr;
    }
    CC_SAFE_RELEASE_NULL(_nextScene);
    _renderer->dropFrameJobs();
    stopAnimation();
    if (_openGLView) {
        _openGLView->end();
        _openGLView->release();
        _openGLView = nullptr;
    }
}

void Director::mainLoop()
{
    if (_purgeDirectorInNextLoop) {
        purgeDirector();
    } else if (!_invalid) {
        drawScene();
    }
    // Also reached while stopped, so objects autoreleased outside a frame still get released.
    PoolManager::getInstance()->getCurrentPool()->clear();
}

}  // namespace cocos2d
